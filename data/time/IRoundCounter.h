#pragma once

namespace quell {

// The analytics' count of rounds started in all.
class IRoundCounter {
public:
    virtual ~IRoundCounter() = default;
    virtual int totalPlayCount() const = 0;
};

}  // namespace quell
