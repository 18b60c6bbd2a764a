#pragma once

namespace engine {

// How far a voice has played, from a clock the caller reads (seconds). Pauses freeze it.
class VoiceClock {
public:
    void Start(double now);
    // Moves the play head, keeping a pause.
    void SetElapsed(double now, double elapsed);
    void Pause(double now);
    void Resume(double now);
    bool paused() const { return paused_; }

    double Elapsed(double now) const;
    // Seconds into a clip of `length`: wraps for a loop, stops at the end otherwise.
    double Position(double now, double length, bool loop) const;
    // Seconds left of the pass now playing (for a loop: until it next wraps).
    double RemainingInPass(double now, double length) const;

private:
    double startedAt_ = 0.0;  // clock reading at which elapsed time was zero
    double pausedAt_ = 0.0;
    bool paused_ = false;
};

}  // namespace engine
