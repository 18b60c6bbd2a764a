#pragma once

namespace quell {

// Moves a value towards its destination at a constant speed and stops exactly on it.
class LinearInterpolator {
public:
    explicit LinearInterpolator(float speed);

    float Dest() const { return dest; }
    void SetDest(float value) { dest = value; }
    float Cur() const { return cur; }
    void SetCur(float value) { cur = value; }
    float Speed() const { return speed; }
    // Only the size of the speed counts; the direction comes from the destination.
    void SetSpeed(float value);

    bool IsRunning() const { return dest != cur; }
    void Advance(float dt);

private:
    float dest = 0.0f;
    float cur = 0.0f;
    float speed = 0.0f;
};

}  // namespace quell
