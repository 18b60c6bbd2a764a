/*
 * Drives draggable pieces with simulated fingers and checks where they go and which hooks run.
 * InputScene feeds a pointer change per frame, the piece under the finger receives the events, and
 * hooks and the global event write to one shared call log that TakeCalls empties. HandPiece starts
 * dragging past a distance threshold, Booster on the press itself. While dragged, a piece floats
 * above the finger by a small lift, then by the full one once the finger has passed the height of
 * the reference point. Listeners and the drag space are global, so the fixture clears both after
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/events/EventManager.h"
#include "engine/object/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/CapturedLog.h"
#include "tests/ui/input/InputScene.h"
#include "ui/input/CommonDrageItem.h"

namespace quell::testing {
namespace {

using Calls = std::vector<std::string>;

// A static log, because the event listener is a plain function and has no fixture or piece to
// write to.
Calls& CallLog() {
    static Calls calls;
    return calls;
}

void OnAnyDice() {
    CallLog().push_back("HANDLE_ANY_DICE");
}

// A piece of the hand: drags past the threshold and logs its hooks.
class HandPiece : public CommonDrageItem {
public:
    bool allowDrag = true;
    int slowTicks = 0;

    bool CanDrag() override { return allowDrag; }
    void BeginDrag(engine::PointerEventData& e) override {
        // The base runs before the entry is logged. The tests still expect "BeginDrag" ahead of
        // "HANDLE_ANY_DICE", which pins down that the event is sent after this hook and not from
        // within the base version.
        CommonDrageItem::BeginDrag(e);
        CallLog().push_back("BeginDrag");
    }
    // Does not call the base. The tests nevertheless expect beginDrag and isFastMode to be cleared
    // after a release, so that reset must not depend on this hook.
    void EndDrag(engine::PointerEventData&) override { CallLog().push_back("EndDrag"); }
    void OnClick(engine::PointerEventData&) override { CallLog().push_back("OnClick"); }
    void SlowTick() override { ++slowTicks; }
};

// A booster: dragged from pointer down to pointer up.
class Booster : public HandPiece {
public:
    bool DragStartWhenClick() const override { return true; }
};

// Stands in for the UI root so that a test can choose its height. It has no camera.
class FixedSpace : public engine::Object, public IDragSpace {
public:
    explicit FixedSpace(glm::vec2 size) : size_(size) {}
    engine::Camera* uiCamera() const override { return nullptr; }
    glm::vec2 uiRootSize() const override { return size_; }

private:
    glm::vec2 size_;
};

// A hand piece at (540, 400) of the screen, 200 pixels square, whose reference point is 400
// pixels higher. The UI is 1920 canvas units high, so the full lift is 2500 / 1920 world units
// (130 pixels) and the small one half of that.
class CommonDrageItemTest : public InputScene {
protected:
    static constexpr glm::vec2 kStart{540, 400};

    CommonDrageItemTest() {
        CallLog().clear();
        EventManager::AddEventListener("HANDLE_ANY_DICE", &OnAnyDice);
        gizmo = Node("gizmos", {540, 800}, {10, 10});
    }
    ~CommonDrageItemTest() override {
        EventManager::ClearListener();
        CommonDrageItem::SetDragSpace(nullptr);
    }

    // Set up as a template would: fields first, then the object wakes.
    template <class T>
    T* MakePiece() {
        // The object is inactive while the component is added, so waking waits until gizmos is
        // set. With an active object, set-up would run before the reference point is known.
        engine::GameObject* go = Box("piece", kStart);
        go->SetActive(false);
        T* piece = go->AddComponent<T>();
        piece->gizmos = engine::Ref<engine::Transform>(&gizmo->transform());
        go->SetActive(true);
        return piece;
    }

    // Also checks on each read that the piece has stayed in the z = 0 plane.
    static glm::vec2 Position(const CommonDrageItem& piece) {
        const glm::vec3 p = piece.transform().position();
        EXPECT_EQ(p.z, 0.0f);
        return {p.x, p.y};
    }
    static Calls TakeCalls() {
        Calls out;
        // Swapping with an empty list both returns the calls and clears the log, so each check
        // covers just the steps since the previous one.
        out.swap(CallLog());
        return out;
    }

    // About 1.302 world units; at 100 pixels per unit that is the 130 pixels mentioned above, and
    // half of it is 65.
    static constexpr float kFullLift = 2500.0f / 1920.0f;
    engine::GameObject* gizmo = nullptr;
};

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(CommonDrageItemTest, SetUpTakesTheLiftFromTheUIRootsHeightAndRecordsTheReferencePoint) {
    HandPiece* piece = MakePiece<HandPiece>();
    EXPECT_EQ(piece->deltaY, glm::vec2(0.0f, kFullLift));
    EXPECT_EQ(piece->smallDeltaY, glm::vec2(0.0f, kFullLift * 0.5f));
    ExpectNear(piece->gizmosPos, World({540, 800}));

    struct Case {
        float height, lift;
        int warnings;
    };
    // A height of 1000 gives 2500 / 1000 = 2.5 and no warning. A height of 0 cannot be divided by,
    // so the reference height of 1920 is used and one warning is logged.
    for (const Case& c : {Case{1000.0f, 2.5f, 0}, Case{0.0f, kFullLift, 1}}) {
        CapturedLog log;
        FixedSpace space({1080.0f, c.height});
        CommonDrageItem::SetDragSpace(engine::Ref<IDragSpace>::FromInterface(&space, &space));
        piece->Init();
        EXPECT_FLOAT_EQ(piece->deltaY.y, c.lift) << c.height;
        EXPECT_FLOAT_EQ(piece->smallDeltaY.y, c.lift * 0.5f) << c.height;
        EXPECT_EQ(log.Count("CommonDrageItem UIRoot/piece: the UI root has no height; the lift assumes the "
                            "reference height"),
                  c.warnings)
            << c.height;
        // The space is a local of this loop pass, so it is unregistered before it goes out of
        // scope.
        CommonDrageItem::SetDragSpace(nullptr);
    }
}

TEST_F(CommonDrageItemTest, AHandPieceRidesHalfALiftBelowTheReferencePointAndAFullOneFromAboveItToRelease) {
    HandPiece* piece = MakePiece<HandPiece>();
    const glm::vec2 small{0, kFullLift * 0.5f}, full{0, kFullLift};

    Down(0, kStart);
    // 50 pixels is past the drag threshold of 24 and still below the reference point at 800, so
    // the half lift applies. At this frame time the piece reaches its target within the frame.
    Move(0, {540, 450});
    EXPECT_EQ(TakeCalls(), (Calls{"BeginDrag", "HANDLE_ANY_DICE"}));
    EXPECT_TRUE(piece->beginDrag);
    EXPECT_FALSE(piece->isFastMode);
    ExpectNear(Position(*piece), World({540, 450}) + small);

    Move(0, {560, 900});  // above the reference point
    EXPECT_TRUE(piece->isFastMode);
    ExpectNear(Position(*piece), World({560, 900}) + full);

    Move(0, {520, 500});  // back below it: the full lift holds
    EXPECT_TRUE(piece->isFastMode);
    ExpectNear(Position(*piece), World({520, 500}) + full);

    // Fast mode lasts until the release and is cleared there, so the next drag begins with the
    // small lift again.
    Up(0, {520, 500});
    EXPECT_EQ(TakeCalls(), (Calls{"EndDrag"}));
    EXPECT_FALSE(piece->beginDrag);
    EXPECT_FALSE(piece->isFastMode);
    Frames(5);
    ExpectNear(Position(*piece), World({520, 500}) + full);  // it stays where it was let go
}

TEST_F(CommonDrageItemTest, ATapOnAHandPieceClicksOnceAndReleasingADragOverItDoesNot) {
    HandPiece* piece = MakePiece<HandPiece>();
    const glm::vec2 start = Position(*piece);

    Tap(0, kStart);
    Down(0, kStart);
    // 10 across and 15 up is about 18 pixels, short of 24, so the press remains a tap and the
    // piece does not move.
    Move(0, {550, 415});  // a wobble short of the threshold
    Up(0, {550, 415});
    EXPECT_EQ(TakeCalls(), (Calls{"OnClick", "OnClick"}));
    ExpectNear(Position(*piece), start);

    // A small drag keeps the piece under the finger, so the release clicks on it; that is no tap.
    Down(0, kStart);
    // The piece's centre goes to 430 + 65 = 495 and it reaches 100 pixels either way. The finger
    // at 430 is thus still on it at release, and the click has to be held back because a drag took
    // place.
    Move(0, {540, 430});
    Up(0, {540, 430});
    EXPECT_EQ(TakeCalls(), (Calls{"BeginDrag", "HANDLE_ANY_DICE", "EndDrag"}));
}

TEST_F(CommonDrageItemTest, ABoosterDragsFromPressToReleaseAndAReleaseOverItClicks) {
    Booster* booster = MakePiece<Booster>();

    Down(0, kStart);
    EXPECT_EQ(TakeCalls(), (Calls{"BeginDrag", "HANDLE_ANY_DICE"}));
    ExpectNear(Position(*booster),
               World(kStart) + glm::vec2(0, kFullLift * 0.5f));  // jumps in the same frame
    // The piece has jumped to a centre of 465 and spans 365 to 565, so the release at 400 is over
    // it. In this mode that counts as a click, sent after EndDrag.
    Up(0, kStart);
    EXPECT_EQ(TakeCalls(), (Calls{"EndDrag", "OnClick"}));

    // Moving past the threshold neither starts nor ends a second drag.
    Down(0, kStart);
    Move(0, {540, 600});
    Move(0, {540, 1200});
    EXPECT_TRUE(booster->isFastMode);
    ExpectNear(Position(*booster), World({540, 1200}) + glm::vec2(0, kFullLift));
    // With the full lift the centre is near 1330 and the lower edge near 1230. The finger at 1200
    // misses the piece, so no OnClick follows.
    Up(0, {540, 1200});
    EXPECT_EQ(TakeCalls(), (Calls{"BeginDrag", "HANDLE_ANY_DICE", "EndDrag"}));
    EXPECT_FALSE(booster->beginDrag);
}

TEST_F(CommonDrageItemTest, ARefusedDragNeitherAnnouncesNorMovesInEitherMode) {
    for (bool booster : {false, true}) {
        HandPiece* piece = booster ? MakePiece<Booster>() : MakePiece<HandPiece>();
        piece->allowDrag = false;
        const glm::vec2 start = Position(*piece);
        Down(0, kStart);
        Move(0, {540, 700});
        // The piece has not moved and spans 300 to 500, so a release at 700 is off it and produces
        // no click either.
        Up(0, {540, 700});
        EXPECT_TRUE(TakeCalls().empty()) << (booster ? "booster" : "hand piece");
        EXPECT_FALSE(piece->beginDrag);
        ExpectNear(Position(*piece), start);
        // Takes the piece out of the way, as the next pass puts its own at the same place.
        piece->gameObject().SetActive(false);
    }
}

TEST_F(CommonDrageItemTest, SlowTickRunsEveryTenthOfASecondOnlyWhileDragging) {
    HandPiece* piece = MakePiece<HandPiece>();
    Frames(20);
    EXPECT_EQ(piece->slowTicks, 0);

    Down(0, kStart);
    Move(0, {540, 450});  // the drag's first frame
    // Six frames are 0.094 s and seven are 0.109 s, so a tenth of a second is first reached on the
    // seventh.
    Frames(69);           // 70 frames of 1/64 s: a tick every 7
    EXPECT_EQ(piece->slowTicks, 10);

    Up(0, {540, 450});
    Frames(64);
    EXPECT_EQ(piece->slowTicks, 10);
}

TEST_F(CommonDrageItemTest, AtTinyFrameTimesTheSlowModeTrailsTheFingerAndTheFastModeKeepsUp) {
    HandPiece* piece = MakePiece<HandPiece>();
    // A quarter of the usual frame time, short enough that one slow step covers just part of the
    // way.
    const float dt = 1.0f / 256.0f;
    const glm::vec2 start = Position(*piece);
    Frame([](engine::PointerTracker& p) { p.FingerDown(0, kStart); }, dt);
    Frame([](engine::PointerTracker& p) { p.FingerMove(0, {540, 450}); }, dt);

    const glm::vec2 target = World({540, 450}) + piece->smallDeltaY;
    const float t = dt * piece->slowSpeed;
    ExpectNear(piece->targetPosition, target);
    // One step moves by the fraction dt * slowSpeed of the distance from start to target, so the
    // piece lags behind.
    ExpectNear(Position(*piece), start + t * (target - start));

    // 1000 is above the reference point, so fast mode starts and the piece reaches its target in
    // this very frame despite the short step.
    Frame([](engine::PointerTracker& p) { p.FingerMove(0, {540, 1000}); }, dt);
    ExpectNear(Position(*piece), World({540, 1000}) + piece->deltaY);
}

TEST_F(CommonDrageItemTest, PickingUpAPieceStopsItsTweensWithoutFinishingThem) {
    HandPiece* piece = MakePiece<HandPiece>();
    engine::tweens::MoveY(piece->transform(), 50.0f, 10.0f);
    Frames(2);
    // Makes sure the tween is still running before the press; otherwise the check after it would
    // prove nothing.
    ASSERT_TRUE(engine::tweens::IsTweening(&piece->transform()));

    Down(0, kStart);
    Move(0, {540, 450});
    EXPECT_FALSE(engine::tweens::IsTweening(&piece->transform()));
    ExpectNear(Position(*piece), World({540, 450}) + piece->smallDeltaY);
}

TEST_F(CommonDrageItemTest, AForcedReleaseEndsTheDragAndTheFingerMovesThePieceNoMore) {
    HandPiece* piece = MakePiece<HandPiece>();
    Down(0, kStart);
    Move(0, {540, 450});
    TakeCalls();

    // Ends the drag while the finger is still down. No OnClick comes with it, and the later move
    // and lift of that finger reach nothing.
    module->FoceDeleteInput();
    EXPECT_EQ(TakeCalls(), (Calls{"EndDrag"}));
    EXPECT_FALSE(piece->beginDrag);
    const glm::vec2 released = Position(*piece);

    Move(0, {700, 900});
    Up(0, {700, 900});
    EXPECT_TRUE(TakeCalls().empty());
    ExpectNear(Position(*piece), released);
}

}  // namespace
}  // namespace quell::testing
