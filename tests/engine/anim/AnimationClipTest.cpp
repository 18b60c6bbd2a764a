/*
 * Checks clips from text to scene: track targets and clip JSON are parsed first, then a sampler
 * writes the curves' values into live components. The parsing tests need no scene, while the
 * sampler tests build a small object tree and read the written properties back from it. Sampling
 * goes through a frame that holds groups of weighted clips, and nothing is checked until the frame
 * has been applied. Failures are judged by the error text or by captured warnings, so wording and
 * line counts are part of what is pinned down here.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSampler.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace engine {
namespace {

using anim_testing::SceneFixture;
using quell::testing::CapturedLog;

// Parses a clip that a test expects to be valid. A parse error is recorded as a non-fatal failure
// and null is returned, so a caller that dereferences the result at once would crash after the
// message has been printed.
std::shared_ptr<const AnimationClip> Clip(std::string_view json) {
    Result<std::shared_ptr<const AnimationClip>> r = ParseAnimationClip(json, "test");
    EXPECT_TRUE(r) << r.error().message;
    return std::move(r).value_or(nullptr);
}

TEST(AnimationTrack, ReadsTargetsOfPathTypePropertyAndComponent) {
    struct Case {
        const char* text;
        const char* path;
        const char* type;
        const char* property;
        // Index of the animated channel, or -1 when the target names a whole property without a
        // trailing component.
        int component;
    };
    // Colour letters and axis letters share one numbering: ".a" gives 3, ".x" gives 0 and ".y"
    // gives 1. Text before the colon may be empty, which leaves an empty path and addresses the
    // sampled root itself.
    for (const Case& c : {Case{"Child/Sub:Image.color.a", "Child/Sub", "Image", "color", 3},
                          Case{":Transform.localScale.x", "", "Transform", "localScale", 0},
                          Case{"Icon:CanvasGroup.alpha", "Icon", "CanvasGroup", "alpha", -1},
                          Case{"A:RectTransform.sizeDelta.y", "A", "RectTransform", "sizeDelta", 1},
                          Case{"A:GameObject.active", "A", "GameObject", "active", -1}}) {
        Result<AnimationTrack> t = AnimationTrack::ParseTarget(c.text);
        ASSERT_TRUE(t) << c.text << ": " << t.error().message;
        EXPECT_EQ(t->path, c.path);
        EXPECT_EQ(t->type, c.type);
        EXPECT_EQ(t->property, c.property);
        EXPECT_EQ(t->component, c.component) << c.text;
    }
    // Each string breaks the grammar in its own way: no colon, no property, an unknown component
    // letter, two components, no type, a leading or doubled slash, a trailing dot, a space inside
    // the type name, and nothing at all.
    for (const char* bad : {"Image.color", "A:Image", "A:Image.color.q", "A:Image.color.a.b", "A:.color",
                            "/A:Image.color", "A//B:Image.color", "A:Image.color.", "A:Im age.color", ""}) {
        Result<AnimationTrack> t = AnimationTrack::ParseTarget(bad);
        ASSERT_FALSE(t) << bad;
        EXPECT_FALSE(t.error().message.empty()) << bad;
    }
}

TEST(AnimationClipFile, MalformedClipsSayWhereTheyWentWrong) {
    struct Case {
        const char* json;
        // A fragment that the error message must contain, not the full message.
        const char* where;
    };
    // Errors inside a track carry its index, and a bad key adds its own: "[[0]]" has a time but no
    // value, so it is reported at "tracks[0].keys: key 0". Unknown settings are rejected as well,
    // so a misspelt name cannot pass silently.
    for (const Case& c :
         {Case{"not json", "not valid JSON"}, Case{"{}", "\"tracks\" is missing"},
          Case{R"({"tracks": [], "speed": 2})", "unknown setting \"speed\""},
          Case{R"({"tracks": {}})", "tracks: expected an array"},
          Case{R"({"tracks": [{"target": "A:Image", "keys": [[0, 1]]}]})", "tracks[0]: target"},
          Case{R"({"tracks": [{"target": "A:Image.color.a", "keys": [[0]]}]})", "tracks[0].keys: key 0"},
          Case{R"({"tracks": [{"target": "A:Image.color.a", "keys": [[-1, 0]]}]})", "key times start at 0"},
          Case{R"({"tracks": [{"target": "A:Image.color.a"}]})", "\"keys\" is missing"},
          Case{R"({"tracks": [], "length": -1})", "length: must not be negative"},
          Case{R"({"tracks": [], "loop": 1})", "loop: expected true or false"}}) {
        Result<std::shared_ptr<const AnimationClip>> r = ParseAnimationClip(c.json, "bad");
        ASSERT_FALSE(r) << c.json;
        EXPECT_NE(r.error().message.find(c.where), std::string::npos)
            << c.json << " gave: " << r.error().message;
    }
}

TEST(AnimationClipFile, LengthDefaultsToTheLastKeyAndFilesLoadOnce) {
    // The default length is the latest key time over both tracks, max(0.75, 0.5) = 0.75. Taking it
    // from the last track in the list would give 0.5 and cut the first one short.
    auto clip = Clip(R"({"tracks": [{"target": ":CanvasGroup.alpha", "keys": [[0, 0], [0.75, 1]]},
                                     {"target": ":CanvasGroup.alpha", "keys": [[0.5, 0]]}]})");
    EXPECT_FLOAT_EQ(clip->length(), 0.75f);
    EXPECT_FALSE(clip->loop());

    auto fade = LoadAnimationClip("Test/Anim/Fade");
    ASSERT_TRUE(fade);
    // Compares the shared pointers, not the contents, so a second load has to hand back the same
    // object.
    EXPECT_EQ(fade, LoadAnimationClip("Test/Anim/Fade"));
    EXPECT_EQ(fade->name(), "Test/Anim/Fade");
    EXPECT_FLOAT_EQ(fade->length(), 1.0f);
    EXPECT_TRUE(LoadAnimationClip("Test/Anim/Spin")->loop());

    // The capture has to be in place before the failing loads, because the checks below count the
    // lines logged from here on.
    CapturedLog log(LogLevel::Warning);
    EXPECT_FALSE(LoadAnimationClip("Test/Anim/Missing"));
    EXPECT_TRUE(log.lines.empty()) << "a missing clip is the caller's to report";
    EXPECT_FALSE(LoadAnimationClip("Test/Anim/Broken"));
    // The repeated load must fail again yet stay quiet, which means the failure of a malformed
    // file is remembered too.
    EXPECT_FALSE(LoadAnimationClip("Test/Anim/Broken"));
    // Fatal on purpose, since the next check indexes the first line.
    ASSERT_EQ(log.lines.size(), 1u) << "a malformed file is reported once";
    EXPECT_NE(log.lines[0].second.find("Test/Anim/Broken.anim.json: tracks[0].keys: key 1"),
              std::string::npos)
        << log.lines[0].second;
}

// Gives each test its own tree, Root / Panel / Icon, with a CanvasGroup on the root and an Image
// on the icon. The raw pointers refer to objects in the inherited scene, and as a member of the
// derived class the sampler is destroyed before that scene.
class SamplerTest : public ::testing::Test, protected SceneFixture {
protected:
    void SetUp() override {
        root = scene.CreateObject("Root", nullptr, true);
        icon = scene.CreateObject("Icon", scene.CreateObject("Panel", root, true), true);
        image = icon->AddComponent<Image>();
        group = root->AddComponent<CanvasGroup>();
    }
    // Plays one clip at full weight as a complete frame with a single group. The calls must keep
    // this order: clips are added between BeginGroup and EndGroup, and Apply comes last to write
    // the result.
    void Sample(const std::shared_ptr<const AnimationClip>& clip, float time) {
        sampler.BeginFrame();
        sampler.BeginGroup();
        sampler.Add(*root, clip, time, 1.0f);
        sampler.EndGroup();
        sampler.Apply();
    }

    GameObject* root = nullptr;
    GameObject* icon = nullptr;
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
    AnimationSampler sampler;
};

TEST_F(SamplerTest, WritesPropertiesComponentsTransformsAndFlagsBelowTheRoot) {
    // The second track names Graphic although the node carries an Image, so a component can also
    // be addressed by its base type. Flags are switched by two keys at the same time, such as 1
    // and then 0 at 0.5, which makes a step instead of a ramp.
    auto clip = Clip(R"({"tracks": [
        {"target": "Panel/Icon:Image.color.a", "keys": [[0, 1], [1, 0]]},
        {"target": "Panel/Icon:Graphic.color.g", "keys": [[0, 0.5]]},
        {"target": ":CanvasGroup.alpha", "keys": [[0, 0], [1, 1]]},
        {"target": "Panel/Icon:RectTransform.anchoredPosition.y", "keys": [[0, 0], [1, 40]]},
        {"target": ":Transform.localScale.x", "keys": [[0, 1], [1, 3]]},
        {"target": ":Transform.localEulerAngles.z", "keys": [[0, 0], [1, 90]]},
        {"target": "Panel/Icon:Image.raycastTarget", "keys": [[0, 1], [0.5, 1], [0.5, 0]]},
        {"target": "Panel/Icon:Image.enabled", "keys": [[0, 1], [0.75, 1], [0.75, 0]]},
        {"target": "Panel:GameObject.active", "keys": [[0, 1], [0.9, 1], [0.9, 0]]}]})");
    // A quarter of the way along, alpha is 1 - 0.25 = 0.75, the y position 0.25 * 40 = 10, the x
    // scale 1 + 0.25 * 2 = 1.5 and the angle 0.25 * 90 = 22.5.
    Sample(clip, 0.25f);
    EXPECT_FLOAT_EQ(image->color().a, 0.75f);
    EXPECT_FLOAT_EQ(image->color().g, 0.5f);
    EXPECT_FLOAT_EQ(image->color().r, 1.0f) << "other channels are left alone";
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(icon->rectTransform()->anchoredPosition().y, 10.0f);
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(root->transform().localScale().y, 1.0f);
    EXPECT_NEAR(root->transform().localEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_TRUE(image->raycastTarget());

    // This time lies after the steps at 0.5 and 0.75 but before the one at 0.9, so the image is
    // disabled while its panel is still active.
    Sample(clip, 0.8f);
    EXPECT_FALSE(image->raycastTarget());
    EXPECT_FALSE(image->enabled());
    EXPECT_TRUE(icon->parent()->activeSelf());
    // Switching the panel off does not stop the tracks below it: the icon's alpha still reaches
    // its final 0.
    Sample(clip, 1.0f);
    EXPECT_FALSE(icon->parent()->activeSelf());
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
}

TEST_F(SamplerTest, TracksThatFindNoTargetAreLoggedOnceAndSkipped) {
    // The first eight tracks each miss for a different reason and the ninth fits, so one bad track
    // must not keep the rest of the clip from playing.
    auto clip = Clip(R"({"tracks": [
        {"target": "Nowhere:Image.color.a", "keys": [[0, 0]]},
        {"target": "Panel/Icon:Text.color.a", "keys": [[0, 0]]},
        {"target": "Panel/Icon:Image.colour.a", "keys": [[0, 0]]},
        {"target": "Panel/Icon:Image.color", "keys": [[0, 0]]},
        {"target": ":CanvasGroup.alpha.x", "keys": [[0, 0]]},
        {"target": ":Transform.localScale", "keys": [[0, 0]]},
        {"target": ":Transform.enabled", "keys": [[0, 0]]},
        {"target": "Panel/Icon:Image.sprite", "keys": [[0, 0]]},
        {"target": ":CanvasGroup.alpha", "keys": [[0, 0.5]]}]})");
    CapturedLog log(LogLevel::Warning);
    Sample(clip, 0.0f);
    // Sampling again at another time shows that the eight warnings belong to the tracks and are
    // not repeated per frame.
    Sample(clip, 0.1f);
    EXPECT_EQ(log.lines.size(), 8u);
    // The message spells component 3 as "w", although the clip wrote ".a".
    EXPECT_TRUE(log.Contains("Nowhere:Image.color.w: no node \"Nowhere\""));
    EXPECT_TRUE(log.Contains("no Text on \"Icon\""));
    EXPECT_TRUE(log.Contains("Image has no property \"colour\""));
    EXPECT_TRUE(log.Contains("one component at a time"));
    EXPECT_TRUE(log.Contains("a single float value"));
    EXPECT_TRUE(log.Contains("is animated by .x, .y or .z"));
    EXPECT_TRUE(log.Contains("a transform cannot be disabled"));
    EXPECT_TRUE(log.Contains("Image.sprite (string) cannot be animated"));
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f) << "the track that fits still plays";
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
}

TEST_F(SamplerTest, BlendsWithinAGroupAndLaterGroupsOverride) {
    // This clip drives two properties and the next one just the first of them, so one frame shows
    // both a blended value and an unshared one.
    auto low = Clip(R"({"tracks": [{"target": ":CanvasGroup.alpha", "keys": [[0, 0]]},
                                   {"target": "Panel/Icon:Image.color.a", "keys": [[0, 0]]}]})");
    auto high = Clip(R"({"tracks": [{"target": ":CanvasGroup.alpha", "keys": [[0, 1]]}]})");
    sampler.BeginFrame();
    sampler.BeginGroup();
    sampler.Add(*root, low, 0.0f, 0.75f);
    sampler.Add(*root, high, 0.0f, 0.25f);
    sampler.EndGroup();
    sampler.Apply();
    // 0 * 0.75 + 1 * 0.25 = 0.25.
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    // The missing 0.25 of weight is not filled from the image's current alpha of 1, which would
    // have given 0.25 here.
    EXPECT_FLOAT_EQ(image->color().a, 0.0f) << "a value only one clip has is that clip's";

    sampler.BeginFrame();
    sampler.BeginGroup();
    sampler.Add(*root, low, 0.0f, 1.0f);
    sampler.EndGroup();
    // Opening a second group changes the rule from blending to overriding: at full weight its 1
    // replaces the 0 of the first group, where equal weights in one group would have averaged to
    // 0.5.
    sampler.BeginGroup();
    sampler.Add(*root, high, 0.0f, 1.0f);
    sampler.EndGroup();
    sampler.Apply();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(SamplerTest, RebindsWhenATargetIsReplaced) {
    auto clip = Clip(R"({"tracks": [{"target": "Panel/Icon:Image.color.a", "keys": [[0, 0.5]]}]})");
    Sample(clip, 0.0f);
    // Leaves the fixture's image pointer dangling, so the checks below use the new component. The
    // clip and root stay the same, and a target kept from the first sample would now point at a
    // destroyed object.
    scene.DestroyImmediate(image);
    Image* fresh = icon->AddComponent<Image>();
    Sample(clip, 0.0f);
    EXPECT_FLOAT_EQ(fresh->color().a, 0.5f);
}

}  // namespace
}  // namespace engine
