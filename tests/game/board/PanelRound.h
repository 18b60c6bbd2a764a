#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenEngine.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
class DiceItem;
class GameControllerNormal;
class HandItem;
class MachineFsmController;
class MachinePanelX;
class SlotItem;
}  // namespace quell

namespace quell::testing {

// A main-game round of the whole game with the board page on screen, touched through the input
// module by a scripted finger the way a player touches it.
class PanelRound : public AppFixture {
protected:
    // With `withGuide`, the round is the first-play guide.
    explicit PanelRound(bool withGuide = false);
    ~PanelRound() override;

    GameControllerNormal* controller() const;
    MachineFsmController* machine() const;
    MachinePanelX* panel() const;
    HandItem* hand() const;
    SlotItem* Slot(int row, int col) const;
    int At(int row, int col) const;

    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // Rows from 0, one character per column: a digit is a die, "." an empty slot.
    void Lay(const std::vector<std::string>& rows);
    // Replaces the hand's piece by fresh dice of these values and waits for their fly-in.
    void Deal(const std::vector<int>& numbers);

    // Screen pixels of a rectangle's centre and of a world point.
    glm::vec2 ScreenOf(const engine::Transform& node) const;
    // The finger point that holds the lifted piece's centre over a world point.
    glm::vec2 FingerFor(glm::vec3 target) const;
    glm::vec2 FingerFor(const engine::Transform& target) const;
    // The world midpoint of two slots, where a pair's centre goes.
    glm::vec3 Between(const SlotItem& a, const SlotItem& b) const;

    // Presses on the hand and moves the finger to `to` over a few frames, then holds it there
    // long enough for the piece to follow and for a preview tick.
    void PressAndMoveHand(glm::vec2 to);
    void Lift(glm::vec2 at);
    // Both, then a frame for the drop to happen.
    void DragHandTo(glm::vec2 to);
    void Tap(glm::vec2 at);
    void TapHand();

    // One frame; `act` moves the pointers at its start.
    void Frame(std::function<void(engine::PointerTracker&)> act);

    engine::ScriptedInputSource input;
    std::unique_ptr<engine::TweenEngine> tweens;

private:
    std::function<void(engine::PointerTracker&)> act_;
};

}  // namespace quell::testing
