#pragma once

namespace quell {

// The platform's vibration, set at start-up by the layer that talks to the device.
class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual void Vibrate() = 0;
};

}  // namespace quell
