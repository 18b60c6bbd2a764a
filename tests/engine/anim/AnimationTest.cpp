/*
 * Drives the clip player frame by frame and reads the outcome from a CanvasGroup's alpha, which
 * the test clip ramps from 0 to 1 in one second, so alpha equals the sampled clip time. Playing,
 * stopping and seeking go through the player and its per-clip states, and the fixture's steps
 * advance them. Steps are 0.125 s, a fraction that floats hold exactly, so the sums land on the
 * expected times without drift. The last test builds the player from a template instead.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateParser.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace engine {
namespace {

using anim_testing::SceneFixture;
using quell::testing::CapturedLog;

// Assembles the clip directly, without JSON. The track's path is left empty so that it targets the
// player's own object, and the length of -1 leaves the clip to take its length from the last key,
// one second.
std::shared_ptr<const AnimationClip> Ramp(bool loop = false) {
    AnimationTrack track;
    track.type = "CanvasGroup";
    track.property = "alpha";
    track.curve = AnimationCurve::Linear(0, 0, 1, 1);
    return std::make_shared<AnimationClip>("Ramp", std::vector<AnimationTrack>{track}, -1.0f, loop);
}

// Puts two copies of the ramp on one player, "In" playing once and "Loop" repeating, neither of
// them set as the default clip.
class AnimationTest : public ::testing::Test, protected SceneFixture {
protected:
    void SetUp() override {
        root = scene.CreateObject("Root", nullptr, true);
        group = root->AddComponent<CanvasGroup>();
        animation = root->AddComponent<Animation>();
        state = animation->AddClip(Ramp(), "In");
        animation->AddClip(Ramp(true), "Loop");
    }

    GameObject* root = nullptr;
    CanvasGroup* group = nullptr;
    Animation* animation = nullptr;
    // State of "In", handed out by AddClip, so tests can seek it and change its speed directly.
    AnimationState* state = nullptr;
};

TEST_F(AnimationTest, AOnceClipPlaysToItsEndThenStopsAndRewinds) {
    EXPECT_FALSE(animation->isPlaying());
    ASSERT_TRUE(animation->Play("In"));
    EXPECT_TRUE(animation->IsPlaying("In"));
    EXPECT_FALSE(animation->IsPlaying("Loop"));
    Steps(4, 0.125f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(state->normalizedTime(), 0.5f);
    // The eighth step reaches 1.0. The end value is written first and the state is stopped and
    // rewound afterwards, so alpha stays 1 while the time is back at 0.
    Steps(4, 0.125f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "the last frame shows before it stops";
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(state->time(), 0.0f);
}

TEST_F(AnimationTest, PlayStopsTheOthersAndKeepsTheTimeOfOneAlreadyPlaying) {
    animation->Play("Loop");
    // Ten steps add up to 1.25 s. The state keeps that unwrapped time, and wrapping happens when
    // the clip is sampled, at 0.25.
    Steps(10, 0.125f);
    AnimationState* loop = animation->GetState("Loop");
    EXPECT_TRUE(loop->enabled());
    EXPECT_FLOAT_EQ(loop->time(), 1.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f) << "wrapped into its second loop";
    // Asking for a clip that is already playing does not restart it, while switching to another
    // one stops and rewinds it.
    animation->Play("Loop");
    EXPECT_FLOAT_EQ(loop->time(), 1.25f);
    animation->Play("In");
    EXPECT_FALSE(loop->enabled());
    EXPECT_FLOAT_EQ(loop->time(), 0.0f);

    CapturedLog log(LogLevel::Warning);
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_FALSE(animation->Play()) << "no default clip";
    // Both refused calls warn, and neither disturbs the clip that is playing.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(animation->IsPlaying("In"));
}

TEST_F(AnimationTest, ADisabledPlayerIsDrivenThroughItsStatesAndSample) {
    animation->SetEnabled(false);
    animation->Play("In");
    // The negative speed would take the time to 0.5 over the four steps below if frames still
    // reached the player, so the unchanged 1.0 proves that they don't.
    state->SetSpeed(-1.0f);
    state->SetTime(state->length());
    animation->Sample();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    Steps(4, 0.125f);
    EXPECT_FLOAT_EQ(state->time(), 1.0f) << "frames leave a disabled player alone";
    state->SetTime(0.25f);
    animation->Sample();
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_TRUE(animation->IsPlaying("In"));
    animation->Stop("In");
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(state->time(), 0.0f);
}

TEST_F(AnimationTest, ReversePlayStopsAtTheStart) {
    animation->Play("In");
    state->SetSpeed(-1.0f);
    state->SetTime(0.5f);
    // 0.5 - 2 * 0.125 = 0.25, and two more steps reach 0, which ends a clip that runs backwards.
    Steps(2, 0.125f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    Steps(2, 0.125f);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(AnimationTest, WrapModesShapeTheSampledTime) {
    struct Case {
        WrapMode mode;
        float time;
        float alpha;
        bool playing;
    };
    for (const Case& c :
         {Case{WrapMode::Loop, 1.25f, 0.25f, true}, Case{WrapMode::PingPong, 1.25f, 0.75f, true},
          Case{WrapMode::ClampForever, 1.25f, 1.0f, true}, Case{WrapMode::Once, 1.25f, 1.0f, false}}) {
        // Rewinds the state left by the previous case, because Play would otherwise keep the time
        // of one still playing.
        animation->Stop();
        state->SetWrapMode(c.mode);
        animation->Play("In");
        // Starts one step short, so the frame itself carries the time to 1.25. There Loop samples
        // 0.25, PingPong is on its way back at 1 - 0.25 = 0.75, and the two clamping modes show
        // the end value, with Once also stopping.
        state->SetTime(c.time - 0.125f);
        Step(0.125f);
        EXPECT_FLOAT_EQ(group->alpha(), c.alpha) << static_cast<int>(c.mode);
        EXPECT_EQ(animation->isPlaying(), c.playing) << static_cast<int>(c.mode);
    }
}

TEST_F(AnimationTest, TemplatesNameClipsByPathAndPlayTheDefaultOnEnable) {
    auto parsed = ParseTemplate(
        R"({"name": "Panel", "children": [{"name": "Icon", "components": [{"type": "Image"}]}],
            "components": [{"type": "Animation", "clips": ["Test/Anim/Fade", "Test/Anim/Grow"],
                            "clip": "Test/Anim/Fade", "wrapMode": "clampForever"}]})",
        "Panel.prefab.json");
    ASSERT_TRUE(parsed) << parsed.error()[0].ToString();
    // Instantiating below the active root puts the panel into the stepped scene, and the default
    // clip starts without a call to Play.
    GameObject* panel = parsed.value()->Instantiate(*root);
    auto* a = panel->GetComponent<Animation>();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetClipCount(), 2);
    // The state takes its name from the last part of the clip's path, so "Test/Anim/Grow" is found
    // as "Grow".
    EXPECT_TRUE(a->GetState("Grow"));
    EXPECT_EQ(a->wrapMode(), WrapMode::ClampForever);
    EXPECT_TRUE(a->IsPlaying("Fade")) << "played automatically";
    Steps(2, 0.125f);
    EXPECT_FLOAT_EQ(panel->FindChild("Icon")->GetComponent<Graphic>()->color().a, 0.75f);

    CapturedLog log(LogLevel::Warning);
    a->SetWrapModeName("sometimes");
    a->SetClipPaths(nlohmann::json::parse(R"(["Test/Anim/Nope", 3])"));
    // One line for the unknown mode name and one for each unusable list entry, the path that gives
    // no clip and the number. The two clips already there remain.
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(a->GetClipCount(), 2);
}

}  // namespace
}  // namespace engine
