/*
 * Hovers, presses and taps a button through simulated pointer input and checks what each button
 * component does to its target. The scale, colour, offset and rotation parts blend towards a value
 * for the current state, so those tests wait for the blend to end before they compare. The message
 * and activate parts act on the event itself. All of them use one button in the middle of the
 * screen, while other objects are placed well away from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/object/TypeRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "tests/ui/input/InputScene.h"
#include "ui/tween/UGUITweenColor.h"
#include "ui/widgets/UGUIButtonActivate.h"
#include "ui/widgets/UGUIButtonColor.h"
#include "ui/widgets/UGUIButtonMessage.h"
#include "ui/widgets/UGUIButtonOffset.h"
#include "ui/widgets/UGUIButtonRotation.h"
#include "ui/widgets/UGUIButtonScale.h"
#include "ui/widgets/WidgetTypes.h"

namespace quell {
namespace {

using engine::Color;

::testing::AssertionResult Near(Color a, Color b) {
    // The four channel differences are added up, so the limit of 0.01 holds for the colour as a
    // whole and is wider than float rounding needs.
    const float d = std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) + std::fabs(a.a - b.a);
    if (d < 0.01f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToHex() << " is not " << b.ToHex();
}

// A 300 x 150 button in the middle of the screen and a mouse to hover it with.
class ButtonsTest : public testing::InputScene {
protected:
    static constexpr glm::vec2 kAt{540, 960};
    static constexpr int kTweenFrames = 20;  // a little more than the 0.2 s of every button tween

    ButtonsTest() {
        // Hover comes from a mouse, so one has to be present before the first move; tests that use
        // fingers do not depend on it.
        input.SetMousePresent(true);
        button = Box("Button", kAt, {300, 150});
        image = button->GetComponent<engine::Image>();
        image->SetColor({0.2f, 0.4f, 0.8f, 1.0f});
    }
    // The move is part of one frame, so the button has already seen it when this returns.
    void MouseTo(glm::vec2 at) {
        Frame([at](engine::PointerTracker& p) { p.MouseMove(at); });
    }
    void MouseButton(bool down) {
        Frame([down](engine::PointerTracker& p) {
            if (down)
                p.MouseDown(engine::MouseButton::Left);
            else
                p.MouseUp(engine::MouseButton::Left);
        });
    }
    // Runs long enough for a blend that has just begun to reach its end value.
    void Settle() { Frames(kTweenFrames); }

    engine::GameObject* button = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(ButtonsTest, ScaleGrowsOnHoverAndPressAndAReleaseReturnsToRestUnderThePointer) {
    // Set before the component is added, so that 2 becomes the rest size. The states multiply it:
    // 2 * 1.1 = 2.2 for hover and 2 * 1.05 = 2.1 for pressed.
    button->transform().SetLocalScale(glm::vec3(2.0f));
    auto* scale = button->AddComponent<UGUIButtonScale>();
    MouseTo(kAt);
    Settle();
    EXPECT_NEAR(button->transform().localScale().x, 2.2f, 1e-4f) << "hovered: rest times 1.1";
    MouseButton(true);
    // A few frames into the press the size must lie between 2.2 and 2.1; a blend that restarted
    // from the rest size 2 would fall below that range.
    Frames(3);
    const float midway = button->transform().localScale().x;
    EXPECT_LT(midway, 2.2f) << "it blends from where it was";
    EXPECT_GT(midway, 2.1f);
    Settle();
    EXPECT_NEAR(button->transform().localScale().x, 2.1f, 1e-4f) << "pressed: rest times 1.05";
    MouseButton(false);
    Settle();
    EXPECT_NEAR(button->transform().localScale().x, 2.0f, 1e-4f) << "released: rest, not the hover size";
    // No target was given, so the component has taken the button's own transform.
    EXPECT_EQ(scale->tweenTarget.get(), &button->transform());
}

TEST_F(ButtonsTest, ColorTintsPerStateAndBlendsBetweenThem) {
    auto* color = button->AddComponent<UGUIButtonColor>();
    color->tweenTarget = engine::Ref<engine::GameObject>(button);
    // Read before any frame has run, so it is the colour from before the first tint.
    const Color rest = image->color();
    MouseTo(kAt);
    Frames(2);
    EXPECT_FALSE(Near(image->color(), color->hover)) << "on its way";
    Settle();
    EXPECT_TRUE(Near(image->color(), color->hover));
    MouseButton(true);
    Settle();
    EXPECT_EQ(color->state(), UGUIButtonColor::State::Pressed);
    EXPECT_TRUE(Near(image->color(), color->pressed));
    MouseButton(false);
    Settle();
    // The pointer is still over the button, yet a release leads to the rest colour and not to the
    // hover colour.
    EXPECT_TRUE(Near(image->color(), rest));
    MouseTo({100, 100});
    // Set directly, since no pointer event leads to the disabled state; the mouse has moved off
    // first so that hover does not interfere.
    color->SetStateProperty(UGUIButtonColor::State::Disabled);
    Settle();
    EXPECT_TRUE(Near(image->color(), color->disabledColor));
}

TEST_F(ButtonsTest, ANewDefaultShowsAtOnceAndSwitchingOffSnapsToIt) {
    auto* color = button->AddComponent<UGUIButtonColor>();
    color->tweenTarget = engine::Ref<engine::GameObject>(button);
    // Gives the component a frame to start and take its own default before the test replaces it.
    Frame();
    color->SetDefaultColor({1, 0, 0, 1});
    Settle();
    EXPECT_TRUE(Near(image->color(), {1, 0, 0, 1})) << "written while Normal, it tweens there";

    MouseTo(kAt);
    Frames(3);  // half-way to the hover colour
    color->SetEnabled(false);
    // Compared with no frame in between, so the snap must happen inside SetEnabled. The blend is
    // switched off too, or its next step would overwrite the default colour.
    EXPECT_TRUE(Near(image->color(), {1, 0, 0, 1}));
    EXPECT_FALSE(button->GetComponent<UGUITweenColor>()->enabled());
    Settle();
    EXPECT_TRUE(Near(image->color(), {1, 0, 0, 1}));
}

// The bare object has nothing that takes a colour. The component drops such a target when it
// starts and adds no tween to it, so later hovering has no effect.
TEST_F(ButtonsTest, AColorButtonWhoseTargetCannotBeTintedStaysInert) {
    engine::GameObject* bare = Node("Bare", {100, 100}, {10, 10});
    auto* color = button->AddComponent<UGUIButtonColor>();
    color->tweenTarget = engine::Ref<engine::GameObject>(bare);
    MouseTo(kAt);
    Settle();
    EXPECT_FALSE(color->tweenTarget);
    EXPECT_EQ(bare->GetComponent<UGUITweenColor>(), nullptr);
}

TEST_F(ButtonsTest, OffsetMovesFromTheRestPositionItsTweenUses) {
    auto* offset = button->AddComponent<UGUIButtonOffset>();
    offset->hover = {0, 10, 0};
    // The offset acts on the anchored position, so that is what is compared, exactly and after
    // each blend has ended.
    engine::RectTransform* rect = button->rectTransform();
    const glm::vec2 rest = rect->anchoredPosition();
    MouseTo(kAt);
    Settle();
    EXPECT_EQ(rect->anchoredPosition(), rest + glm::vec2(0, 10));
    MouseButton(true);
    Settle();
    // State offsets are counted from rest and not from each other: pressing from the hover place
    // gives rest + (2, -2), not rest + (2, 8).
    EXPECT_EQ(rect->anchoredPosition(), rest + glm::vec2(2, -2));
    MouseButton(false);
    MouseTo({100, 100});
    Settle();
    EXPECT_EQ(rect->anchoredPosition(), rest);

    // Pressed while switched off, the press still counts for a drag over it later.
    offset->SetEnabled(false);
    offset->OnPress(true);
    offset->SetEnabled(true);
    // Dragging back over a held button leads to the hover offset (0, 10), not to the pressed one.
    offset->OnDragOver();
    Settle();
    EXPECT_EQ(rect->anchoredPosition(), rest + glm::vec2(0, 10));
}

// Uses a finger, which leaves no hover behind when it lifts, so the button turns back to 0 and not
// to a hover angle.
TEST_F(ButtonsTest, RotationTurnsByThePressedAngles) {
    auto* rotation = button->AddComponent<UGUIButtonRotation>();
    rotation->pressed = {0, 0, 30};
    Frame([](engine::PointerTracker& p) { p.FingerDown(0, kAt); });
    Settle();
    EXPECT_NEAR(button->transform().localEulerAngles().z, 30.0f, 0.01f);
    Frame([](engine::PointerTracker& p) { p.FingerUp(0, kAt); });
    Settle();
    EXPECT_NEAR(button->transform().localEulerAngles().z, 0.0f, 0.01f);
}

// Records the calls a message button makes.
class Receiver : public engine::Component {
public:
    // Ping takes the sender and Reset takes nothing; both can be called by name, so the sender is
    // passed only to a method that has room for it.
    void Ping(engine::Ref<engine::GameObject> sender) { calls.push_back("Ping from " + sender->name()); }
    void Reset() { calls.push_back("Reset"); }
    std::vector<std::string> calls;
};

// Adds a receiver with one active and one inactive child, so a test can tell apart who was called.
// All three carry the same component and keep their own lists of calls.
class MessageButtonTest : public ButtonsTest {
protected:
    MessageButtonTest() {
        RegisterWidgetTypes();
        // Messages find their methods by name, so the receiver type must be registered before a
        // tap sends one.
        engine::TypeRegistry::Instance()
            .Register<Receiver>("MessageReceiver")
            .Base<engine::Component>()
            .Method("Ping", &Receiver::Ping)
            .Method("Reset", &Receiver::Reset);
        receiverObject = Node("Receiver", {100, 100}, {10, 10});
        receiver = receiverObject->AddComponent<Receiver>();
        child = Node("Child", {0, 0}, {10, 10}, receiverObject)->AddComponent<Receiver>();
        hidden = Node("Hidden", {0, 0}, {10, 10}, receiverObject)->AddComponent<Receiver>();
        // Only this child is inactive, so it shows whether a call to the children skips objects
        // that are switched off.
        hidden->gameObject().SetActive(false);
        message = button->AddComponent<UGUIButtonMessage>();
        message->target = engine::Ref<engine::GameObject>(receiverObject);
    }
    engine::GameObject* receiverObject = nullptr;
    Receiver* receiver = nullptr;
    Receiver* child = nullptr;
    Receiver* hidden = nullptr;
    UGUIButtonMessage* message = nullptr;
};

TEST_F(MessageButtonTest, ACallGoesToTheTargetAndWithChildrenToItsActiveDescendants) {
    message->functionName = "Ping";
    Tap(0, kAt);
    // The sender is the button's object and not the target, so its name appears in the text.
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Ping from Button"});
    EXPECT_TRUE(child->calls.empty());

    message->includeChildren = true;
    message->functionName = "Reset";
    Tap(0, kAt);
    EXPECT_EQ(receiver->calls.back(), "Reset");
    EXPECT_EQ(child->calls, std::vector<std::string>{"Reset"});
    EXPECT_TRUE(hidden->calls.empty());
}

TEST_F(MessageButtonTest, TriggersPickTheEventAndAnEmptyNameSendsNothing) {
    message->functionName = "Reset";
    message->trigger = UGUIButtonMessage::Trigger::OnRelease;
    // The press alone must send nothing. Press and release come in separate frames, so the call
    // can be tied to the release.
    Frame([](engine::PointerTracker& p) { p.FingerDown(0, kAt); });
    EXPECT_TRUE(receiver->calls.empty());
    Frame([](engine::PointerTracker& p) { p.FingerUp(0, kAt); });
    EXPECT_EQ(receiver->calls.size(), 1u);

    // The count of 1 from the release must stay through both taps: an empty name sends nothing,
    // and an unknown name finds no method.
    message->functionName.clear();
    message->trigger = UGUIButtonMessage::Trigger::OnClick;
    Tap(0, kAt);
    EXPECT_EQ(receiver->calls.size(), 1u);

    message->functionName = "NoSuchOperation";
    Tap(0, kAt);
    EXPECT_EQ(receiver->calls.size(), 1u) << "no receiver is not an error";
}

// The click sets the target to the value of state and does not flip it. The first tap switches the
// panel on, as state is true by default; the second switches it off because the test has changed
// state.
TEST_F(ButtonsTest, ActivateSwitchesItsTargetOnClick) {
    engine::GameObject* panel = Node("Panel", {100, 100}, {10, 10});
    panel->SetActive(false);
    auto* activate = button->AddComponent<UGUIButtonActivate>();
    activate->target = engine::Ref<engine::GameObject>(panel);
    Tap(0, kAt);
    EXPECT_TRUE(panel->activeSelf());
    activate->state = false;
    Tap(0, kAt);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace quell
