#pragma once

#include <string_view>

namespace quell {

// Where the framework reports analytics events by name (the game's analytics manager). Set at
// start-up; tests pass a fake.
class IDotReporter {
public:
    virtual ~IDotReporter() = default;
    virtual void Dot(std::string_view eventName) = 0;
};

// Stands in until the analytics manager is set: writes each event to the game's log.
class LoggingDotReporter final : public IDotReporter {
public:
    void Dot(std::string_view eventName) override;
};

}  // namespace quell
