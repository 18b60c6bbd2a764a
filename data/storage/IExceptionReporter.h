#pragma once

#include <exception>

namespace quell {

// Where the storage reports failures that someone should look at later (the crash reporter, in the
// game). Set at start-up; tests pass a fake.
class IExceptionReporter {
public:
    virtual ~IExceptionReporter() = default;
    // Never throws.
    virtual void Report(const std::exception& exception) = 0;
};

// Hands exceptions to the framework's LogManager.
class LogManagerExceptionReporter final : public IExceptionReporter {
public:
    void Report(const std::exception& exception) override;
};

}  // namespace quell
