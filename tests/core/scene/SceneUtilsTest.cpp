/*
 * Covers a set of independent static helpers: number and currency text, angles and vectors, list
 * insertion, and operations on scene objects. The pure functions use plain tests, mostly tables of
 * input and expected result, while those that need objects run on the application fixture's scene.
 * Many cases sit on a boundary, such as INT_MIN, an index one past the end or a null pointer,
 * because the helpers define a result there that callers can rely on.
 */
#include <gtest/gtest.h>

#include <climits>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "core/scene/SceneUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

// Counts the real changes of state, which a look at the active flag alone would not reveal.
class CountsEnables : public engine::Component {
public:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0, disables = 0;
};

class SceneUtilsTest : public testing::AppFixture {};

TEST_F(SceneUtilsTest, SetActiveExSwitchesOnlyOnADifference) {
    engine::GameObject* go = scene().CreateObject("Panel");
    auto* probe = go->AddComponent<CountsEnables>();
    SceneUtils::SetActiveEx(go, true);
    // The single count comes from adding the component to an active object.
    EXPECT_EQ(probe->enables, 1) << "already active: untouched";
    SceneUtils::SetActiveEx(go, false);
    SceneUtils::SetActiveEx(go, false);
    EXPECT_EQ(probe->disables, 1);
    SceneUtils::SetActiveEx(&go->transform(), true);
    EXPECT_EQ(probe->enables, 2);

    // The casts choose the overload, since a bare nullptr would fit both. Each overload logs its
    // own warning and does nothing else.
    SceneUtils::SetActiveEx(static_cast<engine::GameObject*>(nullptr), true);
    SceneUtils::SetActiveEx(static_cast<engine::Transform*>(nullptr), true);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "SceneNode go is null~!"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Transform go is null~!"), 1);
}

TEST(SceneUtils, FormatNumbleGroupsDigitsAndRoundsHalvesAwayFromZero) {
    // INT_MIN is the critical row: its positive counterpart does not fit into 32 bits, so negating
    // it before grouping would overflow.
    const std::pair<std::int32_t, const char*> ints[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
        {-999, "-999"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& [number, text] : ints) EXPECT_EQ(SceneUtils::FormatNumble(number), text) << number;
    // Floats are rounded to a whole number before grouping: 1234.5 becomes 1235 and then "1,235".
    // A value that rounds to zero from below loses its sign, so -0.4 gives "0".
    const std::pair<float, const char*> floats[] = {
        {1234.5f, "1,235"}, {2.5f, "3"}, {-2.5f, "-3"}, {0.4f, "0"}, {-0.4f, "0"}, {1e9f, "1,000,000,000"},
    };
    for (const auto& [number, text] : floats) EXPECT_EQ(SceneUtils::FormatNumble(number), text) << number;
}

TEST(SceneUtils, ConvertCurrencyAbbreviatesWithTruncatingDivisions) {
    // The division drops the remainder: 1500 / 1000 gives "1K", and INT_MAX / 1000000000 gives
    // "2G". Negative amounts are neither shortened nor grouped.
    const std::pair<std::int32_t, const char*> cases[] = {
        {999, "999"},        {1000, "1K"},       {1500, "1K"},    {999999, "999K"}, {1000000, "1M"},
        {999999999, "999M"}, {1000000000, "1G"}, {INT_MAX, "2G"}, {-5000, "-5000"},
    };
    for (const auto& [currency, text] : cases)
        EXPECT_EQ(SceneUtils::ConvertCurrency(currency), text) << currency;
}

TEST(SceneUtils, AnglesWrapAndLerpTheShortWay) {
    EXPECT_FLOAT_EQ(SceneUtils::WrapAngle(190), -170);
    EXPECT_FLOAT_EQ(SceneUtils::WrapAngle(-190), 170);
    // The upper end belongs to the range, so 180 stays as it is and does not become -180.
    EXPECT_FLOAT_EQ(SceneUtils::WrapAngle(180), 180);
    EXPECT_FLOAT_EQ(SceneUtils::WrapAngle360(-30), 330);
    // From 350 to 10 the short way is +20. Half of it gives 360, which is not wrapped back to 0.
    EXPECT_FLOAT_EQ(SceneUtils::LerpAngleUnClamped(350, 10, 0.5f), 360);
    // From 10 to 350 the short way is -20. The factor 2 is not limited to 1, so the result is 10 -
    // 40 = -30.
    EXPECT_FLOAT_EQ(SceneUtils::LerpAngleUnClamped(10, 350, 2.0f), -30);
    EXPECT_NEAR(SceneUtils::GetAngleFromDirection({1, 0, 0}), 90, 1e-4);
    // A direction of length 2 yields a dot of 2, outside the domain of acos, hence NaN. Callers
    // have to pass a unit vector.
    EXPECT_TRUE(std::isnan(SceneUtils::GetRotationFromDir({0, 0, 2}))) << "the dot is not clamped";
}

TEST(SceneUtils, SlerpTakesTheShortArcUnlessTheSignedAngleIsBetween180And270) {
    const glm::vec3 half = SceneUtils::Slerp({1, 0, 0}, {0, 0, 1}, 0.5f);
    EXPECT_NEAR(half.x, 0.70710677f, 1e-5);
    EXPECT_NEAR(half.z, 0.70710677f, 1e-5);
    EXPECT_NEAR(glm::length(half), 1.0f, 1e-5);

    const glm::vec3 a{1, 0, 0}, b{-1, 0, 1};  // 135 degrees apart, signed 225 about up
    const glm::vec3 longWay = SceneUtils::Slerp(a, b, 0.5f);
    const float turned = glm::degrees(std::acos(glm::dot(glm::normalize(longWay), a)));
    // Half of the signed 225 degrees is 112.5. The short arc of 135 would have given 67.5.
    EXPECT_NEAR(turned, 112.5f, 1e-3);
    // The length is blended linearly, apart from the direction: (1.414 + 1) / 2 is about 1.207.
    EXPECT_NEAR(glm::length(longWay), (glm::length(b) + 1.0f) / 2.0f, 1e-5);
    // At 0 and 1 the inputs come back exactly, so no tolerance is needed.
    EXPECT_EQ(SceneUtils::Slerp(a, b, 0.0f), a);
    EXPECT_EQ(SceneUtils::Slerp(a, b, 1.0f), b);
}

TEST(SceneUtils, AddInsertsAtTheIndexAndAppendsAtCountOrOneMore) {
    using L = std::vector<std::string>;
    // With two elements, index 2 is the count and 3 is one more. Both append.
    const std::pair<int, L> cases[] = {
        {0, {"x", "a", "b"}}, {1, {"a", "x", "b"}}, {2, {"a", "b", "x"}}, {3, {"a", "b", "x"}}};
    for (const auto& [index, expected] : cases) {
        L list{"a", "b"};
        SceneUtils::Add(list, std::string("x"), index);
        EXPECT_EQ(list, expected) << index;
    }
    // The first index on either side that is refused. The list must be unchanged after the throw,
    // so the check comes before the insertion.
    for (int bad : {-1, 4}) {
        L list{"a", "b"};
        EXPECT_THROW(SceneUtils::Add(list, std::string("x"), bad), std::out_of_range);
        EXPECT_EQ(list, (L{"a", "b"}));
    }
}

TEST(SceneUtils, SmallHelpers) {
    std::list<int> numbers{1, 4, 6};
    // Returns a pointer to the first match, here 4 and not 6. A null container counts as one
    // without a match.
    ASSERT_NE(SceneUtils::Find(&numbers, [](int v) { return v % 2 == 0; }), nullptr);
    EXPECT_EQ(*SceneUtils::Find(&numbers, [](int v) { return v % 2 == 0; }), 4);
    EXPECT_EQ(SceneUtils::Find(static_cast<std::list<int>*>(nullptr), [](int) { return true; }), nullptr);
    EXPECT_EQ(SceneUtils::GetColor("FF0000"), engine::Color(1, 0, 0, 1));
    // Text that is not a hex colour gives the clear colour instead of an error.
    EXPECT_EQ(SceneUtils::GetColor("red"), engine::Color::Clear());
    // The height of 3 is ignored, and the tiny x of 0.0005 leaves no trace in the result, which is
    // exactly (1, 0, 0).
    EXPECT_EQ(SceneUtils::ToXZVerticalVector({0.0005f, 3, 1}), glm::vec3(1, 0, 0));
}

TEST_F(SceneUtilsTest, SearchHierarchyVisitsTheLastChildFirstAndClearsItsStack) {
    engine::GameObject* root = scene().CreateObject("Root");
    engine::GameObject* first = scene().CreateObject("First", root);
    engine::GameObject* last = scene().CreateObject("Last", root);
    engine::GameObject* inFirst = scene().CreateObject("Icon", first);
    engine::GameObject* inLast = scene().CreateObject("Icon", last);
    (void)inFirst;
    EXPECT_EQ(SceneUtils::SearchHierarchy(&root->transform(), "Root"), &root->transform());
    EXPECT_EQ(SceneUtils::SearchHierarchy(&root->transform(), "Missing"), nullptr);
    // Two objects are named "Icon". Children go onto a stack in order and come off in reverse, so
    // the branch under Last is searched first. The hit ends the walk early, and the remaining
    // entries must be cleared so that a later search does not visit them.
    EXPECT_EQ(SceneUtils::SearchHierarchy(&root->transform(), "Icon"), &inLast->transform());
    EXPECT_EQ(SceneUtils::SearchHierarchy(&root->transform(), "first"), nullptr);
    EXPECT_EQ(SceneUtils::SearchHierarchy(&root->transform(), "first", true), &first->transform());
}

TEST_F(SceneUtilsTest, SetParentAndResetPutAnObjectAtItsNeutralPose) {
    engine::GameObject* parent = scene().CreateObject("Parent");
    parent->SetLayer(5);
    parent->transform().SetLocalPosition({10, 0, 0});
    engine::GameObject* child = scene().CreateObject("Child");
    // Has to exist before the call to SetParent, so that the layer can be seen to reach deeper
    // than the direct child.
    scene().CreateObject("Grandchild", child);
    child->transform().SetLocalScale({2, 2, 2});
    SceneUtils::SetParent(&child->transform(), &parent->transform());
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(child->transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(child->transform().localScale(), glm::vec3(1));
    EXPECT_EQ(child->GetChild(0)->layer(), 5) << "the parent's layer goes down the subtree";

    child->transform().SetLocalPosition({1, 2, 3});
    // Resets the pose and, with these arguments, also switches the object off.
    SceneUtils::Reset(child, true, false);
    EXPECT_EQ(child->transform().localPosition(), glm::vec3(0));
    EXPECT_FALSE(child->activeSelf());
}

TEST_F(SceneUtilsTest, AddRootObjectGoesUnderGameMainAndSurvivesSceneLoads) {
    // GameMain does not exist yet, so the object stays at the top of the scene. The parent is
    // looked up at the time of the call and is not applied afterwards.
    engine::GameObject* loose = SceneUtils::AddRootObject("Loose");
    EXPECT_EQ(loose->parent(), nullptr);
    engine::GameObject* main = scene().CreateObject("GameMain");
    engine::GameObject* kept = SceneUtils::AddRootObject("Kept");
    EXPECT_EQ(kept->parent(), main);
    EXPECT_TRUE(loose->dontDestroyOnLoad());
}

TEST_F(SceneUtilsTest, RequireComponentReturnsTheExistingOneOrAddsIt) {
    engine::GameObject* go = scene().CreateObject("Holder");
    auto* added = SceneUtils::RequireComponent<CountsEnables>(go);
    // Asking through the transform finds the component that was added through the object, so both
    // overloads work on the same holder.
    EXPECT_EQ(SceneUtils::RequireComponent<CountsEnables>(&go->transform()), added);
    EXPECT_EQ(go->GetComponents<CountsEnables>().size(), 1u);
    EXPECT_EQ(SceneUtils::RequireComponent<CountsEnables>(static_cast<engine::GameObject*>(nullptr)),
              nullptr);
}

}  // namespace
}  // namespace quell
