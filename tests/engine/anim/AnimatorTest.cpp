/*
 * Exercises the state machine that picks and blends clips: controllers are parsed from JSON or
 * loaded by path, parameters and exit times decide on transitions, and the active states are
 * sampled into the scene. A test usually installs a controller, sets parameters, advances by
 * frames or by a manual Update, then reads the state info together with the animated property. The
 * order matters, since parameters belong to the installed controller and are weighed when the
 * animator is next advanced. Reading both sides shows that the reported state and the visible pose
 * agree.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateParser.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace engine {
namespace {

using anim_testing::SceneFixture;
using quell::testing::CapturedLog;

// Parses a controller that is expected to be valid. On an error the test is marked as failed but
// goes on with null.
std::shared_ptr<const AnimatorController> Controller(std::string_view json) {
    Result<std::shared_ptr<const AnimatorController>> r = ParseAnimatorController(json, "test");
    EXPECT_TRUE(r) << r.error().message;
    return std::move(r).value_or(nullptr);
}

// A clip that holds the group's alpha at `value` for `length` seconds.
std::string Hold(float value, float length = 1.0f, bool loop = false) {
    // Doubled braces come out as single ones in the JSON. The length has to be written out,
    // because the only key sits at time 0 and the default length, the last key's time, would be 0.
    return fmt::format(
        R"({{"length": {}, "loop": {}, "tracks": [{{"target": ":CanvasGroup.alpha", "keys": [[0, {}]]}}]}})",
        length, loop, value);
}

// The group's alpha from 0 to 1 over one second.
constexpr const char* kRamp = R"({"tracks": [{"target": ":CanvasGroup.alpha", "keys": [[0, 0], [1, 1]]}]})";

TEST(AnimatorControllerFile, MalformedControllersSayWhereTheyWentWrong) {
    // An unfinished piece of JSON with two states and an open transition list. The cases below
    // append a transition and the closing brackets, and the outer brace is left out so that a
    // parameter list can be put in front.
    const char* one = R"("layers": [{"states": [{"name": "A"}, {"name": "B"}], "transitions": [)";
    // Pairs of a document and a fragment its error must contain. Most cases break a single rule in
    // an otherwise complete controller, so the fragment points at that rule, often with the
    // indices of the layer, state or transition.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"[]", "expected an object"},
        {"{}", "\"layers\" is missing"},
        {R"({"layers": []})", "layers: expected a non-empty array"},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})",
         "layers[0].states[1].name: a second state"},
        {R"({"layers": [{"states": [{"name": "AnyState"}]}]})", "cannot name a state"},
        {R"({"layers": [{"states": [{"name": "A", "clip": "Test/Anim/Missing"}]}]})",
         "states[0].clip: no usable clip \"Test/Anim/Missing\""},
        {R"({"layers": [{"states": [{"name": "A", "clip": {"tracks": 3}}]}]})", "states[0].clip: tracks"},
        {R"({"layers": [{"defaultState": "Z", "states": [{"name": "A"}]}]})", "defaultState: no state \"Z\""},
        {R"({"parameters": [{"name": "p", "type": "string"}], "layers": [{"states": [{"name": "A"}]}]})",
         "parameters[0].type"},
        {R"({"parameters": [{"name": "p", "type": "trigger", "default": true}], "layers": [{"states": [{"name": "A"}]}]})",
         "a trigger has no default"},
        {R"({"parameters": [{"name": "p", "type": "int"}, {"name": "p", "type": "bool"}], "layers": [{"states": [{"name": "A"}]}]})",
         "a second parameter \"p\""},
        {std::string("{") + one + R"({"from": "A", "to": "C", "exitTime": 1}]}]})",
         "transitions[0].to: no state \"C\""},
        {std::string("{") + one + R"({"from": "X", "to": "B", "exitTime": 1}]}]})",
         "transitions[0].from: no state"},
        {std::string("{") + one + R"({"from": "A", "to": "B"}]}]})", "needs conditions or an exit time"},
        {std::string("{") + one + R"({"from": "A", "to": "B", "exitTime": -1}]}]})",
         "exitTime: must not be negative"},
        {std::string("{") + one +
             R"({"from": "A", "to": "B", "conditions": [{"parameter": "q", "mode": "if"}]}]}]})",
         "no parameter \"q\""},
        {std::string(R"({"parameters": [{"name": "n", "type": "float"}],)") + one +
             R"({"from": "A", "to": "B", "conditions": [{"parameter": "n", "mode": "equals", "threshold": 1}]}]}]})",
         "\"equals\" does not apply to the float \"n\""},
        {std::string(R"({"parameters": [{"name": "n", "type": "int"}],)") + one +
             R"({"from": "A", "to": "B", "conditions": [{"parameter": "n", "mode": "greater"}]}]}]})",
         "\"greater\" needs a \"threshold\""},
        {std::string("{") + one +
             R"({"from": "A", "to": "B", "exitTime": 1, "canTransitionToSelf": false}]}]})",
         "from AnyState only"},
    };
    for (const auto& [json, where] : cases) {
        Result<std::shared_ptr<const AnimatorController>> r = ParseAnimatorController(json, "bad");
        ASSERT_FALSE(r) << json;
        // Searches for the fragment only, which leaves the rest of the message free to change.
        EXPECT_NE(r.error().message.find(where), std::string::npos)
            << json << "\ngave: " << r.error().message;
    }
}

TEST(AnimatorControllerFile, LoadsWithItsClipsOnce) {
    auto dice = LoadAnimatorController("Test/Anim/Dice");
    ASSERT_TRUE(dice);
    // Pointer equality: both calls must share one loaded controller.
    EXPECT_EQ(dice, LoadAnimatorController("Test/Anim/Dice"));
    ASSERT_EQ(dice->layers().size(), 1u);
    const AnimatorControllerLayer& layer = dice->layers()[0];
    EXPECT_EQ(layer.name, "Base Layer");
    // The default state is stored as a signed index into the layer's states, hence the cast.
    EXPECT_EQ(layer.states[static_cast<std::size_t>(layer.defaultState)].name, "Idle");
    // The state refers to the very clip that the clip loader returns, so controllers and direct
    // users share it.
    EXPECT_EQ(layer.states[1].motion, LoadAnimationClip("Test/Anim/Grow"));
    EXPECT_TRUE(layer.states[2].loop) << "a state loops as its clip does unless told";
    // A state can be looked up by its path, with the layer's name in front, or by the hash of its
    // short name. The result is its index in the layer.
    EXPECT_EQ(layer.FindState("Base Layer.Spin"), 2);
    EXPECT_EQ(layer.FindState(Animator::StringToHash("Shake")), 1);
    EXPECT_EQ(dice->FindParameter("rotate"), 1);

    CapturedLog log(LogLevel::Warning);
    EXPECT_FALSE(LoadAnimatorController("Test/Anim/None"));
    // One unusable clip makes the whole controller fail to load, and the warning names the state
    // that asked for it.
    EXPECT_FALSE(LoadAnimatorController("Test/Anim/BrokenClip"));
    EXPECT_TRUE(log.Contains("Test/Anim/BrokenClip.controller.json: layers[0].states[0].clip"));
}

// Sets up an animator without a controller next to a CanvasGroup on the same object, so clips with
// an empty path reach the group's alpha. Each test installs the controller it needs.
class AnimatorTest : public ::testing::Test, protected SceneFixture {
protected:
    void SetUp() override {
        root = scene.CreateObject("Root", nullptr, true);
        group = root->AddComponent<CanvasGroup>();
        animator = root->AddComponent<Animator>();
    }
    // Names the current state of the first layer by trying that layer's state names against the
    // info, which identifies a state by hashes. It dereferences the controller, so one must be
    // installed first, and "?" means that no name matched.
    std::string State() const {
        AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        for (const auto& s : animator->runtimeAnimatorController()->layers()[0].states)
            if (info.IsName(s.name)) return s.name;
        return "?";
    }

    GameObject* root = nullptr;
    CanvasGroup* group = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndExitTimeLeadsBack) {
    animator->SetControllerPath("Test/Anim/Dice");
    ASSERT_TRUE(animator->runtimeAnimatorController());
    Step(0.125f);
    EXPECT_EQ(State(), "Idle");
    animator->SetTrigger("Shake");
    // A trigger is a flag and not a counter, so setting it twice before a frame still allows just
    // one transition.
    animator->SetTrigger("Shake");
    EXPECT_TRUE(animator->GetBool("Shake"));
    Step(0.125f);
    EXPECT_EQ(State(), "Shake");
    EXPECT_FALSE(animator->GetBool("Shake")) << "taking the transition uses the trigger up";
    // The step that took the transition left the new state at time 0, so two more make 0.25 s,
    // half of the 0.5 s clip.
    Steps(2, 0.125f);
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 1.5f) << "Grow sampled at 0.25 s";
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // 0.375 s of 0.5 s, still short of the exit time. The next step reaches a normalised time of 1
    // and the state is left in that same frame.
    Step(0.125f);
    EXPECT_EQ(State(), "Shake");
    Step(0.125f);
    EXPECT_EQ(State(), "Idle") << "exit time 1 of a 0.5 s clip";
    // A full second in Idle gives a queued trigger ample time to show itself.
    Steps(8, 0.125f);
    EXPECT_EQ(State(), "Idle") << "the second SetTrigger did not queue a second shake";

    animator->SetTrigger("Shake");
    // Taken back before a frame could see it, the trigger has no effect.
    animator->ResetTrigger("Shake");
    Step(0.125f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, ABoolHoldsALoopingStateUntilItIsCleared) {
    animator->SetControllerPath("Test/Anim/Dice");
    animator->SetBool("rotate", true);
    Step(0.125f);
    EXPECT_EQ(State(), "Spin");
    // The state is entered at 0 by the step above, so twelve more steps give 1.5. The info reports
    // the plays without wrapping them, while the clip is sampled at 0.5 of its second loop, which
    // is 45 degrees.
    Steps(12, 0.125f);  // 1.5 s of a 1 s looping clip
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Spin"));
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.5f);
    EXPECT_NEAR(root->transform().localEulerAngles().z, 45.0f, 1e-3f);
    animator->SetBool("rotate", false);
    Step(0.125f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, ConditionsCompareParametersWithTheirThresholds) {
    // One comparison to try: the parameter's type, the condition on it, the value given and
    // whether the transition must follow. The pairs of equal numbers show that "greater" is
    // strict, as 2 is not greater than 2.
    struct Case {
        const char* type;
        const char* mode;
        const char* threshold;  // JSON, or empty for none
        const char* value;      // what the parameter is set to
        bool taken;
    };
    for (const Case& c :
         {Case{"int", "greater", "2", "3", true}, Case{"int", "greater", "2", "2", false},
          Case{"int", "less", "2", "1", true}, Case{"int", "equals", "4", "4", true},
          Case{"int", "equals", "4", "5", false}, Case{"int", "notEqual", "4", "5", true},
          Case{"float", "greater", "0.5", "0.75", true}, Case{"float", "less", "0.5", "0.75", false},
          Case{"bool", "if", "", "true", true}, Case{"bool", "ifNot", "", "true", false},
          Case{"bool", "ifNot", "", "false", true}}) {
        // Leaves the setting out altogether when there is none, as the bool modes take no
        // threshold.
        const std::string threshold = *c.threshold ? fmt::format(R"(, "threshold": {})", c.threshold) : "";
        // Installing a new controller for each case also starts over in "Start" with fresh
        // parameters, so nothing carries over from the case before.
        animator->SetRuntimeAnimatorController(Controller(fmt::format(
            R"({{"parameters": [{{"name": "p", "type": "{}"}}],
                "layers": [{{"states": [{{"name": "Start"}}, {{"name": "End"}}],
                  "transitions": [{{"from": "Start", "to": "End",
                                    "conditions": [{{"parameter": "p", "mode": "{}"{}}}]}}]}}]}})",
            c.type, c.mode, threshold)));
        // The setter has to match the declared type, because a call of another type is refused and
        // the parameter would keep its default.
        const std::string type = c.type;
        if (type == "int") animator->SetInteger("p", std::stoi(c.value));
        if (type == "float") animator->SetFloat("p", std::stof(c.value));
        if (type == "bool") animator->SetBool("p", std::string(c.value) == "true");
        // A zero-length update weighs the conditions without moving time. The transition has no
        // duration, so the new state is current right after it.
        animator->Update(0.0f);
        EXPECT_EQ(State(), c.taken ? "End" : "Start") << c.type << " " << c.mode << " " << c.value;
    }
}

TEST_F(AnimatorTest, ExitTimesBelowOneComeRoundEachLoop) {
    // The first transition needs its condition and the exit time together, and the second depends
    // on time alone.
    animator->SetRuntimeAnimatorController(Controller(fmt::format(
        R"({{"parameters": [{{"name": "leave", "type": "bool"}}],
            "layers": [{{"states": [{{"name": "Loop", "clip": {}}}, {{"name": "Out"}}, {{"name": "Late"}}],
              "transitions": [{{"from": "Loop", "to": "Out", "exitTime": 0.5,
                               "conditions": [{{"parameter": "leave", "mode": "if"}}]}},
                              {{"from": "Out", "to": "Late", "exitTime": 2}}]}}]}})",
        Hold(0.0f, 1.0f, true))));
    // Six steps bring the loop to 0.75, beyond its exit point while the condition still fails.
    Steps(6, 0.125f);  // past 0.5 without leave
    animator->SetBool("leave", true);
    // The condition now holds, but an exit time below 1 counts only when playback passes it, and
    // the next pass is at 1.5.
    Steps(5, 0.125f);  // 1.375
    EXPECT_EQ(State(), "Loop") << "the 0.5 of the first loop has gone by";
    Step(0.125f);  // 1.5
    EXPECT_EQ(State(), "Out");
    // From 1 on an exit time stays met once reached: the 1 s state leaves at 2 plays.
    Steps(15, 0.125f);
    EXPECT_EQ(State(), "Out");
    Step(0.125f);
    EXPECT_EQ(State(), "Late");
}

TEST_F(AnimatorTest, PlayJumpsToAStateByNamePathOrHashAtANormalisedTime) {
    animator->SetControllerPath("Test/Anim/Dice");
    animator->SetBool("rotate", true);  // or Spin would leave at once
    // The arguments are state, layer and normalised start time. The zero update that follows
    // writes the pose, half of a 90 degree turn, without moving on.
    animator->Play("Spin", 0, 0.5f);
    animator->Update(0.0f);
    EXPECT_EQ(State(), "Spin");
    EXPECT_NEAR(root->transform().localEulerAngles().z, 45.0f, 1e-3f);
    // A quarter of the one-second clip takes the state from 0.5 to 0.75.
    Step(0.25f);
    animator->Play("Spin");  // already playing: goes on
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    // Layer -1 leaves the search to the animator. Giving a start time, even for the state already
    // playing, makes it jump there, unlike the call without one.
    animator->Play("Base Layer.Spin", -1, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // The state info follows Play at once, with no update in between.
    animator->Play(Animator::StringToHash("Shake"), 0, 0.5f);
    EXPECT_EQ(State(), "Shake");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // The way effects restart their animators: the current state from its start.
    animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, 0.0f);
    EXPECT_EQ(State(), "Shake");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    CapturedLog log(LogLevel::Warning);
    animator->Play("Nope");
    animator->Play("Nope");
    animator->Play("Spin", 3);
    // The repeated unknown name is logged once and the layer that does not exist adds the second
    // line. Neither request moves the animator off its state.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(log.Contains("no state \"Nope\""));
    EXPECT_EQ(State(), "Shake");
}

TEST_F(AnimatorTest, ADisabledAnimatorMovesOnlyWhenSteppedByHandAndCanGoBackwards) {
    animator->SetRuntimeAnimatorController(Controller(fmt::format(
        R"({{"layers": [{{"states": [{{"name": "Idle"}}, {{"name": "Fade", "clip": {}}}]}}]}})", kRamp)));
    // Disabling keeps scene frames from advancing the animator, but Play and Update still work
    // when called directly.
    animator->SetEnabled(false);
    animator->Play("Fade", 0, 1.0f);
    animator->Update(0.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // A negative delta runs the state backwards: 1 - 0.25 = 0.75 of the one-second ramp.
    animator->Update(-0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    Steps(4, 0.125f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f)
        << "frames leave it alone";
    animator->SetSpeed(2.0f);
    // Speed scales the manual delta too: 0.75 + 2 * -0.25 = 0.25.
    animator->Update(-0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    // The time runs on to 0.25 - 2 = -1.75. It is the sampling that clamps to the clip, while the
    // reported time stays negative.
    animator->Update(-1.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "clamped at the clip's start";
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, StateInfoNamesTheStateAndItsLength) {
    animator->SetRuntimeAnimatorController(Controller(fmt::format(
        R"({{"layers": [{{"name": "Top", "states": [{{"name": "Wait"}}, {{"name": "Slow", "speed": 0.5, "clip": {}}}]}}]}})",
        Hold(1.0f, 2.0f))));
    // The default state can be read straight after the controller is set, before any step.
    AnimatorStateInfo wait = animator->GetCurrentAnimatorStateInfo(0);
    // A state answers to its short name and to the path with its layer in front, which are kept as
    // two separate hashes.
    EXPECT_TRUE(wait.IsName("Wait"));
    EXPECT_TRUE(wait.IsName("Top.Wait"));
    EXPECT_FALSE(wait.IsName("Slow"));
    EXPECT_EQ(wait.shortNameHash, Animator::StringToHash("Wait"));
    EXPECT_EQ(wait.fullPathHash, Animator::StringToHash("Top.Wait"));
    EXPECT_FLOAT_EQ(wait.length, 1.0f) << "a state without a clip lasts one second";
    animator->Play("Slow");
    Step(1.0f / 4.0f);
    AnimatorStateInfo slow = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(slow.length, 2.0f);
    EXPECT_FLOAT_EQ(slow.speed, 0.5f);
    // A step of 0.25 s at half speed plays 0.125 s, and 0.125 / 2 = 0.0625 of the clip.
    EXPECT_FLOAT_EQ(slow.normalizedTime, 0.0625f);
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(1).IsName("Slow")) << "no such layer: empty info";
}

TEST_F(AnimatorTest, ATransitionWithADurationCrossfades) {
    animator->SetRuntimeAnimatorController(Controller(fmt::format(
        R"({{"parameters": [{{"name": "go", "type": "trigger"}}],
            "layers": [{{"states": [{{"name": "A", "clip": {}}}, {{"name": "B", "clip": {}}}],
              "transitions": [{{"from": "A", "to": "B", "duration": 0.5,
                               "conditions": [{{"parameter": "go", "mode": "if"}}]}}]}}]}})",
        Hold(0.0f), Hold(1.0f))));
    animator->SetTrigger("go");
    // The step that takes the transition starts the fade at weight 0, so A's value still shows,
    // and B is reported as the next state until the fade is over.
    Step(0.125f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("B"));
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    Step(0.25f);
    // 0.25 s into a fade of 0.5 s the weights are equal: 0 * 0.5 + 1 * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    Step(0.25f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
    // B has been playing since the fade began, so it becomes current at 0.5 s of its one-second
    // clip and not at its start.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(AnimatorTest, LaterLayersOverrideEarlierOnes) {
    animator->SetRuntimeAnimatorController(Controller(fmt::format(
        R"({{"layers": [{{"states": [{{"name": "Low", "clip": {}}}]}},
                        {{"name": "Top", "states": [{{"name": "High", "clip": {}}}]}}]}})",
        Hold(0.25f), Hold(0.75f))));
    // Both layers write the same alpha in this frame, and the result is the second layer's 0.75,
    // not a mean of 0.5.
    Step(0.125f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    EXPECT_EQ(animator->layerCount(), 2);
    animator->Play("High");  // found on the second layer
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Top.High"));
}

TEST_F(AnimatorTest, ReEnablingStartsOverFromTheDefaults) {
    animator->SetControllerPath("Test/Anim/Dice");
    animator->SetBool("rotate", true);
    Step(0.125f);
    ASSERT_EQ(State(), "Spin");
    // Turning the component off and on drops both the current state and the parameter values. Were
    // the bool kept, the next frame would lead back to "Spin".
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetBool("rotate"));
    // Switching the whole object off and on must end in the default state as well.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, MissingParametersAndControllersAreLoggedOnce) {
    CapturedLog log(LogLevel::Warning);
    animator->SetTrigger("Shake");
    animator->SetTrigger("Shake");
    // Reading a parameter without a controller gives false, and the update does nothing visible.
    // The four calls together log a single line.
    EXPECT_FALSE(animator->GetBool("rotate"));
    animator->Update(0.1f);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("has no controller"));

    animator->SetControllerPath("Test/Anim/Dice");
    animator->SetTrigger("Jump");
    animator->SetTrigger("Jump");
    // "rotate" is a bool here, so the integer write is refused and the read returns 0. The two
    // calls share one warning, which with the one for "Jump" makes three lines in total.
    animator->SetInteger("rotate", 2);
    EXPECT_EQ(animator->GetInteger("rotate"), 0);
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_TRUE(log.Contains("parameter \"Jump\" does not exist"));
    EXPECT_TRUE(log.Contains("parameter \"rotate\" is of another type"));

    // A path that cannot be loaded also removes the controller set before, so the animator does
    // not go on with the old one.
    animator->SetControllerPath("Test/Anim/None");
    EXPECT_FALSE(animator->runtimeAnimatorController());
    EXPECT_TRUE(log.Contains("no usable controller \"Test/Anim/None\""));
}

TEST_F(AnimatorTest, TemplatesCarryTheControllerAndCallsByNameReachIt) {
    auto parsed = ParseTemplate(
        R"({"name": "Die", "components": [{"type": "CanvasGroup"},
            {"type": "Animator", "controller": "Test/Anim/Dice", "speed": 2}]})",
        "Die.prefab.json");
    ASSERT_TRUE(parsed) << parsed.error()[0].ToString();
    // Placed below the fixture's root so that its steps reach the new animator.
    GameObject* die = parsed.value()->Instantiate(*root);
    auto* a = die->GetComponent<Animator>();
    ASSERT_TRUE(a);
    // The path in the template resolves to the shared controller, the same object a direct load
    // returns.
    EXPECT_EQ(a->runtimeAnimatorController(), LoadAnimatorController("Test/Anim/Dice"));
    EXPECT_FLOAT_EQ(a->speed(), 2.0f);
    const Value args[] = {Value("Shake")};
    // Calls the method through the type registry by its name, with arguments packed as values, and
    // so depends on the method being registered. The state change after the step shows that the
    // string arrived as the trigger's name.
    TypeRegistry::Instance().Invoke(*a, "SetTrigger", args);
    Step(0.125f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Shake"));
}

}  // namespace
}  // namespace engine
