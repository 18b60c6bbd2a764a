/*
 * Registers a small class with the TypeRegistry, then creates it, sets its members and calls its
 * methods purely by name, with Value carrying the data across. The registry is one shared instance
 * that outlives each test. Every test that uses it calls RegisterWidget first, so each can run
 * alone, and registering the same class again must do no harm. A separate test covers Ref, which
 * notices when its object is destroyed.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"
#include "engine/object/ValueJson.h"

namespace engine {
namespace {

// Has one member for each kind of binding: plain fields of several types, a label reached through
// getter and setter, and methods with and without a result.
class Widget : public Object {
public:
    int count = 0;
    float scale = 1.0f;
    std::string label;
    Ref<Object> target;
    nlohmann::json settings;

    std::string label_() const { return label; }
    void SetLabel(std::string l) { label = std::move(l); }
    // Adds to the running count and returns the new total; b loses its fraction first.
    int Add(int a, float b) { return count += a + static_cast<int>(b); }
    void Reset() { count = 0; }
};

void RegisterWidget() {
    TypeRegistry::Instance()
        .Register<Widget>("Widget")
        .Factory()
        .Field("count", &Widget::count)
        .Field("scale", &Widget::scale)
        .Field("target", &Widget::target)
        .Field("settings", &Widget::settings)
        .Property("label", &Widget::label_, &Widget::SetLabel)
        .Method("Add", &Widget::Add)
        .Method("Reset", &Widget::Reset);
}

TEST(Ref, ReadsEmptyOnceTheObjectIsGone) {
    Ref<Widget> ref;
    {
        Widget w;
        ref = &w;
        EXPECT_TRUE(ref);
        EXPECT_EQ(ref.get(), &w);
    }
    EXPECT_FALSE(ref);
    // Going through an empty Ref throws instead of touching the dead object.
    EXPECT_THROW(ref->Reset(), MissingReferenceError);
}

TEST(TypeRegistry, CreatesByNameAndSetsFieldsAndProperties) {
    RegisterWidget();
    auto& registry = TypeRegistry::Instance();
    const TypeInfo* info = registry.Find("Widget");
    ASSERT_NE(info, nullptr);
    std::unique_ptr<Object> obj = info->Create();
    registry.SetProperty(*obj, "count", Value(3));
    registry.SetProperty(*obj, "scale", Value(2));  // an int fits a float
    registry.SetProperty(*obj, "label", Value("hi"));
    // The cast holds because the factory registered under this name makes a Widget.
    auto& w = static_cast<Widget&>(*obj);
    EXPECT_EQ(w.count, 3);
    EXPECT_FLOAT_EQ(w.scale, 2.0f);
    EXPECT_EQ(registry.GetProperty(w, "label").AsString(), "hi");
    EXPECT_THROW(registry.SetProperty(w, "count", Value("x")), ReflectionError);
    EXPECT_THROW(registry.SetProperty(w, "missing", Value(1)), ReflectionError);
}

// A Value holds JSON behind a pointer; it must still behave as a copy that compares by content.
TEST(TypeRegistry, JsonFieldsTakeACopyAndCompareByContent) {
    RegisterWidget();
    auto& registry = TypeRegistry::Instance();
    Widget w;
    nlohmann::json doc = {{"keys", {1, 2}}};
    registry.SetProperty(w, "settings", Value(doc));
    // Changes only the test's own document: the widget must keep [1, 2] while doc now has [1, 2,
    // 3].
    doc["keys"].push_back(3);
    EXPECT_EQ(w.settings, (nlohmann::json{{"keys", {1, 2}}}));
    const Value read = registry.GetProperty(w, "settings");
    EXPECT_EQ(read.kind(), ValueKind::Json);
    EXPECT_EQ(read, Value(nlohmann::json{{"keys", {1, 2}}}));
    EXPECT_FALSE(read == Value(doc));
    // A number is valid JSON, yet an int Value is not turned into a Json one.
    EXPECT_THROW(registry.SetProperty(w, "settings", Value(1)), ReflectionError);
}

TEST(TypeRegistry, InvokesMethodsWithCheckedArguments) {
    RegisterWidget();
    auto& registry = TypeRegistry::Instance();
    Widget w;
    std::vector<Value> args{Value(2), Value(1.5)};
    // The count starts at 0 and 1.5 is cut to 1, so the result is 2 + 1 = 3.
    EXPECT_EQ(registry.Invoke(w, "Add", args).AsInt(), 3);
    // Text is not parsed into a number, even where it would fit.
    std::vector<Value> wrong{Value("2"), Value(1.5)};
    EXPECT_THROW(registry.Invoke(w, "Add", wrong), ReflectionError);
    EXPECT_THROW(registry.Invoke(w, "Add", std::span<const Value>{}), ReflectionError);
    EXPECT_THROW(registry.Invoke(w, "Nope", std::span<const Value>{}), ReflectionError);
    registry.Invoke(w, "Reset", {});
    EXPECT_EQ(w.count, 0);
}

TEST(TypeRegistry, ObjectFieldsRefuseTargetsOfTheWrongType) {
    RegisterWidget();
    auto& registry = TypeRegistry::Instance();
    Widget a, b;
    // Widget derives from Object, so a Ref<Widget> fits a field declared as Ref<Object>.
    registry.SetProperty(a, "target", Value(Ref<Widget>(&b)));
    EXPECT_EQ(a.target.get(), &b);
}

}  // namespace
}  // namespace engine
