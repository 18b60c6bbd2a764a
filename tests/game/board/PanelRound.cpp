/*
 * Starts the real game scene at a fixed screen size and lets tests play it with a scripted finger.
 * Gestures are split into frames: each one stores an action, runs a frame, and a hook in the poll
 * phase applies that action to the pointers before the input module reads them. Board helpers
 * reach the live objects through the PlayLogic singleton, so they follow whichever round is
 * current. Coordinates go from world space through the UI camera to screen pixels, including the
 * lift between finger and piece.
 */
#include "tests/game/board/PanelRound.h"

#include "core/singleton/MonoSingletonCreator.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/board/DiceItem.h"
#include "game/board/HandItem.h"
#include "game/board/MachinePanelX.h"
#include "game/board/SlotItem.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/GameGraphic.h"
#include "game/startup/GameScene.h"
#include "game/startup/PlayLogic.h"
#include "ui/input/CustomInputModule.h"
#include "ui/pages/UIPageManager.h"

namespace quell::testing {

PanelRound::PanelRound(bool withGuide) {
    MonoSingletonCreator::ResetApplicationQuit();
    engine::Screen::Set(1080, 1920);
    // Runs every frame, but an action is cleared once applied, so frames without a new one leave
    // the finger where it was.
    app->AddHook(engine::FramePhase::Poll, "panel-input", [this] {
        input.BeginFrame();
        if (act_) act_(input.pointers());
        act_ = nullptr;
    });
    // What the engine runtime adds to a real run: tweens and layouts.
    tweens = std::make_unique<engine::TweenEngine>();
    tweens->AttachTo(*app);
    engine::LayoutRebuilder::AttachTo(*app);
    BuildGameScene(*app);
    // The module exists only once the scene is built. From here on it reads the scripted source, a
    // member that outlives the app reset in the destructor.
    if (auto* module = scene().FindFirst<CustomInputModule>())
        module->SetInputOverride(engine::Ref<engine::IInputSource>(&input));
    Frames(6);
    // The privacy notice of a first launch would cover the board.
    UIPageManager::Instance().ClosePage("PrivacyPanel");
    // Set before the round starts, since the start decides between guide and normal play.
    UserDataManager::Instance().SetHasGuide(withGuide);
    PlayLogic::Instance().StartGameMain();
    // A guide round is ready once its first piece rests in the hand; a normal one once its state
    // machine is ready.
    if (withGuide)
        EXPECT_TRUE(
            RunUntil([&] { return hand() && hand()->GetHandDicesCount() > 0 && !hand()->isRotating; }, 60));
    else
        EXPECT_TRUE(RunUntil([&] { return machine() && machine()->IsReady(); }, 60));
}

PanelRound::~PanelRound() {
    scene().BroadcastQuit();
    // The scene goes before the tween engine that animates its objects.
    app.reset();
}

GameControllerNormal* PanelRound::controller() const {
    // Null when there is no round or its controller is of another kind. The machine, panel and
    // hand getters pass that null on, while Slot and At need a running round.
    return dynamic_cast<GameControllerNormal*>(PlayLogic::Instance().Controller());
}

MachineFsmController* PanelRound::machine() const {
    GameControllerNormal* round = controller();
    return round ? round->FsmController() : nullptr;
}

MachinePanelX* PanelRound::panel() const {
    GameControllerNormal* round = controller();
    return round ? round->MachinePanel() : nullptr;
}

HandItem* PanelRound::hand() const {
    MachinePanelX* page = panel();
    return page ? page->HandItem() : nullptr;
}

SlotItem* PanelRound::Slot(int row, int col) const {
    return controller()->Graphic()->GetSlotItem(row, col);
}

int PanelRound::At(int row, int col) const {
    return Slot(row, col)->number;
}

bool PanelRound::RunUntil(const std::function<bool()>& done, int maxFrames) {
    // Steps before it checks, so at least one frame passes even if the condition already holds,
    // and a limit of 0 returns false without checking.
    for (int i = 0; i < maxFrames; ++i) {
        Frames(1);
        if (done()) return true;
    }
    return false;
}

void PanelRound::Lay(const std::vector<std::string>& rows) {
    GameControllerNormal::IntGrid grid;
    for (const std::string& row : rows) {
        std::vector<int> cells;
        // Subtracting '0' turns a digit into its value: ".3..." becomes 0, 3, 0, 0, 0.
        for (char c : row) cells.push_back(c == '.' ? 0 : c - '0');
        grid.push_back(cells);
    }
    controller()->ClearAll();
    controller()->ResetByArray(grid, nullptr);
}

void PanelRound::Deal(const std::vector<int>& numbers) {
    GameControllerNormal* round = controller();
    // The old dice go first and the hand is reset to its starting state, so the new piece isn't
    // affected by an earlier turn or drag.
    round->DeleteHandDices();
    panel()->ResetHand();
    std::vector<DiceItem*> dices;
    for (int n : numbers) {
        DiceItem* dice = round->CreateInDice(n);
        dice->SetActive(true);
        dices.push_back(dice);
    }
    panel()->BindHandDices(dices);
    RunUntil([&] { return !hand()->isRotating; }, 20);
}

glm::vec2 PanelRound::ScreenOf(const engine::Transform& node) const {
    // Brings canvas layout up to date first, so the position isn't left over from before a change.
    // The const_cast is needed because scene() isn't const.
    engine::UpdateCanvases(const_cast<PanelRound*>(this)->scene());
    const glm::vec3 world = node.position();
    const engine::Camera* camera = UIPageManager::Instance().uiCamera.get();
    const glm::vec3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return {screen.x, screen.y};
}

glm::vec2 PanelRound::FingerFor(const engine::Transform& target) const {
    return FingerFor(target.position());
}

glm::vec3 PanelRound::Between(const SlotItem& a, const SlotItem& b) const {
    return (a.transform()->position() + b.transform()->position()) * 0.5f;
}

glm::vec2 PanelRound::FingerFor(glm::vec3 target) const {
    // Above the marker the piece hangs the full lift above the finger.
    const engine::Camera* camera = UIPageManager::Instance().uiCamera.get();
    // The dragged piece hangs deltaY away from the finger, so that offset is taken off the target
    // in world space before projecting.
    const glm::vec3 world = target - glm::vec3(hand()->deltaY, 0.0f);
    const glm::vec3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return {screen.x, screen.y};
}

void PanelRound::Frame(std::function<void(engine::PointerTracker&)> act) {
    act_ = std::move(act);
    Frames(1);
}

void PanelRound::PressAndMoveHand(glm::vec2 to) {
    const glm::vec2 from = ScreenOf(hand()->transform());
    Frame([from](engine::PointerTracker& p) { p.FingerDown(0, from); });
    constexpr int kSteps = 6;
    for (int i = 1; i <= kSteps; ++i) {
        // Equal sixths of the way: from x = 100 to x = 700 the finger passes 200, 300 and so on,
        // and the last step lands exactly on the target.
        const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / kSteps);
        Frame([at](engine::PointerTracker& p) { p.FingerMove(0, at); });
    }
    for (int i = 0; i < 3; ++i) Frame([to](engine::PointerTracker& p) { p.FingerMove(0, to); });
}

void PanelRound::Lift(glm::vec2 at) {
    Frame([at](engine::PointerTracker& p) { p.FingerUp(0, at); });
}

void PanelRound::DragHandTo(glm::vec2 to) {
    PressAndMoveHand(to);
    Lift(to);
    Frames(1);
}

void PanelRound::Tap(glm::vec2 at) {
    // Down and up fall in the same frame at one point, so no movement can turn the tap into a
    // drag.
    Frame([at](engine::PointerTracker& p) {
        p.FingerDown(0, at);
        p.FingerUp(0, at);
    });
}

void PanelRound::TapHand() {
    Tap(ScreenOf(hand()->transform()));
}

}  // namespace quell::testing
