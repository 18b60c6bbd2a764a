#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"

namespace engine {
class Application;
class GameObject;
class IInputSource;
class Text;
}  // namespace engine

namespace quell {

class CustomInputModule;
class GameMain;

// The developers' test overlay: buttons that switch the player's test group (G1-G4) and the
// rewarded-video flag (RV), the round's piece counter, and keys read every frame: Q adds 1000
// to the score (not in release builds), B sets test group 3, A refreshes the daily challenges,
// 1 drops the current touch and 2 activates the input module again. Only a game started with
// the developer option creates it.
class GameTest : public engine::Component {
public:
    static constexpr float kNotchLineHeight = 75.0f;

    // The notch at the top of the screen, empty without one.
    engine::Rect liuhaiArea;
    engine::Ref<GameMain> gameMain;
    engine::Ref<CustomInputModule> PointerInputModule;

    // Test group n for the player: stored, read back by the game and used by the difficulty.
    void SetTestGroup(int group);
    void ToggleRewardedVideo();
    // What the key handling does for one key ("q", "b", "a", "1", "2").
    void OnKey(char key);
    // The counter's text, or empty when no round with a recorder runs.
    static std::string PieceCounterText();

    void Awake() override;
    void Update() override;

private:
    void Build();
    engine::IInputSource* Input() const;

    engine::Ref<engine::GameObject> counterRow_;
    engine::Ref<engine::Text> counter_;
};

// The scripted pieces of editor testing; nothing in the game reads them.
class EditorHandDices : public engine::Component {
public:
    static inline bool isEditorMode = false;
    static inline int diceIndex = 0;
    static inline std::vector<std::vector<int>> dices{{1}, {1}, {2}, {5}, {5}, {5}, {5}, {6, 6}, {6, 6}, {1}};

    void Awake() override;
};

// The overlay object ("GameTest") over every page, with both components.
engine::GameObject* CreateDevOverlay(engine::Application& app);

}  // namespace quell
