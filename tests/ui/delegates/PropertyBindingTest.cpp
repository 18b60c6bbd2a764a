/*
 * Checks references to a component's member by name and the bindings that copy values between two
 * such references. The fixture registers a component with an int, a float, a string and a
 * read-only member, and puts one on each of two objects. The first tests call the references
 * directly for conversion and refusal. The binding tests change one side, run an engine frame and
 * look at the other, since the copying happens during frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/object/TypeRegistry.h"
#include "tests/support/CapturedLog.h"
#include "tests/ui/tween/TweenTestScene.h"
#include "ui/delegates/DelegateTypes.h"
#include "ui/delegates/PropertyBinding.h"
#include "ui/delegates/PropertyReference.h"

namespace quell::testing {

// Members of each kind a binding converts between.
class BoundValues : public engine::Component {
public:
    int count = 0;
    float ratio = 0.0f;
    std::string label;
    // Registered as read-only: a reference can read it but not write it.
    int readOnly() const { return 5; }
};

namespace {

class PropertyBindingTest : public TweenScene {
protected:
    void SetUp() override {
        TweenScene::SetUp();
        RegisterDelegateTypes();
        engine::TypeRegistry::Instance()
            .Register<BoundValues>("BoundValues")
            .Base<engine::Component>()
            .Field("count", &BoundValues::count)
            .Field("ratio", &BoundValues::ratio)
            .Field("label", &BoundValues::label)
            .ReadOnly("readOnly", &BoundValues::readOnly);
        // Two separate objects, so a copy between them cannot be mistaken for the value a
        // component already had.
        a = Node("A")->AddComponent<BoundValues>();
        b = Node("B")->AddComponent<BoundValues>();
    }

    BoundValues* a = nullptr;
    BoundValues* b = nullptr;
};

TEST_F(PropertyBindingTest, SetConvertsTextAndNumbersToTheMembersKind) {
    PropertyReference count(a, "count");
    PropertyReference ratio(a, "ratio");
    PropertyReference label(a, "label");
    EXPECT_TRUE(count.Set(engine::Value("12")));
    EXPECT_EQ(a->count, 12);
    // 2.5 and 3.5 are both needed to show the rule: 2.5 goes down to 2 and 3.5 goes up to 4, where
    // plain rounding up would give 3 and 4.
    EXPECT_TRUE(count.Set(engine::Value(2.5)));
    EXPECT_EQ(a->count, 2) << "halves go to the even neighbour";
    EXPECT_TRUE(count.Set(engine::Value(3.5)));
    EXPECT_EQ(a->count, 4);
    // Blanks around a number in text are ignored.
    EXPECT_TRUE(ratio.Set(engine::Value(" 0.25 ")));
    EXPECT_EQ(a->ratio, 0.25f);
    EXPECT_TRUE(ratio.Set(engine::Value(3)));
    EXPECT_EQ(a->ratio, 3.0f);
    EXPECT_TRUE(label.Set(engine::Value(true)));
    EXPECT_EQ(a->label, "True");
    EXPECT_TRUE(label.Set(engine::Value(7)));
    EXPECT_EQ(a->label, "7");

    CapturedLog log;
    // Text must already be a whole number to become an int, although the number 2.5 was rounded
    // above. A refused value leaves the member unchanged and is logged as an error.
    EXPECT_FALSE(count.Set(engine::Value("1.5")));
    EXPECT_FALSE(ratio.Set(engine::Value(true)));
    EXPECT_EQ(a->count, 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unable to convert string to int"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unable to convert bool to float"), 1);
}

TEST_F(PropertyBindingTest, MissingAndReadOnlyMembersAreRefused) {
    PropertyReference missing(a, "nothing");
    // Validity asks for a target and a name and not for the member itself, so a wrong name shows
    // up only as kind None, an empty value or a refused Set.
    EXPECT_TRUE(missing.isValid());
    EXPECT_EQ(missing.GetPropertyType(), engine::ValueKind::None);
    EXPECT_TRUE(missing.Get().IsNone());
    EXPECT_FALSE(missing.Set(engine::Value(1)));

    PropertyReference readOnly(a, "readOnly");
    EXPECT_EQ(readOnly.Get(), engine::Value(5));
    EXPECT_FALSE(readOnly.Set(engine::Value(1)));

    PropertyReference empty;
    EXPECT_FALSE(empty.isValid());
    // A reference without a target counts as equal to null.
    EXPECT_TRUE(empty.Equals(nullptr));
    EXPECT_EQ(empty.ToString(), "");
    // With a component but no name, the text holds a placeholder where the member would be.
    EXPECT_EQ(PropertyReference(a, "").ToString(), "BoundValues.[property]");
    EXPECT_EQ(PropertyReference(a, "count").ToString(), "BoundValues.count");
    EXPECT_TRUE(PropertyReference(a, "count").Equals(&readOnly) == false);
}

TEST_F(PropertyBindingTest, BindingsCopyOnTheirScheduleInTheirDirection) {
    // Set up by name, as a template does.
    auto* binding = Node("Binding")->AddComponent<PropertyBinding>();
    const engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    // Component and member name are separate properties, which together make up one reference, so
    // text data can set them one at a time.
    registry.SetProperty(*binding, "sourceComponent", engine::Value(engine::Ref<engine::Component>(a)));
    registry.SetProperty(*binding, "sourceName", engine::Value("count"));
    registry.SetProperty(*binding, "targetComponent", engine::Value(engine::Ref<engine::Component>(b)));
    registry.SetProperty(*binding, "targetName", engine::Value("label"));
    a->count = 3;
    // Without a direction or schedule set, the binding copies from source to target on each of the
    // two frames, turning the int into text.
    Frames(1);
    EXPECT_EQ(b->label, "3");
    a->count = 4;
    Frames(1);
    EXPECT_EQ(b->label, "4");

    auto* once = Node("Once")->AddComponent<PropertyBinding>();
    once->source = std::make_unique<PropertyReference>(b, "ratio");
    once->target = std::make_unique<PropertyReference>(a, "ratio");
    // The direction is reversed, so the value flows from a, the target, to b, the source.
    once->direction = PropertyBinding::Direction::TargetUpdatesSource;
    once->update = PropertyBinding::UpdateCondition::OnStart;
    a->ratio = 0.5f;
    Frames(1);
    EXPECT_EQ(b->ratio, 0.5f);
    // A binding set to OnStart copies once and then disables itself, which is why the later 0.75
    // never arrives.
    EXPECT_FALSE(once->enabled());
    a->ratio = 0.75f;
    Frames(1);
    EXPECT_EQ(b->ratio, 0.5f);
}

TEST_F(PropertyBindingTest, TwoWayBindingsCopyWhicheverSideChanged) {
    auto* binding = Node("Binding")->AddComponent<PropertyBinding>();
    binding->source = std::make_unique<PropertyReference>(a, "count");
    binding->target = std::make_unique<PropertyReference>(b, "count");
    binding->direction = PropertyBinding::Direction::BiDirectional;
    a->count = 1;
    // Both sides differ before the first copy, 1 against 0, and the source wins.
    Frames(1);
    EXPECT_EQ(b->count, 1);
    b->count = 9;
    Frames(1);
    EXPECT_EQ(a->count, 9) << "the target changed while the source did not";
    a->count = 2;
    Frames(1);
    EXPECT_EQ(b->count, 2);

    // The source is an int and the new target a string. One-way bindings convert between these,
    // but a two-way binding copies neither way.
    binding->target = std::make_unique<PropertyReference>(b, "label");
    b->label = "x";
    Frames(1);
    EXPECT_EQ(a->count, 2) << "members of different kinds are left alone";
    EXPECT_EQ(b->label, "x");
}

}  // namespace
}  // namespace quell::testing
