#pragma once

#include <string>

namespace quell {

// What screen adaptation asks of the platform bridge. Without a bridge the screen has no notch,
// no navigation bar and the model "desktop".
class IScreenPlatform {
public:
    virtual ~IScreenPlatform() = default;
    virtual bool IsNotchScreen() = 0;
    // In screen pixels.
    virtual float GetBottomNaviHeight() = 0;
    virtual std::string deviceModel() = 0;

    // The bridge in use, or null; the caller keeps it alive while it is set.
    static IScreenPlatform* current() { return current_; }
    static void SetCurrent(IScreenPlatform* platform) { current_ = platform; }

private:
    static inline IScreenPlatform* current_ = nullptr;
};

}  // namespace quell
