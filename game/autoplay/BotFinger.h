#pragma once

#include <deque>

#include <glm/vec2.hpp>

namespace engine {
class PointerTracker;
class RectTransform;
}  // namespace engine

namespace quell {

// One finger of the scripted input, played one step per frame, so the bot touches the game the
// way a player's finger does: through the input module, never by calling the game directly.
class BotFinger {
public:
    explicit BotFinger(engine::PointerTracker& pointers, int fingerId = 0);

    void Tap(glm::vec2 at);
    bool idle() const { return steps_.empty(); }

    // Plays the next step; call once per frame after the input source began its frame.
    void Step();

    // The centre of a UI rectangle on the screen, through the camera of its canvas.
    static glm::vec2 ScreenCenter(const engine::RectTransform& rect);

private:
    enum class Kind { Down, Up };
    struct Action {
        Kind kind;
        glm::vec2 at;
    };

    engine::PointerTracker& pointers_;
    int fingerId_;
    std::deque<Action> steps_;
};

}  // namespace quell
