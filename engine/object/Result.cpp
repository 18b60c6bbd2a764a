/*
 * Builds a new Error from the context, ": " and the message, leaving the original unchanged.
 */
#include "engine/object/Result.h"

namespace engine {

Error Error::WithContext(std::string_view context) const {
    std::string described(context);
    described += ": ";
    described += message;
    return Error{std::move(described)};
}

}  // namespace engine
