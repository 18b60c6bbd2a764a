/*
 * Tests the kinds of singleton side by side: plain objects created on first use, components that
 * live in the scene, and managers with an initialisation state. The plain kinds differ in how they
 * prevent a second instance, while the component kinds differ in where their object is found or
 * created. Instances and counters are static and outlast a single test, so most tests use a type
 * of their own. The application-quit flag is shared by the component kinds and is reset around
 * each of their tests.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/manager/Manager.h"
#include "core/singleton/MonoSingleton.h"
#include "core/singleton/PlainSingleton.h"
#include "core/singleton/SceneSingleton.h"
#include "core/singleton/Singleton.h"
#include "core/singleton/SingletonRoot.h"
#include "tests/core/framework_support/AppFixture.h"

// A named namespace: the objects made for these types are named after them.
namespace quell::singleton_test {

// The constructor is private, and the friend declaration lets the base class call it. That is the
// form Singleton accepts.
class HiddenCtor : public Singleton<HiddenCtor> {
public:
    int created = 0;
    void OnSingletonCreate() override { ++created; }

private:
    friend class Singleton<HiddenCtor>;
    HiddenCtor() = default;
};

class PublicCtor : public Singleton<PublicCtor> {
public:
    PublicCtor() = default;
};

TEST(Singleton, CreatesOneInstanceThroughTheHiddenConstructorAndTellsItOnce) {
    HiddenCtor& a = HiddenCtor::Instance();
    HiddenCtor& b = HiddenCtor::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.created, 1);
}

// A public constructor is refused when the instance is first requested, with an exception at run
// time. The second pass shows that the failure is not remembered as a finished creation.
TEST(Singleton, RefusesAClassAnyoneCouldConstructAndTriesAgainNextTime) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            PublicCtor::Instance();
            FAIL() << "expected a refusal";
        } catch (const std::logic_error& e) {
            // The message contains the full type name, which depends on the named namespace around
            // these classes.
            EXPECT_EQ(std::string(e.what()),
                      "Non-Public Constructor() not found! in quell::singleton_test::PublicCtor");
        }
    }
}

class Plain : public PlainSingleton<Plain> {
public:
    Plain() { ++constructed; }
    // Atomic because the constructor may run on any of the racing threads.
    static inline std::atomic<int> constructed{0};
};

TEST(PlainSingleton, RacingThreadsShareOneInstanceAndASecondConstructionFails) {
    std::vector<std::thread> threads;
    // Sized in advance, so each thread writes only its own slot and no lock is needed. The slots
    // are read after all threads have been joined.
    std::vector<Plain*> seen(8, nullptr);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&seen, i] { seen[static_cast<std::size_t>(i)] = &Plain::Instance(); });
    for (auto& t : threads) t.join();
    for (Plain* p : seen) EXPECT_EQ(p, &Plain::Instance());
    EXPECT_EQ(Plain::constructed.load(), 1);
    try {
        // This constructor is public, so the refusal has to come at run time. The base class is
        // constructed first, and its exception keeps Plain's own body from running.
        Plain another;
        FAIL() << "expected a refusal";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "Can't create singleton instance more than once.");
    }
}

// A plain singleton whose instance may be replaced, as the log agent's is for each new data folder.
class Replaceable : public PlainSingleton<Replaceable> {
public:
    // Numbers the instances. An address would not do as proof of a new object, since freed memory
    // can be used again at the same place.
    int generation = ++made;
    static void Release(std::vector<int>& flushed) {
        // The callback receives the instance while it is still alive, which is the last chance to
        // save its contents.
        ReleaseInstance([&flushed](Replaceable& r) { flushed.push_back(r.generation); });
    }
    static inline int made = 0;
};

TEST(PlainSingleton, AReleasedInstanceIsToldFirstAndTheNextUseCreatesAFreshOne) {
    std::vector<int> flushed;
    Replaceable::Release(flushed);
    EXPECT_TRUE(flushed.empty()) << "nothing to tell while no instance exists";
    EXPECT_EQ(Replaceable::Existing(), nullptr) << "Existing never creates";

    EXPECT_EQ(Replaceable::Instance().generation, 1);
    EXPECT_EQ(Replaceable::Existing(), &Replaceable::Instance());
    Replaceable::Release(flushed);
    EXPECT_EQ(flushed, std::vector<int>{1});
    EXPECT_EQ(Replaceable::Existing(), nullptr);
    EXPECT_EQ(Replaceable::Instance().generation, 2);
}

// Counts how often the creation hook is called, which must also happen for a component that was
// placed by hand and not created by the singleton.
class Placed : public MonoSingleton<Placed> {
public:
    int created = 0;
    void OnSingletonCreate() override { ++created; }
};
class Fresh : public MonoSingleton<Fresh> {};
// Declaring this static function is how a class chooses the place of its object in the scene.
class AtPath : public MonoSingleton<AtPath> {
public:
    static MonoSingletonPath monoSingletonPath() { return MonoSingletonPath("A/B/C"); }
};
struct PathPQ {
    static MonoSingletonPath monoSingletonPath() { return MonoSingletonPath("P/Q"); }
};
// The path function comes from a base class here, so the lookup has to find inherited members as
// well.
class AtInheritedPath : public PathPQ, public MonoSingleton<AtInheritedPath> {};
class AtEmptyPath : public MonoSingleton<AtEmptyPath> {
public:
    static MonoSingletonPath monoSingletonPath() { return MonoSingletonPath(""); }
};
// Kept for the quit test, so that no other test can have created an instance before it.
class NeverUsed : public MonoSingleton<NeverUsed> {};
class WithoutApp : public MonoSingleton<WithoutApp> {};

class MonoSingletonTest : public testing::AppFixture {
protected:
    // The quit flag is static. Resetting it before and after keeps a test that quits from blocking
    // creation in the following ones.
    MonoSingletonTest() { MonoSingletonCreator::ResetApplicationQuit(); }
    ~MonoSingletonTest() override { MonoSingletonCreator::ResetApplicationQuit(); }
};

TEST_F(MonoSingletonTest, AComponentAlreadyInTheSceneBecomesTheInstance) {
    Placed* placed = scene().CreateObject("GameMain")->AddComponent<Placed>();
    const std::size_t roots = scene().roots().size();
    EXPECT_EQ(Placed::Instance(), placed);
    EXPECT_EQ(Placed::Instance(), placed);
    EXPECT_EQ(placed->created, 1);
    // An unchanged number of roots shows that no extra object was created beside the placed one.
    EXPECT_EQ(scene().roots().size(), roots);
}

TEST_F(MonoSingletonTest, AMissingComponentGetsItsOwnObjectKeptAcrossSceneLoads) {
    Fresh* fresh = Fresh::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject().name(), "Fresh");
    EXPECT_TRUE(fresh->gameObject().dontDestroyOnLoad());
    scene().UnloadNonPersistent();
    EXPECT_EQ(Fresh::Instance(), fresh);
}

TEST_F(MonoSingletonTest, APathBuildsOrReusesTheObjectsAndMarksOnlyANewFirstOne) {
    AtPath* c = AtPath::Instance();
    ASSERT_NE(c, nullptr);
    engine::GameObject* a = scene().FindActive("A");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->dontDestroyOnLoad());
    EXPECT_EQ(c->gameObject().Path(), "A/B/C");
    // Only the top piece carries the mark.
    EXPECT_FALSE(a->FindChild("B")->dontDestroyOnLoad());

    // An existing first piece is reused, never re-marked.
    scene().CreateObject("X");
    // X exists already, so only Y is created below it, and X stays unmarked although both flags
    // are on.
    engine::GameObject* made = MonoSingletonCreator::FindSceneObjectAtPath("X/Y", true, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Path(), "X/Y");
    EXPECT_FALSE(scene().FindActive("X")->dontDestroyOnLoad());
    // With both flags off this is a pure lookup: a missing piece gives null and nothing is built.
    EXPECT_EQ(MonoSingletonCreator::FindSceneObjectAtPath("X/Z", false, false), nullptr);
    // An empty path names no object, so it gives null even when creation is allowed.
    EXPECT_EQ(MonoSingletonCreator::FindSceneObjectAtPath("", true, false), nullptr);

    AtInheritedPath* inherited = AtInheritedPath::Instance();
    ASSERT_NE(inherited, nullptr);
    EXPECT_EQ(inherited->gameObject().Path(), "P/Q");
}

// An empty path cannot be built, so the component gets an object of its own, named after the
// class.
TEST_F(MonoSingletonTest, AnEmptyPathPutsTheComponentOnANamedObject) {
    AtEmptyPath* instance = AtEmptyPath::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->gameObject().name(), "Singleton of AtEmptyPath");
    EXPECT_TRUE(instance->gameObject().dontDestroyOnLoad());
}

TEST_F(MonoSingletonTest, OnceTheApplicationQuitsNothingIsCreatedAnyMore) {
    Fresh* fresh = Fresh::Instance();
    ASSERT_NE(fresh, nullptr);
    scene().BroadcastQuit();
    Frames(1);
    // After the quit even an instance that was created earlier is no longer handed out, so callers
    // have to expect null during shutdown.
    EXPECT_EQ(Fresh::Instance(), nullptr);
    const std::size_t roots = scene().roots().size();
    EXPECT_EQ(NeverUsed::Instance(), nullptr);
    EXPECT_EQ(scene().roots().size(), roots);
}

TEST_F(MonoSingletonTest, DisposeDestroysTheObjectAtTheEndOfTheFrame) {
    Fresh* fresh = Fresh::Instance();
    fresh->Dispose();
    // Destruction is deferred, so the old instance is still returned until the frame ends.
    EXPECT_EQ(Fresh::Instance(), fresh);
    Frames(1);
    Fresh* again = Fresh::Instance();
    ASSERT_NE(again, nullptr);
    // Compares with the object in the scene and not with the old pointer, whose address may have
    // been reused.
    EXPECT_EQ(scene().FindActive("Fresh"), &again->gameObject());
}

// Uses no fixture on purpose: without an application there is no scene to hold a component, and
// the result is null, not an exception.
TEST(MonoSingletonWithoutApplication, GivesNothing) {
    EXPECT_EQ(WithoutApp::Instance(), nullptr);
}

class ServiceA : public SceneSingleton<ServiceA> {};

using SceneSingletonTest = testing::AppFixture;

TEST_F(SceneSingletonTest, LivesUnderTheRootSingletonsObject) {
    ServiceA* a = ServiceA::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(ServiceA::Instance(), a);
    EXPECT_EQ(a->gameObject().name(), "Singleton_quell::singleton_test::ServiceA");
    SingletonRoot* root = SingletonRoot::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject().name(), "Singleton_quell::SingletonRoot");
    EXPECT_EQ(root->gameObject().parent(), nullptr);
    EXPECT_TRUE(root->gameObject().dontDestroyOnLoad());
    // The service hangs below the shared root object. That root is at the top of the scene and
    // marked to be kept, so its children are kept with it.
    EXPECT_EQ(a->gameObject().parent(), &root->gameObject());
}

class SomeManager : public Manager<SomeManager> {};

TEST(Manager, ResetClearsOnlyTheInitialisedFlagAndDestroyClearsEverything) {
    // Created first, so that it captures the log from the start of the test. The count at the end
    // covers everything after this line.
    testing::CapturedLog quiet;
    engine::GameObject host("host");
    auto* component = host.AddComponent<engine::Component>();
    SomeManager& m = SomeManager::Instance();
    m.SetRoot(engine::Ref<engine::Component>(component), LogicWeight::ACCOUNT);
    EXPECT_EQ(m.logicWeight(), LogicWeight::ACCOUNT);
    m.OnAwake();
    m.OnInit();
    EXPECT_TRUE(m.isAwake() && m.isInit());
    // A reset leaves the manager awake and attached to its component, so it can be initialised
    // again without a new SetRoot.
    m.OnReset();
    EXPECT_FALSE(m.isInit());
    EXPECT_TRUE(m.isAwake());
    EXPECT_TRUE(m.main());
    // The manager is static and outlives `host`, so this must drop the reference to the component
    // before the host is destroyed at the end of the test.
    m.OnDestroy();
    EXPECT_FALSE(m.isAwake() || m.isInit() || m.main());
    // Without a component there is nothing to run a routine on, so the call returns 0 in place of
    // a handle.
    EXPECT_EQ(m.StartRoutine(engine::Routine()), 0u);
    EXPECT_EQ(quiet.lines.size(), 1u);
}

}  // namespace quell::singleton_test
