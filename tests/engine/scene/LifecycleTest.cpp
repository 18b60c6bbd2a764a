/*
 * Checks when a scene calls component callbacks, when destroyed objects really go, and how objects
 * are reparented and looked up. Probe components write each callback they receive to one shared
 * log, and tests compare that log with the expected order. Frame drives the scene by hand through
 * starts, updates, late updates and the destroy flush, so nothing advances until a test asks for
 * it. The hooks on Probe let a test change the scene from inside a callback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Shared by all probes, so entries keep the call order across objects. The fixture clears it
// before each test.
std::vector<std::string> g_log;

// A callback logs first and runs its hook afterwards, so its own entry stands ahead of whatever
// the hook triggers.
class Probe : public Component {
public:
    std::function<void()> onUpdate, onStart, onEnable, onDestroy;
    void Awake() override { g_log.push_back(name() + ".Awake"); }
    void OnEnable() override {
        g_log.push_back(name() + ".OnEnable");
        if (onEnable) onEnable();
    }
    void Start() override {
        g_log.push_back(name() + ".Start");
        if (onStart) onStart();
    }
    void Update() override {
        g_log.push_back(name() + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { g_log.push_back(name() + ".OnDisable"); }
    void OnDestroy() override {
        g_log.push_back(name() + ".OnDestroy");
        if (onDestroy) onDestroy();
    }
};

Probe* AddProbe(GameObject* go, const std::string& name) {
    auto p = std::make_unique<Probe>();
    // The name has to be set before attaching: on an active object AttachComponent brings on Awake
    // and OnEnable, and both log it.
    p->SetName(name);
    return static_cast<Probe*>(go->AttachComponent(std::move(p)));
}

// Starts come before updates so that a waiting component gets Start ahead of its first Update. The
// flush comes last, so an object handed to Destroy during a pass lives until the passes are over.
void Frame(Scene& scene) {
    scene.RunStarts();
    scene.RunUpdates(nullptr);
    scene.RunLateUpdates(nullptr);
    scene.FlushDestroys();
}

class SceneLifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    Scene scene;
};

TEST_F(SceneLifecycle, RunsAwakeEnableStartUpdateDisableDestroyInOrder) {
    GameObject* go = scene.CreateObject("a");
    AddProbe(go, "p");
    Frame(scene);
    go->SetActive(false);
    // The probe is already disabled and Destroy only queues the object, so the second frame adds
    // OnDestroy and no further Update or OnDisable.
    scene.Destroy(go);
    Frame(scene);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.OnDisable",
                                               "p.OnDestroy"}));
}

TEST_F(SceneLifecycle, DetachedTreesComeAliveWhenAttachedUnderAnActiveParent) {
    auto tree = GameObject::Create("t");
    AddProbe(tree.get(), "p");
    auto* child = tree->AddChild(GameObject::Create("c"));
    child->SetActive(false);
    AddProbe(child, "q");
    EXPECT_TRUE(g_log.empty());
    GameObject* root = scene.CreateObject("root");
    root->AddChild(std::move(tree));
    // The log holds p alone: q sits on an inactive child, so attaching the tree neither wakes nor
    // enables it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    child->SetActive(true);
    EXPECT_EQ(g_log.back(), "q.OnEnable");
}

TEST_F(SceneLifecycle, RefReadsEmptyOnlyAtTheDeferredDestroy) {
    GameObject* go = scene.CreateObject("a");
    Probe* p = AddProbe(go, "p");
    Ref<GameObject> goRef(go);
    Ref<Probe> pRef(p);
    scene.Destroy(go);
    EXPECT_TRUE(goRef);
    EXPECT_EQ(scene.roots().size(), 1u);
    scene.FlushDestroys();
    EXPECT_FALSE(goRef);
    // The component reference empties along with the one to its object, although only the object
    // was passed to Destroy.
    EXPECT_FALSE(pRef);
    EXPECT_TRUE(scene.roots().empty());
}

TEST_F(SceneLifecycle, ObjectsCreatedAndDestroyedInsideCallbacksAreSafe) {
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    Probe* pa = AddProbe(a, "pa");
    AddProbe(b, "pb");
    Ref<GameObject> bRef(b);
    // pa destroys b immediately and spawns a new object while the update pass runs.
    pa->onUpdate = [&] {
        if (bRef) scene.DestroyImmediate(bRef.get());
        // The limit on roots keeps pa from adding another object on each later update.
        if (scene.roots().size() < 3) AddProbe(scene.CreateObject("n"), "pn");
    };
    Frame(scene);
    EXPECT_FALSE(bRef);
    Frame(scene);
    // The new object starts before its first update, one frame later.
    auto first = std::find(g_log.begin(), g_log.end(), "pn.Start");
    auto upd = std::find(g_log.begin(), g_log.end(), "pn.Update");
    ASSERT_NE(first, g_log.end());
    EXPECT_LT(first, upd);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "pb.Update"), 0);
}

TEST_F(SceneLifecycle, AComponentThatDestroysItselfInUpdateIsGoneAtTheFrameEnd) {
    GameObject* a = scene.CreateObject("a");
    Probe* p = AddProbe(a, "p");
    Ref<Probe> ref(p);
    // Destroying the running component is deferred, so the hook can return before its probe is
    // freed by the flush.
    p->onUpdate = [&] { scene.Destroy(p); };
    Frame(scene);
    EXPECT_FALSE(ref);
    EXPECT_EQ(a->components().size(), 1u);  // the transform stays
    // The remaining transform is not part of this count, which is why it reads 0 while the object
    // still lists one component.
    EXPECT_EQ(scene.liveComponentCount(), 0u);
}

TEST_F(SceneLifecycle, ReparentingKeepsWorldPoseOrLocalValues) {
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    a->transform().SetLocalPosition({10, 0, 0});
    b->transform().SetLocalPosition({1, 2, 0});
    b->SetParent(a, true);
    EXPECT_EQ(b->parent(), a);
    EXPECT_NEAR(b->transform().position().x, 1.0f, 1e-5);
    // Keeping the world pose rewrites the local value: world 1 under a parent at 10 gives 1 - 10 =
    // -9.
    EXPECT_NEAR(b->transform().localPosition().x, -9.0f, 1e-5);
    b->SetParent(nullptr, false);
    EXPECT_EQ(b->parent(), nullptr);
    // Without keeping the pose, local -9 is left alone and becomes the world position once there
    // is no parent.
    EXPECT_NEAR(b->transform().position().x, -9.0f, 1e-5);
    EXPECT_FALSE(a->SetParent(a));  // never under itself
    EXPECT_EQ(scene.roots().size(), 2u);
}

TEST_F(SceneLifecycle, FindsChildrenByPathAndComponentsByBaseType) {
    GameObject* root = scene.CreateObject("root");
    GameObject* mid = scene.CreateObject("mid", root);
    GameObject* leaf = scene.CreateObject("leaf", mid);
    AddProbe(leaf, "p");
    mid->SetActive(false);
    EXPECT_EQ(root->Find("mid/leaf"), leaf);
    // Passing false leaves out inactive objects, so the path already fails at mid.
    EXPECT_EQ(root->Find("mid/leaf", false), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(false), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Component>(true), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Probe>(true), nullptr);
    // The leaf itself was never switched off; its inactive parent is enough to hide it.
    EXPECT_EQ(scene.FindActive("leaf"), nullptr);
    mid->SetActive(true);
    EXPECT_EQ(scene.FindActive("leaf"), leaf);
    // The upward search begins at the object itself, so leaf finds its own probe.
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(), leaf->GetComponent<Probe>());
}

}  // namespace
}  // namespace engine
