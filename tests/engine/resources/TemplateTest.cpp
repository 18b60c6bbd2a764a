/*
 * Parses template JSON from strings and checks both outcomes: the object tree that Instantiate
 * builds, and the problems reported when the text is wrong. Valid text goes through the fixture's
 * Parse helper, then into a detached copy or one placed in the scene, whose references, transforms
 * and lifecycle events are compared with the JSON. Bad text goes straight to ParseTemplate, and
 * the node, field and message of its problems are checked. Test types must be registered before
 * parsing, and the shared event log emptied, which the fixture does before each test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/object/ValueJson.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateClone.h"
#include "engine/resources/TemplateParser.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "tests/engine/resources/TemplateTestTypes.h"

namespace engine {
namespace {

using namespace testing_templates;

class Templates : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTemplateTestTypes();
        Events().clear();
    }

    // Returns null when the text is refused, after recording a test failure that lists every
    // problem. That failure does not stop the test, so callers assert on the pointer before they
    // use it.
    static std::shared_ptr<const Template> Parse(const std::string& json) {
        auto result = ParseTemplate(json, "test.prefab.json");
        std::string problems;
        if (!result)
            for (const auto& p : result.error()) problems += p.ToString() + "\n";
        EXPECT_TRUE(result) << problems;
        return std::move(result).value_or(nullptr);
    }

    Scene scene;
};

// Two buttons aiming at each other's nodes and at graphics in the same template.
const char* kPanel = R"({
  "name": "Panel", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
  "components": [ { "type": "TplImage", "sprite": "panel_bg", "color": "#FF000080" } ],
  "children": [
    { "name": "Button_Close", "rect": { "pos": [-90, -90], "size": [120, 120] },
      "components": [ { "type": "TplImage", "sprite": "close" },
                      { "type": "TplButton", "target": "Button_Ok", "graphic": "Button_Ok:TplImage",
                        "clicks": 2, "scale": 3, "label": "x" } ] },
    { "name": "Button_Ok",
      "components": [ { "type": "TplImage" },
                      { "type": "TplButton", "target": "Button_Close", "graphic": ":TplGraphic",
                        "anything": "." } ] }
  ] })";

TEST_F(Templates, CopiesPointAtTheirOwnNodesNotTheOriginals) {
    auto tpl = Parse(kPanel);
    ASSERT_TRUE(tpl);
    // The parent has a rect transform and is part of the scene, so the copies made under it wake
    // during Instantiate. That is what lets targetAtAwake be checked below.
    GameObject* root = scene.CreateObject("Canvas", nullptr, true);
    GameObject* first = tpl->Instantiate(*root);
    GameObject* second = tpl->Instantiate(*root);
    ASSERT_TRUE(first && second);

    // Both copies are checked against their own nodes. If references were resolved once and shared
    // by all copies, at least one of the two would point into the other's tree.
    for (GameObject* copy : {first, second}) {
        GameObject* close = copy->FindChild("Button_Close");
        GameObject* ok = copy->FindChild("Button_Ok");
        ASSERT_TRUE(close && ok);
        auto* closeButton = close->GetComponent<TplButton>();
        auto* okButton = ok->GetComponent<TplButton>();
        EXPECT_EQ(closeButton->target.get(), ok);
        EXPECT_EQ(closeButton->targetAtAwake, ok) << "references must be set before Awake";
        EXPECT_EQ(closeButton->graphic.get(), ok->GetComponent<TplImage>());
        EXPECT_EQ(okButton->target.get(), close);
        EXPECT_EQ(okButton->graphic.get(), copy->GetComponent<TplImage>());  // base type, root
        // The button sits on Button_Ok but its "." gives the root of the copy, because paths are
        // counted from the template's root and not from the node that holds the component.
        EXPECT_EQ(okButton->anything.get(), copy);
        EXPECT_EQ(closeButton->clicks, 2);
        EXPECT_FLOAT_EQ(closeButton->scale, 3.0f);
        EXPECT_EQ(closeButton->label, "x");
        EXPECT_EQ(close->GetComponent<TplImage>()->sprite, "close");
    }
    // The two copies must not share nodes, which the comparisons inside the loop would not show by
    // themselves.
    EXPECT_NE(first->FindChild("Button_Ok"), second->FindChild("Button_Ok"));
    EXPECT_EQ(first->name(), "Panel" + std::string(kCloneSuffix));
    // The colour is written as "#FF000080", two hex digits per channel with alpha last, so 80
    // becomes 128.
    EXPECT_EQ(first->GetComponent<TplImage>()->color, Color::FromBytes(255, 0, 0, 128));
}

TEST_F(Templates, ReferencePathsReachDeepNodesComponentsByIndexAndTransforms) {
    auto tpl = Parse(R"({ "name": "R", "rect": {},
      "components": [ { "type": "TplButton", "target": "a/b", "graphic": "a/b:TplImage#1",
                        "anything": "a:RectTransform" } ],
      "children": [ { "name": "a", "children": [
        { "name": "b", "components": [ { "type": "TplImage", "sprite": "one" },
                                       { "type": "TplImage", "sprite": "two" } ] } ] } ] })");
    ASSERT_TRUE(tpl);
    auto copy = tpl->Instantiate();
    auto* button = copy->GetComponent<TplButton>();
    GameObject* b = copy->Find("a/b");
    ASSERT_TRUE(b);
    EXPECT_EQ(button->target.get(), b);
    ASSERT_TRUE(button->graphic);
    // The index after '#' starts at 0, so "a/b:TplImage#1" is the second image, whose sprite is
    // "two". The field is declared with the base type; the cast is valid because the path asked
    // for a TplImage.
    EXPECT_EQ(static_cast<TplImage*>(button->graphic.get())->sprite, "two");
    // Node "a" has no "rect" of its own. It gets a RectTransform because the root has one, and a
    // path can name that transform like a component.
    EXPECT_EQ(button->anything.get(), copy->FindChild("a")->rectTransform());
}

TEST_F(Templates, NodesWithoutRectGetOneUnderARectParent) {
    auto tpl = Parse(R"({ "name": "World", "position": [1, 2, 3], "scale": [2, 2, 2],
      "children": [
        { "name": "Plain", "rotation": [0, 0, 90] },
        { "name": "Ui", "rect": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                  "pos": [10, -20], "size": [300, 40] },
          "children": [ { "name": "Inner" } ] } ] })");
    ASSERT_TRUE(tpl);
    auto copy = tpl->Instantiate();
    // Having a child with a rect does not give the parent one: rects are passed on downwards only,
    // so World and Plain keep plain transforms while Inner gets a rect from Ui.
    EXPECT_EQ(copy->rectTransform(), nullptr);
    EXPECT_EQ(copy->transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(copy->transform().localScale(), glm::vec3(2));
    EXPECT_EQ(copy->FindChild("Plain")->rectTransform(), nullptr);
    // The angle is compared with a tolerance, as converting a rotation to Euler angles and back
    // may not give exactly 90.
    EXPECT_NEAR(copy->FindChild("Plain")->transform().localEulerAngles().z, 90.0f, 1e-3f);
    RectTransform* ui = copy->FindChild("Ui")->rectTransform();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->anchorMin(), glm::vec2(0, 1));
    EXPECT_EQ(ui->pivot(), glm::vec2(0, 1));
    EXPECT_EQ(ui->anchoredPosition(), glm::vec2(10, -20));
    EXPECT_EQ(ui->sizeDelta(), glm::vec2(300, 40));
    RectTransform* inner = copy->Find("Ui/Inner")->rectTransform();
    ASSERT_TRUE(inner) << "a node under a rect parent is laid out in its rect";
    // Inner writes no size, so it must have the same size as a newly made RectTransform, not the
    // 300 by 40 of its parent.
    EXPECT_EQ(inner->sizeDelta(), RectTransform().sizeDelta());
}

TEST_F(Templates, InactiveNodesAndDisabledComponentsWakeOnlyWhenSwitchedOn) {
    auto tpl = Parse(R"({ "name": "Root", "components": [ { "type": "TplButton" } ],
      "children": [ { "name": "Hidden", "active": false, "layer": 5, "tag": "Popup",
                      "components": [ { "type": "TplButton" } ] },
                    { "name": "Off", "components": [ { "type": "TplButton", "enabled": false } ] } ] })");
    ASSERT_TRUE(tpl);
    auto detached = tpl->Instantiate();
    EXPECT_TRUE(Events().empty()) << "a detached copy runs no lifecycle";
    // Ownership moves into the scene here, so the tree is reached through the returned pointer
    // from now on. Joining the scene is also what starts the lifecycle.
    GameObject* copy = scene.AddRoot(std::move(detached));
    // The root is active and enabled, so it gets both calls. Off is disabled but its node is
    // active, so it gets Awake without OnEnable. Hidden is inactive and must not appear at all.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Root(Clone).Awake", "Root(Clone).OnEnable", "Off.Awake"}));
    GameObject* hidden = copy->FindChild("Hidden");
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(hidden->layer(), 5);
    EXPECT_EQ(hidden->tag(), "Popup");
    // Emptied so that the next comparison sees only what switching the node on causes.
    Events().clear();
    hidden->SetActive(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Hidden.Awake", "Hidden.OnEnable"}));
    EXPECT_FALSE(copy->FindChild("Off")->GetComponent<TplButton>()->enabled());
}

TEST_F(Templates, FieldsAreSetInTheOrderWritten) {
    // The two components write the same fields in opposite orders. A default nlohmann::json object
    // sorts its keys, so reading the fields from one would set alpha first both times and lose the
    // order of the file.
    auto tpl = Parse(R"({ "name": "R", "components": [
        { "type": "TplRecorder", "zeta": "", "alpha": "" },
        { "type": "TplRecorder", "alpha": "", "zeta": "" } ] })");
    ASSERT_TRUE(tpl);
    auto copy = tpl->Instantiate();
    auto recorders = copy->GetComponents<TplRecorder>();
    ASSERT_EQ(recorders.size(), 2u);
    EXPECT_EQ(recorders[0]->order, (std::vector<std::string>{"zeta", "alpha"}));
    EXPECT_EQ(recorders[1]->order, (std::vector<std::string>{"alpha", "zeta"}));
}

// One row of the error table. The first member becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores; node and field must match the reported
// problem exactly.
struct BadTemplate {
    const char* what;
    const char* json;
    const char* node;
    const char* field;
    const char* message;  // a part of the message
};

// Deriving from the fixture registers the test types before each case; otherwise components such
// as TplButton would be unknown and the wrong problem would be reported.
class TemplateErrors : public Templates, public ::testing::WithParamInterface<BadTemplate> {};

TEST_P(TemplateErrors, NameTheNodeFieldAndProblem) {
    const BadTemplate& c = GetParam();
    auto result = ParseTemplate(c.json, "bad.prefab.json");
    ASSERT_FALSE(result);
    std::string all;
    for (const auto& p : result.error()) all += p.ToString() + "\n";
    // Exactly one problem is wanted, so a mistake must not set off further complaints. The whole
    // list is printed if the count differs.
    ASSERT_EQ(result.error().size(), 1u) << all;
    const TemplateProblem& p = result.error().front();
    EXPECT_EQ(p.file, "bad.prefab.json");
    EXPECT_EQ(p.node, c.node);
    EXPECT_EQ(p.field, c.field);
    EXPECT_NE(p.message.find(c.message), std::string::npos) << p.ToString();
}

// Puts a fragment into child node A of root R, which is why the cases built with it expect "R/A".
// The argument must be string literals, since it is joined to the text on either side by literal
// concatenation.
#define C(...) "{ \"name\": \"R\", \"children\": [ { \"name\": \"A\", " __VA_ARGS__ " } ] }"
// Each case has a single mistake, often just past a limit: layer 32 is one above the highest
// allowed, 1e300 fits a double but not a float, and "#1" asks for a second TplImage where there is
// one. A child without a usable name is reported by its index, as "R/[0]", and a problem with the
// document as a whole has an empty node. The function at the end turns the first member into the
// test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrors,
    ::testing::Values(
        BadTemplate{"UnknownType", C("\"components\": [ { \"type\": \"Nope\" } ]"), "R/A", "Nope",
                    "unknown component"},
        BadTemplate{"NoType", C("\"components\": [ { \"sprite\": \"x\" } ]"), "R/A", "components[0]",
                    "\"type\""},
        BadTemplate{"TransformAsComponent", C("\"components\": [ { \"type\": \"RectTransform\" } ]"), "R/A",
                    "RectTransform", "transform"},
        BadTemplate{"NotCreatable", C("\"components\": [ { \"type\": \"Component\" } ]"), "R/A", "Component",
                    "created by name"},
        BadTemplate{"UnknownField", C("\"components\": [ { \"type\": \"TplImage\", \"sprit\": \"x\" } ]"),
                    "R/A", "TplImage.sprit", "unknown field"},
        BadTemplate{"ReadOnlyField", C("\"components\": [ { \"type\": \"TplButton\", \"version\": 4 } ]"),
                    "R/A", "TplButton.version", "read-only"},
        BadTemplate{"StringForInt", C("\"components\": [ { \"type\": \"TplButton\", \"clicks\": \"2\" } ]"),
                    "R/A", "TplButton.clicks", "whole number"},
        BadTemplate{"FractionForInt", C("\"components\": [ { \"type\": \"TplButton\", \"clicks\": 2.5 } ]"),
                    "R/A", "TplButton.clicks", "whole number"},
        BadTemplate{"HugeFloat", C("\"components\": [ { \"type\": \"TplButton\", \"scale\": 1e300 } ]"),
                    "R/A", "TplButton.scale", "a number"},
        BadTemplate{"BadColour",
                    C("\"components\": [ { \"type\": \"TplImage\", \"color\": \"#GG0000FF\" } ]"), "R/A",
                    "TplImage.color", "#RRGGBBAA"},
        BadTemplate{"NumberForReference", C("\"components\": [ { \"type\": \"TplButton\", \"target\": 3 } ]"),
                    "R/A", "TplButton.target", "path"},
        BadTemplate{"MissingNode",
                    C("\"components\": [ { \"type\": \"TplButton\", \"target\": \"A/Nope\" } ]"), "R/A",
                    "TplButton.target", "no node \"Nope\" under \"R/A\""},
        BadTemplate{"MissingComponent",
                    C("\"components\": [ { \"type\": \"TplButton\", \"graphic\": \"A:TplImage\" } ]"), "R/A",
                    "TplButton.graphic", "has no TplImage"},
        BadTemplate{"IndexTooHigh",
                    C("\"components\": [ { \"type\": \"TplImage\" }, { \"type\": \"TplButton\", \"graphic\": "
                      "\"A:TplImage#1\" } ]"),
                    "R/A", "TplButton.graphic", "has only 1 TplImage"},
        BadTemplate{"BadIndex",
                    C("\"components\": [ { \"type\": \"TplImage\" }, { \"type\": \"TplButton\", \"graphic\": "
                      "\"A:TplImage#x\" } ]"),
                    "R/A", "TplButton.graphic", "not a component index"},
        BadTemplate{"WrongTargetType",
                    C("\"components\": [ { \"type\": \"TplButton\", \"graphic\": \"A\" } ]"), "R/A",
                    "TplButton.graphic", "names a node"},
        BadTemplate{"ComponentForNodeField",
                    C("\"components\": [ { \"type\": \"TplImage\" }, { \"type\": \"TplButton\", \"target\": "
                      "\"A:TplImage\" } ]"),
                    "R/A", "TplButton.target", "not the kind of object"},
        BadTemplate{"UnknownNodeKey", C("\"childs\": []"), "R/A", "childs", "unknown node key"},
        BadTemplate{"UnknownRectKey", C("\"rect\": { \"position\": [0, 0] }"), "R/A", "rect.position",
                    "unknown rect key"},
        BadTemplate{"ShortVector", C("\"rect\": { \"pos\": [0] }"), "R/A", "rect.pos", "[x, y]"},
        BadTemplate{"PositionOnRectNode", C("\"rect\": {}, \"position\": [0, 0, 0]"), "R/A", "position",
                    "\"pos\""},
        BadTemplate{"LayerOutOfRange", C("\"layer\": 32"), "R/A", "layer", "0..31"},
        BadTemplate{"SlashInName", "{ \"name\": \"R\", \"children\": [ { \"name\": \"a/b\" } ] }", "R/[0]",
                    "", "'/'"},
        BadTemplate{"NoName", "{ \"name\": \"R\", \"children\": [ {} ] }", "R/[0]", "", "no \"name\""},
        BadTemplate{"ChildNotObject", "{ \"name\": \"R\", \"children\": [ 1 ] }", "R/[0]", "", "JSON object"},
        BadTemplate{"RootNotObject", "[]", "", "", "root node"},
        BadTemplate{"NotJson", "{ \"name\": ", "", "", "not valid JSON"}),
    [](const ::testing::TestParamInfo<BadTemplate>& info) { return std::string(info.param.what); });
#undef C

TEST_F(Templates, DeeplyNestedDocumentsAreRefusedBeforeTheyAreWalked) {
    std::string json = R"({ "name": "R", "components": [ { "type": "TplData", "data": )";
    // The brackets balance, so the text is well formed and depth is the reason to refuse it. The
    // limit has to act early, because walking 5000 levels recursively could exhaust the stack.
    json += std::string(5000, '[') + std::string(5000, ']') + "} ] }";
    auto result = ParseTemplate(json, "deep.prefab.json");
    ASSERT_FALSE(result);
    ASSERT_EQ(result.error().size(), 1u);
    EXPECT_NE(result.error()[0].message.find("deeper than"), std::string::npos);
}

TEST_F(Templates, EveryProblemOfATemplateIsListed) {
    auto result = ParseTemplate(R"({ "name": "R", "active": 1,
      "components": [ { "type": "Nope" }, { "type": "TplButton", "target": "Gone", "clicks": true } ],
      "children": [ { "name": "A", "rect": [] } ] })",
                                "many.prefab.json");
    ASSERT_FALSE(result);
    std::vector<std::string> fields;
    for (const auto& p : result.error()) fields.push_back(p.node + " " + p.field);
    // The order shows two passes. Nodes are read first, parent before child, and references are
    // resolved once the whole tree is known, so the root's bad "target" comes after the problem in
    // child A, although it is written before it.
    EXPECT_EQ(fields, (std::vector<std::string>{"R active", "R Nope", "R TplButton.clicks", "R/A rect",
                                                "R TplButton.target"}));
}

TEST_F(Templates, AJsonFieldTakesAnyJson) {
    // A field of the Json kind is the escape hatch for data the registry has no kind for.
    class TplData : public Component {
    public:
        nlohmann::json data;
    };
    // The registry is shared by the process, so this type stays registered after the test ends.
    TypeRegistry::Instance().Register<TplData>("TplData").Base<Component>().Factory().Field("data",
                                                                                            &TplData::data);
    auto tpl = Parse(
        R"({ "name": "R", "components": [ { "type": "TplData", "data": { "b": [1, 2], "a": null } } ] })");
    ASSERT_TRUE(tpl);
    auto copy = tpl->Instantiate();
    // JSON objects compare equal whatever the order of their keys, so "b" before "a" does not
    // matter here. The null must survive as a value, since an object without "a" would not be
    // equal.
    EXPECT_EQ(copy->GetComponent<TplData>()->data, nlohmann::json::parse(R"({ "a": null, "b": [1, 2] })"));
}

}  // namespace
}  // namespace engine
