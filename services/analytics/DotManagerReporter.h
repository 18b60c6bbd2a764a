#pragma once

#include <string_view>

#include "data/settings/IDotReporter.h"

namespace quell {

// The framework's narrow analytics interface, served by the game's analytics manager.
class DotManagerReporter final : public IDotReporter {
public:
    void Dot(std::string_view eventName) override;
};

}  // namespace quell
