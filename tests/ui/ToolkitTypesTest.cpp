/*
 * Turns JSON templates into live object trees and checks that registered toolkit types receive
 * their fields and references from the template text. The fixture registers the types first,
 * because the parser and the registry look components up by the names used in the JSON. Each
 * template test then goes through Build, asserts that a root came back and compares component
 * members with the values written in the template. The last test leaves templates out and asks the
 * registry directly for types by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/object/TypeRegistry.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateParser.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ToolkitTypes.h"
#include "ui/effects/UGUIColorEffect.h"
#include "ui/effects/UGUIFlowlight.h"
#include "ui/effects/UGUIGradient.h"
#include "ui/effects/UGUIOutline.h"
#include "ui/scroll/UGUIScrollRectConcentrator.h"
#include "ui/scroll/UGUIScrollRectExtend.h"
#include "ui/scroll/UGUIScrollView.h"
#include "ui/switcher/UGUISwitcher.h"
#include "ui/tween/UGUITweenPosition.h"

namespace quell {
namespace {

// Parses and instantiates in one step. A parse failure joins all reported problems into one
// message, one per line, and yields null instead of stopping the test, so callers assert on the
// root before they use it.
std::unique_ptr<engine::GameObject> Build(const std::string& json) {
    auto parsed = engine::ParseTemplate(json, "test");
    std::string problems;
    if (!parsed)
        for (const auto& p : parsed.error()) problems += p.ToString() + "\n";
    EXPECT_TRUE(parsed) << problems;
    return parsed ? parsed.value()->Instantiate() : nullptr;
}

class ToolkitTypesTest : public ::testing::Test {
protected:
    ToolkitTypesTest() {
        // The registry is a single shared instance while gtest builds a new fixture for each test,
        // so registration is repeated in one process anyway.
        RegisterUiToolkitTypes();
        RegisterUiToolkitTypes();  // twice is harmless
    }
};

TEST_F(ToolkitTypesTest, TemplatesSetTheEffectsFieldsIncludingInheritedOnes) {
    // Colours are written as RRGGBBAA hex. The reference ":Image" has nothing before the colon and
    // names the Image on this same root object.
    auto root = Build(R"({"name": "Label", "components": [
        {"type": "Image"},
        {"type": "UGUIOutline", "effectColor": "#FF000080", "effectDistance": [2, -3], "diagonal": false},
        {"type": "UGUIGradient", "topColor": "#00FF00FF", "bottomColor": "#0000FF80"},
        {"type": "UGUIFlowlight", "isLoop": true, "delayTime": 2.5, "image": ":Image"},
        {"type": "UGUIColorEffect", "moveTime": 0.25}]})");
    ASSERT_TRUE(root);
    auto* outline = root->GetComponent<UGUIOutline>();
    ASSERT_TRUE(outline);
    // The alpha digits 80 are hex for 128, so the float colour holds 128 / 255, about 0.502.
    EXPECT_EQ(outline->effectColor, engine::Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(outline->effectDistance, glm::vec2(2.0f, -3.0f));
    EXPECT_FALSE(outline->diagonal);

    auto* gradient = root->GetComponent<UGUIGradient>();
    ASSERT_TRUE(gradient);
    // Color32 keeps whole bytes, so 80 stays 128 here. The extra parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(gradient->topColor, (engine::Color32{0, 255, 0, 255}));
    EXPECT_EQ(gradient->bottomColor, (engine::Color32{0, 0, 255, 128}));

    auto* flow = root->GetComponent<UGUIFlowlight>();
    ASSERT_TRUE(flow);
    EXPECT_TRUE(flow->isLoop);
    EXPECT_FLOAT_EQ(flow->delayTime, 2.5f);
    EXPECT_EQ(flow->image.get(), root->GetComponent<engine::Image>());
    EXPECT_FLOAT_EQ(root->GetComponent<UGUIColorEffect>()->moveTime, 0.25f);
}

TEST_F(ToolkitTypesTest, TemplatesWireAScrollViewAndItsConcentrator) {
    // References read as path, colon, type. Paths start at the template's root and not at the
    // object holding the component: Focus has neither a Content child nor a UGUIScrollRectExtend
    // of its own, yet both of its references resolve.
    auto root = Build(R"({"name": "Scroll", "rect": {"size": [600, 300]}, "components": [
        {"type": "UGUIScrollRectExtend", "content": "Content:RectTransform", "horizontal": true, "vertical": false},
        {"type": "UGUIScrollView", "viewPort": ".:RectTransform"}],
      "children": [
        {"name": "Content", "rect": {"size": [1000, 300]}},
        {"name": "Focus", "rect": {}, "components": [
            {"type": "UGUIScrollRectConcentrator", "sr": ":UGUIScrollRectExtend", "contentRect": "Content:RectTransform"}]}]})");
    ASSERT_TRUE(root);
    auto* scroll = root->GetComponent<UGUIScrollRectExtend>();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->content(), root->FindChild("Content")->rectTransform());
    EXPECT_FALSE(scroll->vertical());
    auto* concentrator = root->FindChild("Focus")->GetComponent<UGUIScrollRectConcentrator>();
    ASSERT_TRUE(concentrator);
    EXPECT_EQ(concentrator->sr.get(), scroll);
    EXPECT_EQ(concentrator->contentRect.get(), scroll->content());
    // The path "." names the root as well, so the viewport is the root's own rect.
    EXPECT_EQ(root->GetComponent<UGUIScrollView>()->Viewport(), root->rectTransform());
}

TEST_F(ToolkitTypesTest, ATemplateSwitchWakesWithItsLabelAndKnob) {
    // The switcher sits on the root and refers to children that appear later in the JSON, so
    // references have to be resolved once the whole tree is known.
    auto root = Build(R"({"name": "Switch", "rect": {}, "components": [
        {"type": "Image"}, {"type": "Button"},
        {"type": "UGUISwitcher", "switcherText": "Label:Text", "posTween": "Knob:UGUITweenPosition"}],
      "children": [
        {"name": "Knob", "rect": {}, "components": [
            {"type": "UGUITweenPosition", "from": [-50, 0, 0], "to": [50, 0, 0], "duration": 0.3}]},
        {"name": "Label", "rect": {}, "components": [{"type": "Text"}]}]})");
    ASSERT_TRUE(root);
    auto* switcher = root->GetComponent<UGUISwitcher>();
    ASSERT_TRUE(switcher);
    EXPECT_EQ(switcher->switcherText.get(), root->FindChild("Label")->GetComponent<engine::Text>());
    EXPECT_EQ(switcher->posTween.get(), root->FindChild("Knob")->GetComponent<UGUITweenPosition>());
}

TEST_F(ToolkitTypesTest, EveryToolkitComponentCanBeCreatedByName) {
    auto& registry = engine::TypeRegistry::Instance();
    for (const char* name : {"UGUIShadow", "UGUIOutline", "UGUIGradient", "OutlineEx", "UGUIFlowlight",
                             "UGUIGrey", "UGUIColorEffect"}) {
        const engine::TypeInfo* type = registry.Find(name);
        // Find gives null for an unknown name, and the type is dereferenced on the next line, so a
        // missing name ends the test here.
        ASSERT_TRUE(type) << name;
        EXPECT_TRUE(type->CanCreate()) << name;
        // A new node for each name keeps the components from meeting one another on one object.
        engine::GameObject node("node");
        EXPECT_TRUE(node.AddComponentByName(name)) << name;
    }
    EXPECT_TRUE(registry.Find("UGUIOutline")->IsA("BaseMeshEffect"));
}

}  // namespace
}  // namespace quell
