/*
 * Checks the order in which the input module turns finger and mouse changes into events. Probes
 * under the pointer append lines such as "a.Down:0", with the pointer id after the colon, to a
 * shared log that TakeProbeLog reads and empties. Each Frame call gathers its pointer changes and
 * processes them together, so several changes in one call belong to the same frame. Later tests
 * cover forced release and loss of focus, after which a finger that is still down is ignored until
 * it is lifted.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "tests/ui/input/EventProbe.h"
#include "tests/ui/input/InputScene.h"
#include "ui/input/CustomInputModule.h"
#include "ui/input/GameEventSystem.h"

namespace quell::testing {
namespace {

using Events = std::vector<std::string>;

class CustomInputModuleTest : public InputScene {
protected:
    CustomInputModuleTest() { ProbeLog().clear(); }

    // Adds a box whose probe logs the pointer id too, so that tests can tell which finger caused
    // an event.
    EventProbe* Piece(const std::string& name, glm::vec2 centre) {
        auto* probe = Box(name, centre)->AddComponent<EventProbe>();
        probe->withFinger = true;
        return probe;
    }
};

TEST_F(CustomInputModuleTest, TheGameSceneRunsItAsTheOnlyModuleOfItsEventSystem) {
    engine::GameObject& go = module->gameObject();
    EXPECT_EQ(go.name(), "EventSystem");
    EXPECT_TRUE(go.dontDestroyOnLoad());
    EXPECT_EQ(go.GetComponents<engine::BaseInputModule>().size(), 1u);
    EXPECT_EQ(eventSystem->pixelDragThreshold, 24);
    // The module is compared after a tap, when the event system has processed input and chosen its
    // current module.
    Tap(0, {100, 100});
    EXPECT_EQ(eventSystem->currentInputModule(), module);
}

TEST_F(CustomInputModuleTest, DragThresholdFollowsTheScreensShortSide) {
    struct Case {
        int width, height, threshold;
    };
    // The threshold is the short side times 24 / 1080: 720 gives 16 and 2160 gives 48, whichever
    // way the screen is turned. 320 would give about 7, so the minimum of 10 applies, as it does
    // for an empty screen.
    for (const Case& c : {Case{1080, 1920, 24}, Case{2160, 3840, 48}, Case{1920, 1080, 24},
                          Case{720, 1280, 16}, Case{320, 480, 10}, Case{0, 0, 10}}) {
        engine::Screen::Set(c.width, c.height);
        EXPECT_EQ(DragThresholdPixels(), c.threshold) << c.width << " x " << c.height;
    }
    // Screen size is global state, so the usual size is put back for the tests that follow.
    engine::Screen::Set(1080, 1920);
}

TEST_F(CustomInputModuleTest, ATapWithinOneFrameIsPressedAndReleasedInThatFrame) {
    Piece("button", {300, 300});
    Tap(0, {300, 300});
    EXPECT_EQ(TakeProbeLog(), (Events{"button.Down:0", "button.Up:0", "button.Click:0"}));
}

TEST_F(CustomInputModuleTest, AWobbleBelowTheThresholdStaysATap) {
    Piece("piece", {540, 400});
    Down(0, {540, 400});
    Move(0, {552, 420});  // 23.3 px
    Up(0, {552, 420});
    EXPECT_EQ(TakeProbeLog(), (Events{"piece.Down:0", "piece.Up:0", "piece.Click:0"}));

    Down(0, {540, 400});
    // The limit is inclusive: exactly 24 pixels already starts the drag, and the first Drag comes
    // in the same frame as BeginDrag.
    Move(0, {540, 424});  // 24 px: a drag
    EXPECT_EQ(TakeProbeLog(), (Events{"piece.Down:0", "piece.BeginDrag:0", "piece.Drag:0"}));
}

TEST_F(CustomInputModuleTest, EachFingerDragsWhatIsUnderItAndLiftingOneLeavesTheOther) {
    Piece("a", {200, 300});
    Piece("b", {800, 300});
    Frame([](engine::PointerTracker& p) {
        p.FingerDown(0, {200, 300});
        p.FingerDown(1, {800, 300});
    });
    Frame([](engine::PointerTracker& p) {
        p.FingerMove(0, {200, 380});
        p.FingerMove(1, {800, 380});
    });
    EXPECT_EQ(TakeProbeLog(),
              (Events{"a.Down:0", "b.Down:1", "a.BeginDrag:0", "a.Drag:0", "b.BeginDrag:1", "b.Drag:1"}));

    // 380 is 80 pixels from the centre and still on the box, so the lift gives a Click although
    // the finger dragged, and a Drop on the dragged object itself. EndDrag comes last. Finger 1
    // gets nothing from this.
    Up(0, {200, 380});
    EXPECT_EQ(TakeProbeLog(), (Events{"a.Up:0", "a.Click:0", "a.Drop:0", "a.EndDrag:0"}));

    Move(1, {800, 500});
    // Released far away from "b", so neither Click nor Drop is sent; Up and EndDrag still go to
    // the object that was pressed and dragged.
    Up(1, {300, 1500});
    EXPECT_EQ(TakeProbeLog(), (Events{"b.Drag:1", "b.Up:1", "b.EndDrag:1"}));
}

TEST_F(CustomInputModuleTest, TapsCloserThanThreeTenthsOfASecondCountAsADoubleClick) {
    struct Case {
        int framesApart;  // of 1/64 s
        std::vector<int> counts;
    };
    // 16 frames are 0.25 s, inside the 0.3 s window, so the second tap counts 2. 23 frames are
    // 0.36 s, so the count starts again at 1.
    for (const Case& c : {Case{16, {1, 2}}, Case{23, {1, 1}}}) {
        auto* probe = Piece("button" + std::to_string(c.framesApart), {300, 300});
        Tap(0, {300, 300});
        // One frame fewer, because the second tap takes a frame of its own.
        Frames(c.framesApart - 1);
        Tap(0, {300, 300});
        EXPECT_EQ(probe->clickCounts, c.counts) << c.framesApart << " frames apart";
        probe->gameObject().SetActive(false);
        // Nearly half a second passes, so the next case's first tap cannot count as a follow-up to
        // this one.
        Frames(30);
    }
}

TEST_F(CustomInputModuleTest, AReleaseOverTheDraggedObjectDropsOnItOnlyForAFinger) {
    input.SetMousePresent(true);
    Piece("piece", {400, 400});

    Down(0, {400, 400});
    Move(0, {400, 450});
    // Discards the press and the start of the drag, leaving just the release to compare.
    TakeProbeLog();
    Up(0, {400, 450});
    EXPECT_EQ(TakeProbeLog(), (Events{"piece.Up:0", "piece.Click:0", "piece.Drop:0", "piece.EndDrag:0"}));

    Frame([](engine::PointerTracker& p) {
        p.MouseMove({400, 400});
        p.MouseDown(engine::MouseButton::Left);
    });
    Frame([](engine::PointerTracker& p) { p.MouseMove({400, 450}); });
    TakeProbeLog();
    Frame([](engine::PointerTracker& p) { p.MouseUp(engine::MouseButton::Left); });
    const int mouse = engine::PointerInputModule::kMouseLeftId;
    const std::string m = ":" + std::to_string(mouse);
    // The same gesture with the left mouse button has Up, Click and EndDrag but no Drop.
    EXPECT_EQ(TakeProbeLog(), (Events{"piece.Up" + m, "piece.Click" + m, "piece.EndDrag" + m}));
}

TEST_F(CustomInputModuleTest, ADragStartingAboveThePressTargetCancelsThePress) {
    engine::GameObject* list = Node("list", {540, 960}, {1080, 1920});
    list->AddComponent<DragProbe>();
    Box("item", {100, 100}, {200, 200}, list)->AddComponent<PressProbe>();  // from the list's centre

    // The list's centre (540, 960) plus the item's offset (100, 100).
    const glm::vec2 item = {640, 1060};
    Down(0, item);
    // The list takes the drag while the item holds the press. As these are different objects, the
    // item gets its Up right after BeginDrag, ahead of the first Drag, and the press is forgotten:
    // the later release sends no Click.
    Move(0, item + glm::vec2(0, 100));
    Up(0, item + glm::vec2(0, 100));
    EXPECT_EQ(TakeProbeLog(),
              (Events{"item.Down", "list.BeginDrag", "item.Up", "list.Drag", "list.EndDrag"}));
}

TEST_F(CustomInputModuleTest, TouchesTakeTheFrameFromTheMouseAndIndirectOnesPointAtNothing) {
    input.SetMousePresent(true);
    Box("a", {200, 300})->AddComponent<PressProbe>();
    Box("b", {800, 300})->AddComponent<PressProbe>();

    // Both a touch and a mouse click happen in this frame, and the touch alone is handled. The
    // mouse position set here stays in force for the frames below.
    Frame([](engine::PointerTracker& p) {
        p.FingerDown(0, {200, 300});
        p.FingerUp(0, {200, 300});
        p.MouseMove({800, 300});
        p.MouseDown(engine::MouseButton::Left);
        p.MouseUp(engine::MouseButton::Left);
    });
    EXPECT_EQ(TakeProbeLog(), (Events{"a.Down", "a.Up", "a.Click"}));

    // An indirect touch hits no object, yet it still keeps the mouse from being handled in this
    // frame, so nothing is logged at all.
    Frame([](engine::PointerTracker& p) {
        p.FingerDown(0, {200, 300}, engine::TouchType::Indirect);
        p.FingerUp(0, {200, 300});
        p.MouseDown(engine::MouseButton::Left);
        p.MouseUp(engine::MouseButton::Left);
    });
    EXPECT_TRUE(TakeProbeLog().empty());

    Frame([](engine::PointerTracker& p) {
        p.MouseDown(engine::MouseButton::Left);
        p.MouseUp(engine::MouseButton::Left);
    });
    EXPECT_EQ(TakeProbeLog(), (Events{"b.Down", "b.Up", "b.Click"}));
}

TEST_F(CustomInputModuleTest, AForcedReleaseEndsTheDragAtOnceAndTheLiftSendsNothingMore) {
    Piece("piece", {400, 400});
    Down(0, {400, 400});
    Move(0, {400, 450});
    TakeProbeLog();

    // The finger is 50 pixels from the centre and still over the piece, so the release includes a
    // Click. Unlike a real lift it sends no Drop.
    module->FoceDeleteInput();
    EXPECT_EQ(TakeProbeLog(), (Events{"piece.Up:0", "piece.Click:0", "piece.EndDrag:0"}));
    EXPECT_EQ(module->lastInputPointerEvent(), nullptr);

    // The finger is still down as far as the tracker knows. Its move and lift are swallowed, which
    // is why the log below holds the new tap alone.
    Move(0, {400, 600});
    Up(0, {400, 600});
    Tap(0, {400, 400});  // the finger works again once lifted
    EXPECT_EQ(TakeProbeLog(), (Events{"piece.Down:0", "piece.Up:0", "piece.Click:0"}));
}

TEST_F(CustomInputModuleTest, AForcedReleaseReachesEveryDraggingFingerNotOnlyTheLastOnePressed) {
    Piece("a", {200, 300});
    Piece("b", {800, 300});
    Piece("c", {540, 1500});
    Frame([](engine::PointerTracker& p) {
        p.FingerDown(0, {200, 300});
        p.FingerDown(1, {800, 300});
    });
    Frame([](engine::PointerTracker& p) {
        p.FingerMove(0, {200, 380});
        p.FingerMove(1, {800, 380});
    });
    // After this, a release that looked just at the last pointer would find finger 2, which drags
    // nothing, and leave fingers 0 and 1 dragging.
    Tap(2, {540, 1500});  // the last press and release now belong to this finger
    TakeProbeLog();

    module->FoceDeleteInput();
    EXPECT_EQ(TakeProbeLog(),
              (Events{"a.Up:0", "a.Click:0", "a.EndDrag:0", "b.Up:1", "b.Click:1", "b.EndDrag:1"}));
}

TEST_F(CustomInputModuleTest, AForcedReleaseWithoutADragOnlyForgetsTheLastPointer) {
    Piece("button", {300, 300});
    Down(0, {300, 300});
    ASSERT_NE(module->lastInputPointerEvent(), nullptr);
    TakeProbeLog();

    // A plain press is not a drag, so no Up is sent and the press survives. The real lift below
    // still completes it with Up and Click.
    module->FoceDeleteInput();
    EXPECT_TRUE(TakeProbeLog().empty());
    EXPECT_EQ(module->lastInputPointerEvent(), nullptr);

    Up(0, {300, 300});
    EXPECT_EQ(TakeProbeLog(), (Events{"button.Up:0", "button.Click:0"}));
}

TEST_F(CustomInputModuleTest, LosingFocusOnTheDesktopReleasesTheDragAndIgnoresTheFinger) {
    Piece("piece", {400, 400});
    Down(0, {400, 400});
    Move(0, {400, 450});
    TakeProbeLog();

    app->NotifyFocus(false);
    // The log is read after this move, so it also shows that the move to 500 caused no further
    // Drag.
    Move(0, {400, 500});
    EXPECT_EQ(TakeProbeLog(), (Events{"piece.Up:0", "piece.Click:0", "piece.EndDrag:0"}));
    Move(0, {400, 550});
    EXPECT_TRUE(TakeProbeLog().empty());

    app->NotifyFocus(true);
    Frame();
    // The press already ended when focus was lost, so lifting the finger after focus returns sends
    // no second Up or Click.
    Up(0, {400, 550});
    EXPECT_TRUE(TakeProbeLog().empty());
}

}  // namespace
}  // namespace quell::testing
