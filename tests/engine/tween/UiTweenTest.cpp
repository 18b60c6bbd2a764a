/*
 * Runs four linear tweens of one second together on the components of a single node, stepping the
 * engine by hand so the halfway and final values are exact. Nothing hands the engine to the
 * tweens, yet its Step is what moves them.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

TEST(UiTweens, ColourAlphaAndFillReachTheirGoalsOnTheirComponents) {
    TweenEngine engine;
    GameObject node("node", true);
    Image* image = node.AddComponent<Image>();
    Text* text = node.AddComponent<Text>();
    CanvasGroup* group = node.AddComponent<CanvasGroup>();
    image->SetColor(Color(1, 0, 0, 1));
    text->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
    image->SetFillAmount(0.0f);

    Tween tint = tweens::Tint(*image, Color(0, 0, 1, 0.5f), 1).SetEase(Ease::Linear);
    tweens::Fade(*text, 0.0f, 1).SetEase(Ease::Linear);
    tweens::Fade(*group, 0.25f, 1).SetEase(Ease::Linear);
    tweens::Fill(*image, 0.8f, 1).SetEase(Ease::Linear);
    EXPECT_EQ(tint.target(), image);
    engine.Step(0.5f, 0.5f);
    // Halfway, red goes 1 to 0.5, blue 0 to 0.5 and alpha 1 to 0.75. The fill runs on the same
    // image but changes another property.
    EXPECT_EQ(image->color(), Color(0.5f, 0, 0.5f, 0.75f));
    EXPECT_EQ(text->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));  // the fade keeps the colour
    // From an untouched alpha of 1, half the way to 0.25 is 0.625.
    EXPECT_FLOAT_EQ(group->alpha(), 0.625f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.4f);
    engine.Step(0.5f, 0.5f);
    EXPECT_EQ(image->color(), Color(0, 0, 1, 0.5f));
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.8f);
}

}  // namespace
}  // namespace engine
