/*
 * Checks the tweens on the properties they write: poses, sizes, colours, camera, audio and plain
 * values. Most tests take a tween from Begin or add it by hand, then call Sample with a chosen
 * factor, so no frames pass and the result can be worked out on paper; the delay test runs the
 * clock instead. Two tables put many kinds through the same steps, one for a Begin without
 * duration and one for a curve that overshoots. Where Begin is given no start value it reads the
 * present one, so the state set before it matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/support/CapturedLog.h"
#include "tests/ui/tween/TweenTestScene.h"
#include "ui/tween/UGUITweenAlpha.h"
#include "ui/tween/UGUITweenColor.h"
#include "ui/tween/UGUITweenFOV.h"
#include "ui/tween/UGUITweenFillAmount.h"
#include "ui/tween/UGUITweenHeight.h"
#include "ui/tween/UGUITweenOrthoSize.h"
#include "ui/tween/UGUITweenPosition.h"
#include "ui/tween/UGUITweenRotation.h"
#include "ui/tween/UGUITweenScale.h"
#include "ui/tween/UGUITweenTransform.h"
#include "ui/tween/UGUITweenValue.h"
#include "ui/tween/UGUITweenVolume.h"
#include "ui/tween/UGUITweenWidth.h"
#include "ui/tween/UGUITweenX.h"
#include "ui/tween/UGUITweenY.h"

namespace quell::testing {
namespace {

class UGUITweenFamilyTest : public TweenScene {};

void ExpectVec3(glm::vec3 actual, glm::vec3 expected, const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(UGUITweenFamilyTest, PositionMovesARectsAnchoredPositionEvenInWorldSpace) {
    engine::GameObject* parent = Node("Parent", true);
    parent->transform().SetLocalPosition({500.0f, 0.0f, 0.0f});
    engine::GameObject* go = scene().CreateObject("Moved", parent, true);
    // The last argument asks for world space, but a rect is still moved by its anchored position:
    // halfway from 0 to (100, 40) is (50, 20), and the parent's 500 plays no part.
    UGUITweenPosition* tween = UGUITweenPosition::Begin(go, 1.0f, {100.0f, 40.0f, 0.0f}, true);
    ASSERT_NE(tween, nullptr);
    tween->Sample(0.5f, false);
    EXPECT_EQ(go->rectTransform()->anchoredPosition3D(), glm::vec3(50.0f, 20.0f, 0.0f));

    engine::GameObject* plain = scene().CreateObject("Plain", parent);
    // A plain transform does honour world space: it runs from 500 to 600 in the world, and under a
    // parent at 500 the end becomes a local x of 100.
    UGUITweenPosition* world = UGUITweenPosition::Begin(plain, 1.0f, {600.0f, 0.0f, 0.0f}, true);
    ExpectVec3(world->from, {500.0f, 0.0f, 0.0f}, "starts from the world position");
    world->Sample(1.0f, false);
    ExpectVec3(plain->transform().localPosition(), {100.0f, 0.0f, 0.0f});
}

TEST_F(UGUITweenFamilyTest, PositionShowsItsStartInTheFirstFrameOnlyWithoutDelay) {
    // A frame is 0.25 s, so a delay of 0.75 s covers three of them. After one frame the delayed
    // object still stands at 7, and after four both rounds show the start.
    for (const float delay : {0.0f, 0.75f}) {
        engine::GameObject* go = Node("Moved", true);
        go->rectTransform()->SetAnchoredPosition({7.0f, 7.0f});
        auto* tween = go->AddComponent<UGUITweenPosition>();
        tween->from = {-100.0f, 0.0f, 0.0f};
        tween->to = {100.0f, 0.0f, 0.0f};
        tween->duration = 4.0f;
        tween->delay = delay;
        tween->animationCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);  // samples write `from`
        Frames(1);
        const glm::vec2 expected = delay == 0.0f ? glm::vec2(-100.0f, 0.0f) : glm::vec2(7.0f, 7.0f);
        EXPECT_EQ(go->rectTransform()->anchoredPosition(), expected) << "delay " << delay;
        Frames(3);
        EXPECT_EQ(go->rectTransform()->anchoredPosition(), glm::vec2(-100.0f, 0.0f)) << "delay " << delay;
        engine::DestroyImmediate(go);
    }
}

TEST_F(UGUITweenFamilyTest, WholeNumberMembersRoundHalvesToEven) {
    engine::GameObject* go = Node("Widget", true);
    auto* width = go->AddComponent<UGUITweenWidth>();
    auto* height = go->AddComponent<UGUITweenHeight>();
    auto* x = go->AddComponent<UGUITweenX>();
    width->from = height->from = 100;
    width->to = height->to = 101;
    x->from = 0.0f;
    x->to = 5.0f;
    // x runs from 0 to 5, so 0.5 gives 2.5 and rounds to 2, 0.3 gives 1.5 and rounds to 2, and 0.9
    // gives 4.5 and rounds to 4: halves go to the even neighbour, up or down. The size runs from
    // 100 to 101, so 0.5 stays at 100, while 0.75 is past the half and gives 101.
    const struct {
        float factor;
        int size;
        float x;
    } cases[] = {{0.5f, 100, 2.0f}, {0.75f, 101, 4.0f}, {0.3f, 100, 2.0f}, {0.9f, 101, 4.0f}};
    for (const auto& c : cases) {
        width->Sample(c.factor, false);
        height->Sample(c.factor, false);
        x->Sample(c.factor, false);
        EXPECT_EQ(go->rectTransform()->sizeDelta(), glm::vec2(c.size, c.size)) << c.factor;
        EXPECT_EQ(go->rectTransform()->anchoredPosition().x, c.x) << c.factor;
    }
}

TEST_F(UGUITweenFamilyTest, WholeNumberReadsTruncateTowardZeroButXReadsAsItIs) {
    engine::GameObject* go = Node("Widget", true);
    // Negative values tell truncation from rounding down: -3.7 reads as -3 rather than -4, and
    // -2.5 as -2 rather than -3.
    go->rectTransform()->SetAnchoredPosition({-3.7f, -3.7f});
    go->rectTransform()->SetSizeDelta({10.9f, -2.5f});
    EXPECT_EQ(go->AddComponent<UGUITweenY>()->value(), -3.0f);
    EXPECT_EQ(go->AddComponent<UGUITweenX>()->value(), -3.7f);
    EXPECT_EQ(go->AddComponent<UGUITweenWidth>()->value(), 10);
    EXPECT_EQ(go->AddComponent<UGUITweenHeight>()->value(), -2);
}

// Each member's Begin without a duration: the end value at once, the finish callbacks, disabled.
TEST_F(UGUITweenFamilyTest, BeginWithoutDurationEndsAtOnceAndRunsTheFinishCallbacks) {
    struct Case {
        const char* name;
        std::function<UGUITweener*(engine::GameObject*)> prepare;  // the member, as Begin will find it
        std::function<UGUITweener*(engine::GameObject*)> begin;
        // Reads the component that the tween writes to, not the tween, so it proves that the value
        // arrived.
        std::function<bool(engine::GameObject*)> atEnd;
    };
    // go has a deduced type inside these lambdas, so member templates such as AddComponent need
    // the word template in front to be parsed as such.
    const std::vector<Case> cases = {
        {"position", [](auto* go) { return go->template AddComponent<UGUITweenPosition>(); },
         [](auto* go) {
             return UGUITweenPosition::Begin(go, 0.0f, {1.0f, 2.0f, 3.0f});
         },
         [](auto* go) { return go->rectTransform()->anchoredPosition3D() == glm::vec3(1.0f, 2.0f, 3.0f); }},
        {"scale", [](auto* go) { return go->template AddComponent<UGUITweenScale>(); },
         [](auto* go) { return UGUITweenScale::Begin(go, 0.0f, glm::vec3(2.0f)); },
         [](auto* go) { return go->transform().localScale() == glm::vec3(2.0f); }},
        {"alpha", [](auto* go) { return go->template AddComponent<UGUITweenAlpha>(); },
         [](auto* go) { return UGUITweenAlpha::Begin(go, 0.0f, 0.25f); },
         [](auto* go) { return go->template GetComponent<engine::CanvasGroup>()->alpha() == 0.25f; }},
        {"colour", [](auto* go) { return go->template AddComponent<UGUITweenColor>(); },
         [](auto* go) { return UGUITweenColor::Begin(go, 0.0f, engine::Color(1, 0, 0, 1)); },
         [](auto* go) {
             return go->template GetComponent<engine::Image>()->color() == engine::Color(1, 0, 0, 1);
         }},
        {"width", [](auto* go) { return go->template AddComponent<UGUITweenWidth>(); },
         [](auto* go) { return UGUITweenWidth::Begin(go->rectTransform(), 0.0f, 33); },
         [](auto* go) { return go->rectTransform()->sizeDelta().x == 33.0f; }},
        {"y", [](auto* go) { return go->template AddComponent<UGUITweenY>(); },
         [](auto* go) { return UGUITweenY::Begin(go->rectTransform(), 0.0f, -12); },
         [](auto* go) { return go->rectTransform()->anchoredPosition().y == -12.0f; }},
        {"fill", [](auto* go) { return go->template AddComponent<UGUITweenFillAmount>(); },
         [](auto* go) {
             return UGUITweenFillAmount::Begin(go->template GetComponent<engine::Image>(), 0.0f, 0.5f);
         },
         [](auto* go) { return go->template GetComponent<engine::Image>()->fillAmount() == 0.5f; }},
        {"rotation", [](auto* go) { return go->template AddComponent<UGUITweenRotation>(); },
         [](auto* go) {
             return UGUITweenRotation::Begin(go, 0.0f, glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, 90.0f))));
         },
         [](auto* go) { return std::abs(go->transform().localEulerAngles().z - 90.0f) < 1e-3f; }},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = Node(c.name, true);
        // The colour and fill cases need an Image in place before their tween. The CanvasGroup
        // read by the alpha case is not added here, as that tween brings its own.
        go->AddComponent<engine::Image>();
        UGUITweener* member = c.prepare(go);
        int finished = 0;
        // The callback is attached before Begin, so it can only run if Begin reuses the component
        // it finds; the pointer comparison below checks the same directly. With no duration all of
        // it happens inside the call, without a frame.
        member->AddOnFinished([&] { ++finished; });
        UGUITweener* began = c.begin(go);
        EXPECT_EQ(began, member) << c.name;
        EXPECT_TRUE(c.atEnd(go)) << c.name;
        EXPECT_EQ(finished, 1) << c.name;
        EXPECT_FALSE(member->enabled()) << c.name;
    }
}

// Adds a tween with both ends given outright, so unlike Begin it takes nothing from the object's
// present state. Both arguments share the type V and must match exactly: 0 and 10 work for the
// whole numbers of the width, while 0.0f and 10 would not compile.
template <class T, class V>
UGUITweener* Between(engine::GameObject* go, V from, V to) {
    T* tween = go->AddComponent<T>();
    tween->from = from;
    tween->to = to;
    return tween;
}

// Only alpha, colour and rotation angle by angle hold the factor to [0, 1]; the rest follow a
// curve past `to`.
TEST_F(UGUITweenFamilyTest, AnOvershootingCurveCarriesOnlyTheUnclampedMembersPastTheirEnd) {
    using glm::vec3;
    struct Case {
        const char* name;
        std::function<UGUITweener*(engine::GameObject*)> add;
        std::function<float(engine::GameObject*)> read;
        // The value expected at a factor of 1.5: the end itself for a tween that holds the factor,
        // half the span beyond it for the others.
        float atOneAndAHalf;
    };
    const auto anchoredX = [](engine::GameObject* go) { return go->rectTransform()->anchoredPosition().x; };
    const auto width = [](engine::GameObject* go) { return go->rectTransform()->sizeDelta().x; };
    // The ends of 0.4 keep the overshoot at 0.6, inside 0 to 1. For alpha and colour that shows it
    // is the factor that is held, since a limit on the result would let 0.6 through; for fill and
    // volume it keeps such a limit from hiding the overshoot.
    const std::vector<Case> cases = {
        {"alpha", [](auto* go) { return Between<UGUITweenAlpha>(go, 0.0f, 0.4f); },
         [](auto* go) { return go->template GetComponent<engine::CanvasGroup>()->alpha(); }, 0.4f},
        {"colour",
         [](auto* go) {
             return Between<UGUITweenColor>(go, engine::Color(0, 0, 0), engine::Color(0.4f, 0, 0));
         },
         [](auto* go) { return go->template GetComponent<engine::Image>()->color().r; }, 0.4f},
        {"rotation", [](auto* go) { return Between<UGUITweenRotation>(go, vec3(0.0f), vec3(0, 0, 40)); },
         [](auto* go) { return go->transform().localEulerAngles().z; }, 40.0f},
        {"position", [](auto* go) { return Between<UGUITweenPosition>(go, vec3(0.0f), vec3(10, 0, 0)); },
         anchoredX, 15.0f},
        {"scale", [](auto* go) { return Between<UGUITweenScale>(go, vec3(0.0f), vec3(10.0f)); },
         [](auto* go) { return go->transform().localScale().x; }, 15.0f},
        {"x", [](auto* go) { return Between<UGUITweenX>(go, 0.0f, 10.0f); }, anchoredX, 15.0f},
        {"width", [](auto* go) { return Between<UGUITweenWidth>(go, 0, 10); }, width, 15.0f},
        {"fill", [](auto* go) { return Between<UGUITweenFillAmount>(go, 0.0f, 0.4f); },
         [](auto* go) { return go->template GetComponent<engine::Image>()->fillAmount(); }, 0.6f},
        {"fov", [](auto* go) { return Between<UGUITweenFOV>(go, 0.0f, 10.0f); },
         [](auto* go) { return go->template GetComponent<engine::Camera>()->fieldOfView; }, 15.0f},
        {"volume", [](auto* go) { return Between<UGUITweenVolume>(go, 0.0f, 0.4f); },
         [](auto* go) { return go->template GetComponent<engine::AudioSource>()->volume(); }, 0.6f},
        {"value", [](auto* go) { return Between<UGUITweenValue>(go, 0.0f, 10.0f); },
         [](auto* go) { return go->template GetComponent<UGUITweenValue>()->value(); }, 15.0f},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = Node(c.name, true);
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Camera>();
        go->AddComponent<engine::AudioSource>();
        UGUITweener* tween = c.add(go);
        // The curve climbs from 0 to 2 over the unit interval, so a sample at 0.75 reaches the
        // tween as 1.5.
        tween->animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
        tween->Sample(0.75f, false);
        EXPECT_NEAR(c.read(go), c.atOneAndAHalf, 1e-4f) << c.name;
    }
}

TEST_F(UGUITweenFamilyTest, AlphaAddsACanvasGroupAndClampsItsFactor) {
    engine::GameObject* go = Node("Faded", true);
    UGUITweenAlpha* tween = UGUITweenAlpha::Begin(go, 1.0f, 0.0f);
    auto* group = go->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    tween->animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    tween->Sample(0.75f, false);
    EXPECT_EQ(group->alpha(), 0.0f) << "an overshooting curve stops at `to`";
}

TEST_F(UGUITweenFamilyTest, ColourTintsAChildGraphicWhenTheObjectHasNoneAndReadsBlackWithoutAny) {
    engine::GameObject* go = Node("Panel", true);
    engine::GameObject* child = scene().CreateObject("Label", go, true);
    auto* image = child->AddComponent<engine::Image>();
    UGUITweenColor* tween = UGUITweenColor::Begin(go, 1.0f, engine::Color(0, 0, 1, 1));
    // White is the child image's own colour, so Begin found the child both to read and, below, to
    // write. Halfway to blue, red and green drop to 0.5 while blue stays at 1.
    EXPECT_EQ(tween->from, engine::Color::White());
    tween->Sample(0.5f, false);
    EXPECT_EQ(image->color(), engine::Color(0.5f, 0.5f, 1.0f, 1.0f));

    auto* bare = Node("Bare")->AddComponent<UGUITweenColor>();
    EXPECT_EQ(bare->value(), engine::Color::Black());
    bare->Sample(1.0f, true);  // nothing to write, nothing to fail
}

TEST_F(UGUITweenFamilyTest, RotationTurnsAngleByAngleOrAlongTheShortestArc) {
    engine::GameObject* go = Node();
    auto* tween = go->AddComponent<UGUITweenRotation>();
    tween->from = {0.0f, 0.0f, 0.0f};
    tween->to = {0.0f, 0.0f, 270.0f};
    tween->Sample(0.5f, false);
    EXPECT_NEAR(glm::angle(go->transform().localRotation()), glm::radians(135.0f), 1e-4f);
    tween->quaternionLerp = true;
    // The same end taken as a quaternion is -90 degrees away, so halfway is a turn of 45;
    // glm::angle gives its size without the direction.
    tween->Sample(0.5f, false);
    EXPECT_NEAR(glm::angle(go->transform().localRotation()), glm::radians(45.0f), 1e-4f)
        << "270 is -90 the short way";
}

TEST_F(UGUITweenFamilyTest, CamerasZoomByFieldOfViewAndOrthographicSize) {
    engine::GameObject* go = Node("Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    camera->orthographicSize = 5.0f;
    // Both tweens sit on one camera and write different fields, each starting from what the camera
    // held: 60 to 30 gives 45 halfway, and 5 to 10 gives 7.5.
    UGUITweenFOV* fov = UGUITweenFOV::Begin(go, 1.0f, 30.0f);
    UGUITweenOrthoSize* ortho = UGUITweenOrthoSize::Begin(go, 1.0f, 10.0f);
    fov->Sample(0.5f, false);
    ortho->Sample(0.5f, false);
    EXPECT_EQ(camera->fieldOfView, 45.0f);
    EXPECT_EQ(camera->orthographicSize, 7.5f);
}

TEST_F(UGUITweenFamilyTest, TransformCarriesTheObjectFromItsFirstPoseAndCanAdoptIt) {
    engine::GameObject* target = Node("Target");
    target->transform().SetPosition({10.0f, 0.0f, 0.0f});
    target->transform().SetLocalScale(glm::vec3(3.0f));
    engine::GameObject* go = Node("Carried");
    go->transform().SetPosition({2.0f, 0.0f, 0.0f});
    UGUITweenTransform* tween = UGUITweenTransform::Begin(go, 1.0f, &target->transform());
    tween->parentWhenFinished = true;
    tween->Sample(0.5f, false);
    ExpectVec3(go->transform().position(), {6.0f, 0.0f, 0.0f});
    ExpectVec3(go->transform().localScale(), glm::vec3(2.0f));
    // The start pose is not read again between samples: 2 + 0.75 * 8 = 8, whereas starting from
    // the present 6 would give 9.
    tween->Sample(0.75f, false);
    ExpectVec3(go->transform().position(), {8.0f, 0.0f, 0.0f}, "still from the first pose");
    // The finishing sample hands the object to the target; its world position must stay at 10,
    // although the new parent is itself placed at 10 and scaled by 3.
    tween->Sample(1.0f, true);
    EXPECT_EQ(go->parent(), target);
    ExpectVec3(go->transform().position(), {10.0f, 0.0f, 0.0f});
}

TEST_F(UGUITweenFamilyTest, ValueHandsEachSampleToEveryHandlerAndEndsOnceWithoutDuration) {
    engine::GameObject* go = Node();
    std::vector<float> first, second;
    UGUITweenValue::Begin(go, 1.0f, 10.0f, 20.0f, [&](float v) { first.push_back(v); });
    // The second Begin finds the component of the first on the same object and adds its handler to
    // it, so one sample reaches both lists. With a duration Begin itself reports nothing, or the
    // lists would hold more than the 15.
    UGUITweenValue* tween =
        UGUITweenValue::Begin(go, 1.0f, 10.0f, 20.0f, [&](float v) { second.push_back(v); });
    tween->Sample(0.5f, false);
    EXPECT_EQ(first, (std::vector{15.0f}));
    EXPECT_EQ(second, (std::vector{15.0f}));

    std::vector<float> seen;
    UGUITweenValue* instant =
        UGUITweenValue::Begin(Node(), 0.0f, 0.0f, 40.0f, [&](float v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector{40.0f})) << "the end value once, no extra call";
    EXPECT_EQ(instant->value(), 40.0f);
}

TEST_F(UGUITweenFamilyTest, VolumeSwitchesTheSourceOffOnceSilentAndComplainsWithoutOne) {
    engine::GameObject* go = Node("Music");
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetVolume(0.5f);
    UGUITweenVolume* tween = UGUITweenVolume::Begin(go, 1.0f, 0.0f);
    EXPECT_EQ(tween->from, 0.5f);
    // The volume falls from 0.5 to 0, so 0.97 leaves 0.015, still counted as sound, and 0.99
    // leaves 0.005, counted as silence. The last entry goes back to 0.5 to check that the source
    // is switched on again.
    const struct {
        float factor;
        bool enabled;
    } cases[] = {{0.5f, true}, {0.97f, true}, {0.99f, false}, {1.0f, false}, {0.0f, true}};
    for (const auto& c : cases) {
        tween->Sample(c.factor, false);
        EXPECT_EQ(source->enabled(), c.enabled) << c.factor;
    }

    // Captured from here on, so messages from the tween above do not count. Without a source Begin
    // still returns a tween, but disabled, and sampling it must do nothing rather than fail.
    CapturedLog log;
    UGUITweenVolume* lonely = UGUITweenVolume::Begin(Node("Silent"), 1.0f, 1.0f);
    ASSERT_NE(lonely, nullptr);
    EXPECT_FALSE(lonely->enabled());
    EXPECT_GE(log.Count(engine::LogLevel::Error, "TweenVolume needs an AudioSource to work with"), 1);
    lonely->Sample(1.0f, true);
    EXPECT_EQ(lonely->value(), 0.0f);
}

TEST_F(UGUITweenFamilyTest, StartAndEndCopyThePresentValue) {
    engine::GameObject* go = Node();
    go->transform().SetLocalScale(glm::vec3(4.0f));
    auto* tween = go->AddComponent<UGUITweenScale>();
    tween->SetStartToCurrentValue();
    go->transform().SetLocalScale(glm::vec3(6.0f));
    tween->SetEndToCurrentValue();
    EXPECT_EQ(tween->fromValue(), engine::Value(glm::vec3(4.0f)));
    EXPECT_EQ(tween->toValue(), engine::Value(glm::vec3(6.0f)));

    CapturedLog log;
    // The ends of this tween are vectors, so a single float is refused with one log line and the
    // start of 4 stays as it was.
    tween->SetFromValue(engine::Value(1.5f));
    EXPECT_EQ(tween->from, glm::vec3(4.0f)) << "a value of the wrong kind is refused";
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace quell::testing
