#pragma once

namespace quell {

// Starts a main-mode round from the lobby's "Play". The round logic sets itself here once it
// exists; until then the lobby only notes the press.
class IPlayStarter {
public:
    virtual ~IPlayStarter() = default;
    virtual void StartPlay() = 0;

    // The starter in use, or null; whoever sets it keeps it alive while it is set.
    static IPlayStarter* current() { return current_; }
    static void SetCurrent(IPlayStarter* starter) { current_ = starter; }

private:
    static inline IPlayStarter* current_ = nullptr;
};

}  // namespace quell
