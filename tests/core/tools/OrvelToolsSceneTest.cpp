/*
 * Exercises scene helpers on a small tree that the fixture builds anew for each test: Root holds A
 * and B, A holds A1 and A2, and B holds B1. The tests list, clear, attach, name and search these
 * objects and read the result back from the scene. Deferred destruction takes effect only when a
 * test advances the app with Frames, so checks before and after that call see different states.
 * One test does without the fixture to cover objects that belong to no scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/async/AsyncProcessorManager.h"
#include "core/tools/OrvelToolsScene.h"
#include "engine/scene/Scene.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

using T = OrvelToolsScene;
using Type = OrvelToolsScene::GetAllChildrenType;

// Turns transforms into names so that a single comparison covers both membership and order, and a
// failure prints readable text.
std::vector<std::string> Names(const std::vector<engine::Transform*>& list) {
    std::vector<std::string> names;
    for (auto* t : list) names.push_back(t->gameObject().name());
    return names;
}

// The base fixture is constructed first and destroyed last, so the app exists both when the
// manager is installed on it and when the manager is released.
class OrvelToolsSceneTest : public testing::AppFixture {
protected:
    OrvelToolsSceneTest() {
        // Releases any instance left from before, so that Install binds the manager to the app of
        // this test.
        AsyncProcessorManager::Release();
        AsyncProcessorManager::Install(*app);
        root = scene().CreateObject("Root");
        a = scene().CreateObject("A", root);
        scene().CreateObject("A1", a);
        scene().CreateObject("A2", a);
        b = scene().CreateObject("B", root);
        scene().CreateObject("B1", b);
    }
    ~OrvelToolsSceneTest() override { AsyncProcessorManager::Release(); }

    // Plain pointers to objects created in the scene. They do not notice destruction; a test that
    // destroys one needs an engine::Ref to ask about it afterwards.
    engine::GameObject* root = nullptr;
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
};

TEST_F(OrvelToolsSceneTest, ChildrenAreListedInIndexOrderWithSubtreesRightAfterTheirParent) {
    using Names_ = std::vector<std::string>;
    // The default differs between the two functions: GetAllChildren stops at the direct children,
    // while ForeachAllChildren goes through the whole subtree unless told otherwise.
    EXPECT_EQ(Names(T::GetAllChildren(&root->transform())), (Names_{"A", "B"}));
    EXPECT_EQ(Names(T::GetAllChildren(&root->transform(), Type::All)), (Names_{"A", "A1", "A2", "B", "B1"}));

    Names_ visited;
    T::ForeachAllChildren(&root->transform(),
                          [&](engine::Transform* t) { visited.push_back(t->gameObject().name()); });
    EXPECT_EQ(visited, (Names_{"A", "A1", "A2", "B", "B1"}));  // All by default
    // The callback appends, so the list must be emptied before the second walk.
    visited.clear();
    T::ForeachAllChildren(
        &root->transform(), [&](engine::Transform* t) { visited.push_back(t->gameObject().name()); },
        Type::CurLayer);
    EXPECT_EQ(visited, (Names_{"A", "B"}));
    EXPECT_TRUE(T::GetAllChildren(nullptr, Type::All).empty());
}

TEST_F(OrvelToolsSceneTest, ClearingDeferredRemovesEveryChildAtTheEndOfTheFrame) {
    T::ClearAllChildren(&root->transform());
    EXPECT_EQ(root->childCount(), 2);  // still in place during the frame
    Frames(1);
    EXPECT_EQ(root->childCount(), 0);
    // The deferred way writes nothing, whereas the immediate way logs a name for each child it
    // removes.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(OrvelToolsSceneTest, ClearingImmediatelyLogsEachChildAndLeavesNone) {
    scene().CreateObject("C", root);
    T::ClearAllChildren(&root->transform(), true);
    EXPECT_EQ(root->childCount(), 0);
    std::vector<std::string> logged;
    for (const auto& [level, line] : log.lines)
        if (level == engine::LogLevel::Error) logged.push_back(line);
    // Only direct children are logged, in index order. A1, A2 and B1 go with their parents and
    // leave no line of their own.
    EXPECT_EQ(logged, (std::vector<std::string>{"A", "B", "C"}));
}

TEST(OrvelToolsScene, ClearingOffSceneReachesEveryChild) {
    // Without a scene the engine destroys at once: an index walk would skip every second child.
    engine::GameObject holder("holder");
    for (const char* name : {"a", "b", "c", "d"}) holder.AddChild(engine::GameObject::Create(name));
    T::ClearAllChildren(&holder.transform());
    EXPECT_EQ(holder.childCount(), 0);
}

TEST_F(OrvelToolsSceneTest, AttachingKeepsTheWorldPoseThenResetsTheLocalOne) {
    // Moving Root makes world and local positions differ for everything below it. Without this
    // offset, a kept world pose and a kept local pose would look the same.
    root->transform().SetPosition({10.0f, 0.0f, 0.0f});
    engine::GameObject* loose = scene().CreateObject("Loose");
    loose->transform().SetPosition({3.0f, 4.0f, 5.0f});
    loose->transform().SetLocalScale({2.0f, 2.0f, 2.0f});

    T::AttachToTransform(loose, b, false);
    EXPECT_EQ(loose->parent(), b);
    EXPECT_EQ(loose->transform().position(), glm::vec3(3.0f, 4.0f, 5.0f));
    // B sits at Root's position, so the local x that keeps world x at 3 is 3 - 10 = -7.
    EXPECT_EQ(loose->transform().localPosition(), glm::vec3(-7.0f, 4.0f, 5.0f));

    // Gives the reset a rotation to undo, next to the scale of 2 and the offset already there. The
    // call below leaves out the last argument and so gets the reset.
    loose->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    T::AttachToTransform(loose, a);
    EXPECT_EQ(loose->parent(), a);
    EXPECT_EQ(loose->transform().localPosition(), glm::vec3(0.0f));
    // The glm constructor takes w first, so this is the identity rotation.
    EXPECT_EQ(loose->transform().localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(loose->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(OrvelToolsSceneTest, PathsNameEveryAncestorFromTheRoot) {
    engine::GameObject* button = scene().CreateObject("Button", b->FindChild("B1"));
    EXPECT_EQ(T::GetTransformPath(button), "Root/B/B1/Button");
    EXPECT_EQ(T::GetTransformPath(&button->transform(), '.'), "Root.B.B1.Button");
    EXPECT_EQ(T::GetTransformPath(root), "Root");
    // The function accepts both a GameObject and a Transform pointer, so a bare nullptr would be
    // ambiguous; the cast picks one.
    EXPECT_EQ(T::GetTransformPath(static_cast<engine::GameObject*>(nullptr)), "");
}

// Two questions are kept apart. The Ref turns false once its target is destroyed, while IsNull is
// true only where no object was ever referred to. Code that wants to know whether an object can
// still be used has to ask the Ref.
TEST_F(OrvelToolsSceneTest, ADestroyedButReferencedObjectIsNotNull) {
    engine::Ref<engine::GameObject> kept(a);
    engine::DestroyImmediate(a);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(T::IsNull(kept));
    EXPECT_TRUE(T::IsNull(engine::Ref<engine::GameObject>()));
    EXPECT_TRUE(T::IsNull(static_cast<engine::Object*>(nullptr)));
    EXPECT_FALSE(T::IsNull(root));
}

class Marker : public engine::Component {
public:
    int weight = 0;
};

TEST_F(OrvelToolsSceneTest, SceneLookUpsSkipInactiveObjectsAndApplyThePredicate) {
    auto* onA = a->AddComponent<Marker>();
    auto* onB1 = b->FindChild("B1")->AddComponent<Marker>();
    onB1->weight = 5;
    engine::GameObject* hidden = scene().CreateObject("Hidden", root);
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);

    // The results are sets, so no order is promised. Hidden carries a Marker too and is missing
    // only because it is inactive.
    EXPECT_EQ(T::GetAllInScene<Marker>(), (std::unordered_set<Marker*>{onA, onB1}));
    // The weights are 0 on A and 5 on B1, so the predicate lets only the second through.
    EXPECT_EQ(T::GetAllInScene<Marker>([](Marker* m) { return m->weight > 1; }),
              (std::unordered_set<Marker*>{onB1}));
}

TEST_F(OrvelToolsSceneTest, ASelfDestroyingMarkerLastsUntilTheNextFrame) {
    engine::GameObject* kept = T::SetSign({1.0f, 2.0f, 3.0f}, T::PrimitiveType::Sphere);
    // Held through a Ref because the object is gone after the next frame, and a plain pointer
    // could not be asked about it then.
    engine::Ref<engine::GameObject> sign(T::SetSign({1.0f, 2.0f, 3.0f}, T::PrimitiveType::Cube, true));
    ASSERT_TRUE(sign);
    EXPECT_EQ(kept->name(), "Sphere");
    EXPECT_EQ(sign->name(), "Cube");
    EXPECT_EQ(sign->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(sign->transform().localScale(), glm::vec3(0.1f));
    Frames(1);
    EXPECT_FALSE(sign);
    EXPECT_TRUE(kept->IsAlive());  // no auto-destroy asked
}

// The rule is dot(me - point, forward) > 0, so the answer is true when the point lies behind. In
// the first case, me - point is (0, 0, 5) and forward is +z, which gives 5.
TEST_F(OrvelToolsSceneTest, FacingTestUsesMeMinusPointAlongMyForward) {
    engine::GameObject* me = scene().CreateObject("Me");
    engine::GameObject* point = scene().CreateObject("Point");
    struct Case {
        glm::vec3 pointPos;
        float yaw;  // degrees about y; 0 looks along +z
        // A base rotation in degrees, to which the loop adds yaw on the y axis.
        glm::vec3 pitchYawRoll;
        bool onlyXZ;
        bool expected;
    };
    // For the two pitched rows, me - point is (0, -10, 1) and forward is about (0, 0.98, 0.17). In
    // 3D the product is about -9.8 + 0.17, which is negative. Without y only 0.17 remains, so the
    // answer flips to true.
    const Case cases[] = {
        {{0, 0, -5}, 0, {}, false, true},             // the point is behind: Me - Point runs forward
        {{0, 0, 5}, 0, {}, false, false},             // in front
        {{0, 0, -5}, 180, {}, false, false},          // turned round
        {{-5, 0, 0}, 90, {}, false, true},            // facing +x, point at -x
        {{0, 0, 0}, 0, {}, false, false},             // the same spot: not strictly positive
        {{0, 10, -1}, 0, {-80, 0, 0}, false, false},  // pitched up: the height difference wins in 3D
        {{0, 10, -1}, 0, {-80, 0, 0}, true, true},    // but not on the ground plane
    };
    for (const Case& c : cases) {
        // Both objects are reused, so each pass sets the point's position and my rotation in full;
        // nothing carries over from the row before. Me itself is never moved.
        point->transform().SetPosition(c.pointPos);
        me->transform().SetLocalEulerAngles(c.pitchYawRoll + glm::vec3(0.0f, c.yaw, 0.0f));
        EXPECT_EQ(T::PointOnMyForword(&me->transform(), &point->transform(), c.onlyXZ), c.expected)
            << "point " << c.pointPos.x << "," << c.pointPos.y << "," << c.pointPos.z << " yaw " << c.yaw
            << " onlyXZ " << c.onlyXZ;
    }
    EXPECT_FALSE(T::PointOnMyForword(nullptr, &point->transform()));
}

}  // namespace
}  // namespace quell
