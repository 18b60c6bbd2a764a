/*
 * Checks component fields that hold a list of references, from the JSON paths to the objects in
 * each copy. One test follows valid entries through parsing, instantiation and a further live
 * copy; the other feeds bad entries to the parser and checks which index is blamed. Both need
 * RegisterListType to run before ParseTemplate, since the parser looks up component types and
 * fields by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Template.h"
#include "engine/resources/TemplateClone.h"
#include "engine/resources/TemplateParser.h"
#include "tests/engine/resources/TemplateTestTypes.h"

namespace engine {
namespace {

using testing_templates::RegisterTemplateTestTypes;
using testing_templates::TplGraphic;

// A component that keeps an ordered list of references, as binding tables do.
class TplList : public Component {
public:
    // Nodes and components can be mixed in this list, while graphics accepts only TplGraphic and
    // types derived from it.
    std::vector<Ref<Object>> anything;
    std::vector<Ref<TplGraphic>> graphics;
};

void RegisterListType() {
    RegisterTemplateTestTypes();
    TypeRegistry::Instance()
        .Register<TplList>("TplList")
        .Base<Component>()
        .Factory()
        .Field("anything", &TplList::anything)
        .Field("graphics", &TplList::graphics);
}

constexpr const char* kTree = R"({ "name": "R",
  "components": [ { "type": "TplList", "anything": ["A", null, "A:TplGraphic", "."],
                                       "graphics": ["A:TplGraphic", "B:TplImage"] } ],
  "children": [ { "name": "A", "components": [ { "type": "TplGraphic" } ] },
                { "name": "B", "components": [ { "type": "TplImage" } ] } ] })";

TEST(TemplateObjectList, EntriesPointIntoEachCopyInOrderWithNullsKept) {
    RegisterListType();
    auto parsed = ParseTemplate(kTree, "list");
    ASSERT_TRUE(parsed) << parsed.error()[0].ToString();
    // Two copies come from one parsed template, and each is compared with its own root, so entries
    // that pointed into the template or the other copy would fail.
    for (int copy = 0; copy < 2; ++copy) {
        auto root = parsed.value()->Instantiate();
        auto* list = root->GetComponent<TplList>();
        GameObject* a = root->FindChild("A");
        ASSERT_EQ(list->anything.size(), 4u);
        EXPECT_EQ(list->anything[0].get(), a);
        // The null stays as an entry of its own; dropping it would shift "A:TplGraphic" from index
        // 2 to 1.
        EXPECT_EQ(list->anything[1].get(), nullptr);
        EXPECT_EQ(list->anything[2].get(), a->GetComponent<TplGraphic>());
        EXPECT_EQ(list->anything[3].get(), root.get());
        ASSERT_EQ(list->graphics.size(), 2u);
        // The path names TplImage, yet the entry is found through the base type TplGraphic, so
        // derived components fit a list of their base.
        EXPECT_EQ(list->graphics[1].get(), root->FindChild("B")->GetComponent<TplGraphic>());

        // A live copy remaps the list onto itself too.
        auto clone = Instantiate(*root);
        auto* cloned = clone->GetComponent<TplList>();
        ASSERT_EQ(cloned->anything.size(), 4u);
        EXPECT_EQ(cloned->anything[0].get(), clone->FindChild("A"));
        EXPECT_EQ(cloned->anything[1].get(), nullptr);
        EXPECT_EQ(cloned->graphics[0].get(), clone->FindChild("A")->GetComponent<TplGraphic>());
    }
}

TEST(TemplateObjectList, BadEntriesAreReportedByIndex) {
    RegisterListType();
    // A value that is not an array is blamed on the field itself, a bad entry on its index: in
    // ["A", 3] the first entry is fine, so the problem is at [1]. In the last case "A" does exist,
    // but it is a node where a graphic is wanted.
    struct Case {
        const char* components;
        const char* field;
        const char* message;
    } cases[] = {
        {R"([ { "type": "TplList", "anything": "A" } ])", "TplList.anything", "an array of paths"},
        {R"([ { "type": "TplList", "anything": ["A", 3] } ])", "TplList.anything[1]", "not a number"},
        {R"([ { "type": "TplList", "anything": ["Nope"] } ])", "TplList.anything[0]", "no node \"Nope\""},
        {R"([ { "type": "TplList", "graphics": ["A"] } ])", "TplList.graphics[0]", "names a node"},
    };
    for (const Case& c : cases) {
        std::string json =
            std::string(R"({ "name": "R", "components": )") + c.components +
            R"(, "children": [ { "name": "A", "components": [ { "type": "TplGraphic" } ] } ] })";
        auto parsed = ParseTemplate(json, "list");
        ASSERT_FALSE(parsed) << c.components;
        ASSERT_EQ(parsed.error().size(), 1u) << c.components;
        EXPECT_EQ(parsed.error()[0].field, c.field);
        EXPECT_NE(parsed.error()[0].message.find(c.message), std::string::npos) << parsed.error()[0].message;
    }
}

}  // namespace
}  // namespace engine
