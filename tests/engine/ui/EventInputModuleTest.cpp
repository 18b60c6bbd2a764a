/*
 * Feeds scripted fingers, mouse, buttons and axes to the input module frame by frame, and checks
 * the exact sequence of events that the probes log. A gesture is spread over several Frame calls,
 * since the module compares what is pressed, dragged or hovered from one frame to the next. Order
 * matters as much as content, so most expectations are whole logs. TakeLog in the middle of a
 * gesture sets aside the part that is not under test.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/EventTestSupport.h"

namespace engine::testing {
namespace {

using Events = std::vector<std::string>;

class InputModule : public EventSceneTest {};

TEST_F(InputModule, TapWithinOneFrameGivesEnterDownUpClickExit) {
    GameObject* button = Target("button", {100, 100, 200, 200});
    button->AddComponent<PressProbe>();
    button->AddComponent<HoverProbe>();

    Tap(0, {150, 150});

    // Although the finger is never seen held down at the end of a frame, no step is lost. The exit
    // comes last because a lifted finger no longer hovers.
    EXPECT_EQ(TakeLog(), (Events{"button.Enter", "button.Down", "button.Up", "button.Click", "button.Exit"}));
}

TEST_F(InputModule, PressWithoutDownHandlerGoesToTheClickHandlerAbove) {
    GameObject* button = Object("button");
    button->AddComponent<ClickProbe>();
    // The icon is what the finger hits, but it has no handler of its own. Both press and release
    // resolve to the button above it, so they match and the click goes there.
    Target("icon", {0, 0, 100, 100}, button);

    Tap(0, {50, 50});

    EXPECT_EQ(TakeLog(), (Events{"button.Click"}));
}

TEST_F(InputModule, ClickOnlyWhenReleasedOverThePressTarget) {
    GameObject* a = Target("a", {0, 0, 100, 100});
    auto* probe = a->AddComponent<PressProbe>();
    Target("b", {200, 0, 100, 100});

    Frame([](PointerTracker& p) { p.FingerDown(0, {50, 50}); });
    Frame([](PointerTracker& p) { p.FingerMove(0, {250, 50}); });
    // The release lands on b, yet Up still goes to a, where the press began. Since the two differ,
    // there is no click.
    Frame([](PointerTracker& p) { p.FingerUp(0, {250, 50}); });
    EXPECT_EQ(TakeLog(), (Events{"a.Down", "a.Up"}));

    // Wandering off and coming back still clicks: no drag handler, so the press was never cancelled.
    Frame([](PointerTracker& p) { p.FingerDown(0, {50, 50}); });
    Frame([](PointerTracker& p) { p.FingerMove(0, {250, 50}); });
    Frame([](PointerTracker& p) { p.FingerMove(0, {60, 50}); });
    Frame([](PointerTracker& p) { p.FingerUp(0, {60, 50}); });
    EXPECT_EQ(TakeLog(), (Events{"a.Down", "a.Up", "a.Click"}));
    // One entry for two gestures: the first ended without a click.
    EXPECT_EQ(probe->clickCounts.size(), 1u);
}

TEST_F(InputModule, DragBeginsOnlyPastTheThresholdAndDragsOnlyInFramesThatMoved) {
    eventSystem->pixelDragThreshold = 10;
    GameObject* piece = Target("piece", {0, 0, 400, 400});
    auto* drag = piece->AddComponent<DragProbe>();

    Frame([](PointerTracker& p) { p.FingerDown(0, {100, 100}); });
    Frame([](PointerTracker& p) { p.FingerMove(0, {106, 107}); });  // 9.2 px: not yet
    EXPECT_EQ(TakeLog(), (Events{"piece.InitDrag"}));

    // The distance counts from the press point, not from the last position: (110, 100) is 10 from
    // (100, 100) but only about 8.1 from (106, 107). Reaching the threshold exactly is enough.
    Frame([](PointerTracker& p) { p.FingerMove(0, {110, 100}); });  // exactly 10 px
    Frame();                                                        // held still
    Frame([](PointerTracker& p) { p.FingerMove(0, {150, 120}); });
    // The first Drag comes in the same frame as BeginDrag and the second from the move to (150,
    // 120). The still frame adds none.
    EXPECT_EQ(TakeLog(), (Events{"piece.BeginDrag", "piece.Drag", "piece.Drag"}));
    EXPECT_EQ(drag->dragPositions.back(), glm::vec2(150, 120));
}

TEST_F(InputModule, TouchReleaseOverTheDraggedObjectGivesUpClickDropEndDrag) {
    GameObject* piece = Target("piece", {0, 0, 400, 400});
    piece->AddComponent<PressProbe>();
    piece->AddComponent<DragProbe>();
    piece->AddComponent<DropProbe>();

    Frame([](PointerTracker& p) { p.FingerDown(0, {100, 100}); });
    Frame([](PointerTracker& p) { p.FingerMove(0, {200, 100}); });
    // Drops the events of the press and the start of the drag, so that only those of the release
    // are compared.
    TakeLog();
    Frame([](PointerTracker& p) { p.FingerUp(0, {200, 100}); });

    // The dragged object is also the pressed one, so the drag does not cancel the press and the
    // click still comes. With touch, the drop follows it.
    EXPECT_EQ(TakeLog(), (Events{"piece.Up", "piece.Click", "piece.Drop", "piece.EndDrag"}));
}

TEST_F(InputModule, MouseReleaseOverTheDraggedObjectClicksInsteadOfDropping) {
    input.SetMousePresent(true);
    GameObject* piece = Target("piece", {0, 0, 400, 400});
    piece->AddComponent<PressProbe>();
    piece->AddComponent<DragProbe>();
    piece->AddComponent<DropProbe>();

    Frame([](PointerTracker& p) {
        p.MouseMove({100, 100});
        p.MouseDown(MouseButton::Left);
    });
    Frame([](PointerTracker& p) { p.MouseMove({200, 100}); });
    TakeLog();
    Frame([](PointerTracker& p) { p.MouseUp(MouseButton::Left); });

    // The same gesture as with touch, but here the click takes the place of the drop. EndDrag
    // comes in both cases.
    EXPECT_EQ(TakeLog(), (Events{"piece.Up", "piece.Click", "piece.EndDrag"}));
}

TEST_F(InputModule, DropGoesToWhatIsUnderTheFingerAtRelease) {
    GameObject* piece = Target("piece", {0, 0, 100, 100});
    piece->AddComponent<DragProbe>();
    GameObject* slot = Object("slot");
    slot->AddComponent<DropProbe>();
    // The finger hits the image, which has no drop handler, so the drop climbs to the slot.
    Target("slotImage", {500, 500, 100, 100}, slot);

    Frame([](PointerTracker& p) { p.FingerDown(0, {50, 50}); });
    Frame([](PointerTracker& p) { p.FingerMove(0, {300, 300}); });
    Frame([](PointerTracker& p) { p.FingerMove(0, {550, 550}); });
    Frame([](PointerTracker& p) { p.FingerUp(0, {550, 550}); });

    // The drop comes before EndDrag, so when the dragged object learns of the end, the slot has
    // already had its say.
    EXPECT_EQ(TakeLog(), (Events{"piece.InitDrag", "piece.BeginDrag", "piece.Drag", "piece.Drag", "slot.Drop",
                                 "piece.EndDrag"}));
}

TEST_F(InputModule, DragStartingAboveThePressTargetCancelsThePress) {
    GameObject* list = Object("list");
    list->AddComponent<DragProbe>();
    GameObject* item = Target("item", {0, 0, 100, 100}, list);
    item->AddComponent<PressProbe>();

    Frame([](PointerTracker& p) { p.FingerDown(0, {50, 50}); });
    // The drag belongs to the list and the press to the item. As soon as the drag begins, the item
    // gets its Up, and the later release gives no click even though the finger is still over the
    // item.
    Frame([](PointerTracker& p) { p.FingerMove(0, {50, 80}); });
    Frame([](PointerTracker& p) { p.FingerUp(0, {50, 80}); });

    EXPECT_EQ(TakeLog(), (Events{"item.Down", "list.InitDrag", "list.BeginDrag", "item.Up", "list.Drag",
                                 "list.EndDrag"}));
}

TEST_F(InputModule, HandlerTurningTheThresholdOffStartsTheDragOnTheFirstMove) {
    GameObject* piece = Target("piece", {0, 0, 400, 400});
    piece->AddComponent<DragProbe>()->onEvent = [](const std::string& e, BaseEventData& d) {
        // The cast relies on InitDrag carrying pointer data. The flag has to be cleared at this
        // point, before the first move is measured.
        if (e == "InitDrag") static_cast<PointerEventData&>(d).useDragThreshold = false;
    };
    Frame([](PointerTracker& p) { p.FingerDown(0, {100, 100}); });
    // A move of a single pixel is now enough.
    Frame([](PointerTracker& p) { p.FingerMove(0, {101, 100}); });
    EXPECT_EQ(TakeLog(), (Events{"piece.InitDrag", "piece.BeginDrag", "piece.Drag"}));
}

TEST_F(InputModule, TwoFingersDragTwoObjectsIndependently) {
    GameObject* a = Target("a", {0, 0, 100, 100});
    a->AddComponent<DragProbe>();
    GameObject* b = Target("b", {500, 0, 100, 100});
    b->AddComponent<DragProbe>();

    Frame([](PointerTracker& p) {
        p.FingerDown(0, {50, 50});
        p.FingerDown(1, {550, 50});
    });
    Frame([](PointerTracker& p) {
        p.FingerMove(0, {50, 150});
        p.FingerMove(1, {550, 150});
    });
    // Lifting the first finger ends only the drag of a. The drag of b goes on in this frame and
    // the next.
    Frame([](PointerTracker& p) {
        p.FingerUp(0, {50, 150});
        p.FingerMove(1, {550, 250});
    });
    Frame([](PointerTracker& p) { p.FingerMove(1, {550, 350}); });

    // Within a frame, the events of one finger are complete before those of the next begin: a
    // begins and drags, then b does.
    EXPECT_EQ(TakeLog(), (Events{"a.InitDrag", "b.InitDrag", "a.BeginDrag", "a.Drag", "b.BeginDrag", "b.Drag",
                                 "a.EndDrag", "b.Drag", "b.Drag"}));
}

TEST_F(InputModule, TapsOnOneTargetCountClicksWithinTheMultiClickTime) {
    auto* probe = Target("button", {0, 0, 100, 100})->AddComponent<PressProbe>();
    struct Case {
        float gap;
        std::vector<int> counts;
    };
    // After a gap of 0.25 s the second tap counts as click 2, and after 0.35 s the count starts
    // again at 1.
    for (const Case& c : {Case{0.25f, {1, 2}}, Case{0.35f, {1, 1}}}) {
        probe->clickCounts.clear();
        Frame({}, 1.0f);  // well apart from the previous case
        Tap(0, {50, 50});
        Frame({}, c.gap);
        Tap(0, {50, 50});
        EXPECT_EQ(probe->clickCounts, c.counts) << "taps " << c.gap << " s apart";
    }
}

TEST_F(InputModule, MouseIsIgnoredInFramesWithTouches) {
    input.SetMousePresent(true);
    Target("button", {0, 0, 100, 100})->AddComponent<PressProbe>();
    Frame([](PointerTracker& p) {
        // The finger is away from the button, while the mouse makes a full click on it in the same
        // frame. An empty log shows that the mouse was not read.
        p.FingerDown(0, {500, 500});
        p.MouseMove({50, 50});
        p.MouseDown(MouseButton::Left);
        p.MouseUp(MouseButton::Left);
    });
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(InputModule, IndirectTouchProducesNoEvents) {
    Target("button", {0, 0, 100, 100})->AddComponent<PressProbe>();
    Frame([](PointerTracker& p) {
        // The touch lies right on the button, so its type is the one thing that keeps the events
        // away.
        p.FingerDown(0, {50, 50}, TouchType::Indirect);
        p.FingerUp(0, {50, 50});
    });
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(InputModule, HoverFollowsTheMouseAcrossSiblingsButKeepsTheCommonParent) {
    input.SetMousePresent(true);
    GameObject* panel = Object("panel");
    panel->AddComponent<HoverProbe>();
    Target("a", {0, 0, 100, 100}, panel)->AddComponent<HoverProbe>();
    Target("b", {100, 0, 100, 100}, panel)->AddComponent<HoverProbe>();

    Frame([](PointerTracker& p) { p.MouseMove({50, 50}); });
    // Going from a to b leaves one sibling and enters the other. The panel is above both, so it
    // gets neither an exit nor a second enter.
    Frame([](PointerTracker& p) { p.MouseMove({150, 50}); });
    Frame([](PointerTracker& p) { p.MouseMove({500, 500}); });

    // Both entering and leaving run from the child up to the panel.
    EXPECT_EQ(TakeLog(), (Events{"a.Enter", "panel.Enter", "a.Exit", "b.Enter", "b.Exit", "panel.Exit"}));
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(PointerInputModule::kMouseLeftId));
}

TEST_F(InputModule, ScrollGoesToTheScrollHandlerUnderTheMouse) {
    input.SetMousePresent(true);
    GameObject* list = Object("list");
    auto* scroll = list->AddComponent<ScrollProbe>();
    Target("row", {0, 0, 100, 100}, list);
    // The move and the scroll share a frame, so the scroll has to use the new mouse position. It
    // then climbs from the row to the list.
    Frame([](PointerTracker& p) {
        p.MouseMove({50, 50});
        p.MouseScroll({0, -2});
    });
    EXPECT_EQ(TakeLog(), (Events{"list.Scroll"}));
    EXPECT_EQ(scroll->last, glm::vec2(0, -2));
}

TEST_F(InputModule, DownHandlerDestroyingItsObjectEndsTheGestureQuietly) {
    GameObject* piece = Target("piece", {0, 0, 100, 100});
    piece->AddComponent<PressProbe>()->onEvent = [this, piece](const std::string& e, BaseEventData&) {
        // Destroy is deferred: the object lives on until the flush, which is why InitDrag still
        // reaches it after Down.
        if (e == "Down") scene.Destroy(piece);
    };
    piece->AddComponent<DragProbe>();

    Frame([](PointerTracker& p) { p.FingerDown(0, {50, 50}); });
    scene.FlushDestroys();  // the end of the frame
    // The module still holds a press and a possible drag on an object that is gone. The move and
    // the release must pass without any event.
    Frame([](PointerTracker& p) { p.FingerMove(0, {50, 90}); });
    Frame([](PointerTracker& p) { p.FingerUp(0, {50, 90}); });

    EXPECT_EQ(TakeLog(), (Events{"piece.Down", "piece.InitDrag"}));
}

TEST_F(InputModule, ClickHandlerDestroyingItsObjectAtOnceIsSafe) {
    GameObject* button = Target("button", {0, 0, 100, 100});
    button->AddComponent<PressProbe>()->onEvent = [this, button](const std::string& e, BaseEventData&) {
        // Unlike the deferred Destroy, this removes the object in the middle of the click. The
        // Exit that would normally follow has no receiver and is missing from the log.
        if (e == "Click") scene.DestroyImmediate(button);
    };
    button->AddComponent<HoverProbe>();
    Tap(0, {50, 50});
    // With the button gone, the second tap finds nothing and adds nothing.
    Tap(0, {50, 50});
    EXPECT_EQ(TakeLog(), (Events{"button.Enter", "button.Down", "button.Up", "button.Click"}));
}

TEST_F(InputModule, PressElsewhereDeselectsAndSubmitGoesToTheSelection) {
    GameObject* field = Object("field");
    field->AddComponent<SelectProbe>();
    // Covers the screen and has no handlers, so a press on it is a press on something other than
    // the selection.
    Target("background", {0, 0, 1080, 1920});

    eventSystem->SetSelectedGameObject(field);
    Frame([&](PointerTracker&) { input.PressButton("Submit"); });
    Tap(0, {500, 500});
    // Nothing is selected any more, so this second submit reaches no one and the log holds just
    // one.
    Frame([&](PointerTracker&) { input.PressButton("Submit"); });

    EXPECT_EQ(TakeLog(), (Events{"field.Select", "field.Submit", "field.Deselect"}));
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
}

TEST_F(InputModule, HeldDirectionRepeatsAfterTheRepeatDelay) {
    GameObject* menu = Object("menu");
    auto* probe = menu->AddComponent<SelectProbe>();
    eventSystem->SetSelectedGameObject(menu);
    module->repeatDelay = 0.5f;
    module->inputActionsPerSecond = 10.0f;

    Frame([&](PointerTracker&) { input.SetAxis("Horizontal", 1.0f); }, 1.0f);
    // Nine frames reach 0.54 s, the first time past the 0.5 s delay. From there a single frame of
    // 0.06 s is short of the 0.1 s interval and two are enough, so moves come at every second
    // frame.
    for (int i = 0; i < 13; ++i) Frame({}, 0.06f);  // held to 0.78 s

    // The first move at once, the next after 0.5 s (at 0.54), then one every 0.1 s (0.66, 0.78).
    EXPECT_EQ(probe->moves.size(), 4u);
    EXPECT_EQ(probe->moves.front(), MoveDirection::Right);
}

TEST_F(InputModule, SelectingFromASelectHandlerIsRefused) {
    GameObject* a = Object("a");
    GameObject* b = Object("b");
    a->AddComponent<SelectProbe>()->onEvent = [this, b](const std::string& e, BaseEventData&) {
        // The handler runs while the selection of a is still in progress. The inner call is turned
        // away, so a stays selected, and two objects selecting each other cannot loop.
        if (e == "Select") eventSystem->SetSelectedGameObject(b);
    };
    eventSystem->SetSelectedGameObject(a);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), a);
}

}  // namespace
}  // namespace engine::testing
