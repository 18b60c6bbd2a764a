/*
 * Drives a sprite animation and its companion components through simulated engine frames and
 * compares what the image, rect and sound trigger show afterwards. An engine frame lasts a quarter
 * of a second, so the animation's rate decides whether a step falls short of, equals or exceeds
 * one sprite's time. Most playback tests choose sprites with Use, set the rate and read the
 * sequence of shown sprites from ShownOver. The later tests cover animated values, which a
 * component carries and then writes to the graphic or rect, and the pointer events behind a sound
 * trigger.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/resources/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "tests/support/CapturedLog.h"
#include "tests/ui/tween/TweenTestScene.h"
#include "ui/anim/UGUIAnimatedAlpha.h"
#include "ui/anim/UGUIAnimatedColor.h"
#include "ui/anim/UGUIAnimatedSize.h"
#include "ui/anim/UGUIPlaySound.h"
#include "ui/anim/UGUISpriteAnimation.h"
#include "ui/anim/WidgetAnimTypes.h"

namespace quell::testing {
namespace {

// Frames at a quarter of a second, on an image with sprites of sizes 10, 20, 30 ... wide.
class UGUISpriteAnimationTest : public TweenScene {
protected:
    void SetUp() override {
        TweenScene::SetUp();
        RegisterWidgetAnimTypes();
        go = Node("Coin", true);
        image = go->AddComponent<engine::Image>();
        texture = engine::Texture::Create(64, 16, engine::Color::White(), "frames");
        for (int i = 0; i < 4; ++i)
            frames.push_back(engine::Sprite::Create(
                "f" + std::to_string(i), texture, engine::Rect(0, 0, 10.0f * static_cast<float>(i + 1), 10)));
        anim = go->AddComponent<UGUISpriteAnimation>();
    }

    // Which frame the image shows, -1 for none of them.
    int Shown() const {
        // Compares sprite pointers, so an image that has not been given a sprite yet also yields
        // -1.
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (image->sprite() == frames[i]) return static_cast<int>(i);
        return -1;
    }
    // Steps first and looks afterwards, so the first entry is the state after one engine frame and
    // not the starting state.
    std::vector<int> ShownOver(int count) {
        std::vector<int> shown;
        for (int i = 0; i < count; ++i) {
            Frames(1);
            shown.push_back(Shown());
        }
        return shown;
    }
    // The span is not bounds-checked, so count must not exceed the four sprites made in SetUp.
    void Use(int count) { anim->SetSprites(std::span(frames.data(), static_cast<std::size_t>(count))); }

    engine::GameObject* go = nullptr;
    engine::Image* image = nullptr;
    std::shared_ptr<engine::Texture> texture;
    std::vector<std::shared_ptr<const engine::Sprite>> frames;
    UGUISpriteAnimation* anim = nullptr;
};

TEST_F(UGUISpriteAnimationTest, AFrameLastingExactlyOneStepWaitsForTheNext) {
    Use(3);
    anim->mFPS = 4;  // one frame each quarter second, but the test is "more than"
    // The first step reaches 0.25, which is not more than 0.25, so nothing is shown yet. The
    // second reaches 0.5, moves to sprite 1 and leaves 0.25 over, so from then on each step
    // advances by one and the third advance wraps to 0.
    EXPECT_EQ(ShownOver(4), (std::vector{-1, 1, 2, 0}));
}

TEST_F(UGUISpriteAnimationTest, AtMostOneFrameAdvancesAnEngineFrameAndTheRestCarries) {
    Use(4);
    anim->mFPS = 8;
    // A sprite lasts 0.125 seconds, so a step of 0.25 holds time for two, yet the sequence moves
    // by one and skips none.
    EXPECT_EQ(ShownOver(3), (std::vector{1, 2, 3}));
    EXPECT_EQ(anim->frameIndex(), 3);
    EXPECT_EQ(go->rectTransform()->sizeDelta().x, 40.0f) << "snapped to the sprite's own size";
}

TEST_F(UGUISpriteAnimationTest, AFrameOrderPlaysPositionsAndWrapsToItsStart) {
    Use(3);
    anim->mFPS = 8;
    // Empty pieces are dropped, which leaves the order 2, 0, 1.
    anim->SetIndexes("2,0,,1,");
    Frames(1);  // its start rebuilds the order
    anim->ResetToBeginning();
    EXPECT_EQ(Shown(), 0) << "a reset shows the first sprite, not the first of the order";
    // The reset puts playback at position 0. The steps then reach position 1 (sprite 0), position
    // 2 (sprite 1) and, after wrapping, position 0 (sprite 2).
    EXPECT_EQ(ShownOver(3), (std::vector{0, 1, 2}));
}

TEST_F(UGUISpriteAnimationTest, AOnceAnimationStopsOnItsLastFrame) {
    Use(3);
    anim->mFPS = 8;
    anim->mLoop = false;
    // Without looping, the step past the end keeps sprite 2 and ends playback. A reset is enough
    // to start it again.
    EXPECT_EQ(ShownOver(4), (std::vector{1, 2, 2, 2}));
    EXPECT_FALSE(anim->isPlaying());
    anim->ResetToBeginning();
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_EQ(Shown(), 0);
}

TEST_F(UGUISpriteAnimationTest, PauseHoldsTheFrameAndTooFewSpritesOrNoRateNeverAdvance) {
    Use(3);
    anim->mFPS = 8;
    Frames(1);
    anim->Pause();
    EXPECT_EQ(ShownOver(2), (std::vector{1, 1}));
    anim->Play();
    EXPECT_EQ(ShownOver(1), (std::vector{2}));

    anim->mFPS = 0;
    EXPECT_EQ(ShownOver(2), (std::vector{2, 2}));
    anim->mFPS = 8;
    Use(1);
    // Handing over a new sprite list does not touch the image, and a single sprite never advances,
    // so sprite 2 from the old list stays visible.
    EXPECT_EQ(ShownOver(2), (std::vector{2, 2}));
}

TEST_F(UGUISpriteAnimationTest, AFrameOrderThatDoesNotFitIsLoggedAndNeverReadOutOfRange) {
    Use(2);
    anim->mFPS = 8;
    CapturedLog log;
    // The piece x is dropped, but 7 is a number and stays, so the order becomes 0, 7, 1.
    anim->SetIndexes("0,x,7,1");
    EXPECT_EQ(log.lines.size(), 1u) << "the piece that is no number";
    Frames(1);  // start: the order is read again
    const std::vector<int> shown = ShownOver(4);
    // The starting frame already moved to position 1, which names 7 and showed nothing. Next come
    // position 2 (sprite 1), position 0 (sprite 0), position 1 again (sprite 0 stays) and position
    // 2 (sprite 1). The bad entry is met twice but reported once.
    EXPECT_EQ(shown, (std::vector{1, 0, 0, 1})) << "frame 7 is skipped, the image keeps its frame";
    int outOfRange = 0;
    for (const auto& [level, line] : log.lines)
        if (line.find("names frame 7 of 2") != std::string::npos) ++outOfRange;
    EXPECT_EQ(outOfRange, 1) << "logged once";
}

TEST_F(UGUISpriteAnimationTest, TemplatesNameTheFramesByPath) {
    CapturedLog log;
    anim->SetSpritePaths(nlohmann::json::array({"No/such_sprite"}));
    // A sprite that cannot be found still takes its place in the list, and its path is kept.
    // Setting sprites directly clears the paths.
    EXPECT_EQ(anim->frames(), 1);
    EXPECT_EQ(anim->spritePaths(), nlohmann::json::array({"No/such_sprite"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "UGUISpriteAnimation: no sprite \"No/such_sprite\""), 1);
    Use(2);
    EXPECT_EQ(anim->spritePaths(), nlohmann::json::array());
}

TEST_F(UGUISpriteAnimationTest, AnimatedValuesReachTheGraphicAndRectAfterTheUpdates) {
    image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto* alpha = go->AddComponent<UGUIAnimatedAlpha>();
    alpha->alpha = 0.5f;
    auto* size = go->AddComponent<UGUIAnimatedSize>();
    size->width = 10.5f;
    size->height = 11.5f;
    Frames(1);
    // The alpha component replaces the alpha alone and leaves the image's red, green and blue as
    // they were.
    EXPECT_EQ(image->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(go->rectTransform()->sizeDelta(), glm::vec2(10.0f, 12.0f)) << "halves go to the even neighbour";

    auto* color = go->AddComponent<UGUIAnimatedColor>();
    // Switched off while the colour is set, so that switching it on again is what applies the
    // value, with no engine frame in between.
    color->SetEnabled(false);
    color->color = engine::Color(1, 0, 0, 1);
    color->SetEnabled(true);
    EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 1)) << "applied at once when enabled";

    // A clip drives the carried value by name.
    engine::RegisterAnimTypes();
    engine::AnimationTrack track;
    track.type = "UGUIAnimatedSize";
    track.property = "width";
    track.curve = engine::AnimationCurve::Linear(0, 0, 1, 100);
    auto* animation = go->AddComponent<engine::Animation>();
    animation->AddClip(std::make_shared<engine::AnimationClip>("Grow", std::vector{track}), "Grow");
    animation->Play("Grow");
    Frames(2);
    // Two frames make half a second, where the line from 0 to 100 stands at 50.
    EXPECT_EQ(go->rectTransform()->sizeDelta().x, 50.0f);
}

TEST_F(UGUISpriteAnimationTest, ASoundTriggerOnlyFollowsItsState) {
    auto* sound = go->AddComponent<UGUIPlaySound>();
    engine::PointerEventData pointer(nullptr);
    sound->trigger = UGUIPlaySound::Trigger::OnMouseOver;
    // A press means nothing to a mouse-over trigger; entering and leaving switch its state. With
    // OnPress it is pointer down and up that do so.
    sound->OnPointerDown(pointer);
    EXPECT_FALSE(sound->isOver());
    sound->OnPointerEnter(pointer);
    EXPECT_TRUE(sound->isOver());
    sound->OnPointerExit(pointer);
    EXPECT_FALSE(sound->isOver());

    sound->trigger = UGUIPlaySound::Trigger::OnPress;
    sound->OnPointerDown(pointer);
    EXPECT_TRUE(sound->isOver());
    sound->OnPointerUp(pointer);
    EXPECT_FALSE(sound->isOver());

    EXPECT_TRUE(sound->canPlay());
    auto* button = go->AddComponent<engine::Button>();
    button->SetEnabled(false);
    EXPECT_FALSE(sound->canPlay()) << "a switched-off button silences it";
}

}  // namespace
}  // namespace quell::testing
