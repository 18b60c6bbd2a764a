/*
 * Derives a voice's play head from stored clock readings, so nothing needs updating each frame.
 */
#include "engine/audio/VoiceClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void VoiceClock::Start(double now) {
    startedAt_ = now;
    paused_ = false;
}

void VoiceClock::SetElapsed(double now, double elapsed) {
    // Elapsed measures up to pausedAt_ during a pause, so that reading must move too, or the new
    // play head would be off by the time already spent paused.
    if (paused_) pausedAt_ = now;
    startedAt_ = now - elapsed;
}

void VoiceClock::Pause(double now) {
    if (paused_) return;
    pausedAt_ = now;
    paused_ = true;
}

void VoiceClock::Resume(double now) {
    if (!paused_) return;
    // Started at 10, paused at 12, resumed at 15: the start becomes 13 and elapsed is still 2.
    startedAt_ += now - pausedAt_;
    paused_ = false;
}

double VoiceClock::Elapsed(double now) const {
    return std::max(0.0, (paused_ ? pausedAt_ : now) - startedAt_);
}

double VoiceClock::Position(double now, double length, bool loop) const {
    const double elapsed = Elapsed(now);
    if (length <= 0.0) return 0.0;
    return loop ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

double VoiceClock::RemainingInPass(double now, double length) const {
    if (length <= 0.0) return 0.0;
    return length - std::fmod(Elapsed(now), length);
}

}  // namespace engine
