#pragma once

#include <functional>

#include "core/events/Subscription.h"

namespace quell {

// The player's sound switches as the audio manager reads them; the game settings provide them.
class IAudioSettings {
public:
    virtual ~IAudioSettings() = default;
    virtual bool enableMusic() const = 0;
    virtual bool enableSound() const = 0;
    virtual bool enableVibration() const = 0;
    // `onChanged` runs after a switch has changed, for as long as the subscription lives.
    virtual Subscription SubscribeChanged(std::function<void()> onChanged) = 0;
};

// Everything on, and never changing: the stand-in until the game settings are installed.
class DefaultAudioSettings final : public IAudioSettings {
public:
    bool enableMusic() const override { return true; }
    bool enableSound() const override { return true; }
    bool enableVibration() const override { return true; }
    Subscription SubscribeChanged(std::function<void()>) override { return {}; }
};

}  // namespace quell
