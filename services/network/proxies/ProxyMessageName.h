#pragma once

#include <string>

#include "core/text/TypeName.h"

namespace quell {

// A server message's type name without namespaces, which names its events ("SC" + the name for a
// message from the server, "CS" + the name for one to it).
template <class M>
std::string ProxyMessageName() {
    return ShortTypeName(TypeName<M>());
}

}  // namespace quell
