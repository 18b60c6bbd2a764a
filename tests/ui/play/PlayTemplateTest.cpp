/*
 * Checks that a template can wire a button to its icon's tweens without code. The JSON is parsed,
 * instantiated and added to the scene, and the loaded fields are compared with the text. A click
 * then has to start the tween of the matching group and leave the other one alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Template.h"
#include "engine/resources/TemplateParser.h"
#include "engine/scene/SceneTypes.h"
#include "tests/ui/tween/TweenTestScene.h"
#include "ui/play/PlayTypes.h"
#include "ui/play/UGUIPlayTween.h"
#include "ui/tween/UGUITweenPosition.h"
#include "ui/tween/UGUITweenScale.h"

namespace quell::testing {
namespace {

class PlayTemplateTest : public TweenScene {
protected:
    void SetUp() override {
        TweenScene::SetUp();
        // The template names its components by type, so the scene and play types are registered
        // before the test parses it.
        engine::RegisterSceneTypes();
        RegisterPlayTypes();
    }
};

// A button whose click pops its icon: the kind of wiring templates carry without code.
TEST_F(PlayTemplateTest, ATemplateWiresAGroupToItsTweens) {
    // Enum fields are plain numbers: playDirection -1 is Reverse, disableWhenFinished 1 is
    // DisableAfterForward and method 2 is EaseOut, so renumbering those enums changes what a
    // template means. The position tween gives no tweenGroup and so falls in group 0.
    const std::string json = R"({
        "name": "Button", "rect": {"size": [200, 100]},
        "components": [{"type": "UGUIPlayTween", "tweenTarget": "Icon", "tweenGroup": 1, "trigger": 0,
                        "playDirection": -1, "disableWhenFinished": 1, "includeChildren": true}],
        "children": [{"name": "Icon", "rect": {"size": [50, 50]},
            "components": [
                {"type": "UGUITweenScale", "enabled": false, "tweenGroup": 1, "from": [1, 1, 1],
                 "to": [1.5, 1.5, 1], "duration": 0.5, "method": 2, "style": 0,
                 "animationCurve": [[0, 0, 0, 1], [1, 1, 1, 0]], "ignoreTimeScale": true},
                {"type": "UGUITweenPosition", "enabled": false, "from": [0, 0, 0], "to": [0, 10, 0],
                 "worldSpace": true, "delay": 0.25}]}]})";
    const auto parsed = engine::ParseTemplate(json, "test");
    // Lists the parse problems first, since the assert below ends the test before parsed.value()
    // is used.
    if (!parsed)
        for (const auto& problem : parsed.error()) ADD_FAILURE() << problem.ToString();
    ASSERT_TRUE(parsed);

    engine::GameObject* root = scene().AddRoot(parsed.value()->Instantiate());
    auto* play = root->GetComponent<UGUIPlayTween>();
    ASSERT_NE(play, nullptr);
    engine::GameObject* icon = root->FindChild("Icon");
    EXPECT_EQ(play->tweenTarget.get(), icon);
    EXPECT_EQ(play->playDirection, UGUIPlayTween::Direction::Reverse);
    EXPECT_EQ(play->disableWhenFinished, UGUIPlayTween::DisableCondition::DisableAfterForward);
    auto* scale = icon->GetComponent<UGUITweenScale>();
    ASSERT_NE(scale, nullptr);
    // The tween loads switched off, so finding it enabled after the click shows that the click
    // started it.
    EXPECT_FALSE(scale->enabled());
    EXPECT_EQ(scale->to, glm::vec3(1.5f, 1.5f, 1.0f));
    EXPECT_EQ(scale->method, UGUITweener::Method::EaseOut);
    EXPECT_EQ(scale->animationCurve, UGUITweener::DefaultCurve());
    EXPECT_TRUE(scale->ignoreTimeScale);
    EXPECT_TRUE(icon->GetComponent<UGUITweenPosition>()->worldSpace);

    play->OnClick();
    EXPECT_TRUE(scale->enabled());
    EXPECT_EQ(scale->direction(), UGUITweener::Direction::Reverse) << "the template plays it backwards";
    EXPECT_FALSE(icon->GetComponent<UGUITweenPosition>()->enabled()) << "group 0 is not this group";
}

}  // namespace
}  // namespace quell::testing
