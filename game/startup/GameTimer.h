#pragma once

namespace quell {

// The game's own time scale over the engine's frame time. Nothing changes it today, so the scaled
// frame time equals the engine's.
class GameTimer {
public:
    static float TimeScale() { return timeScale; }
    static void SetTimeScale(float scale) { timeScale = scale; }

    // The engine's frame time times the game's scale: what the managers tick with.
    static float ScaledDeltaTime();
    // The engine's frame time.
    static float DeltaTime();

private:
    static inline float timeScale = 1.0f;
};

}  // namespace quell
