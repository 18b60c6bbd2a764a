/*
 * Tests the helpers that run callbacks after a wait and create objects from templates, all through
 * a real scene. The waits run on a single runner object that is created on first use and survives
 * scene changes. The template tests write small prefab files to a temporary resource root and
 * check where the copies land and what is logged on failure.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/routine/RoutineRunner.h"
#include "engine/app/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

class RoutineRunnerTest : public testing::AppFixture {
protected:
    // Keeps only lines of level Error, in order, so that tests can compare the exact messages and
    // their number without noise from other levels.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& [level, text] : log.lines)
            if (level == engine::LogLevel::Error) out.push_back(text);
        return out;
    }
    int RunnerObjects() {
        int n = 0;
        scene().ForEachObject([&](engine::GameObject& g) { n += g.name() == "RoutineRunner" ? 1 : 0; }, true);
        return n;
    }
};

TEST_F(RoutineRunnerTest, TheFirstUseCreatesOneRunnerThatOutlivesSceneChanges) {
    EXPECT_EQ(RunnerObjects(), 0);
    // An empty callback is allowed, so this serves purely to bring the runner into being.
    RoutineRunner::WaitOneFrame(nullptr);
    RoutineRunner* runner = RoutineRunner::instance();
    RoutineRunner::WaitOneFrame(nullptr);
    EXPECT_EQ(RunnerObjects(), 1);
    // Removes whatever is not marked persistent. The same pointer afterwards shows that the runner
    // was kept, not created again.
    scene().UnloadNonPersistent();
    Frames(2);
    EXPECT_EQ(RoutineRunner::instance(), runner);
    EXPECT_EQ(RunnerObjects(), 1);
    EXPECT_EQ(app->routines().runningCount(), 0u) << "the empty waits have ended";
}

// Asks for a wait in the middle of a frame, from its own Update. requestedAt stays -1 until then,
// which limits it to one request. ranAt must be set before the first Update, and the component
// must live until the callback runs, since the callback captures it.
class CallsDuringUpdate : public engine::Component {
public:
    std::vector<std::int64_t>* ranAt = nullptr;
    std::int64_t requestedAt = -1;
    void Update() override {
        if (requestedAt >= 0) return;
        requestedAt = engine::Time::frameCount();
        RoutineRunner::WaitOneFrame([this] { ranAt->push_back(engine::Time::frameCount()); });
    }
};

TEST_F(RoutineRunnerTest, WaitOneFrameRunsInTheNextFrameWhereverItIsAskedFrom) {
    std::vector<std::int64_t> ranAt;
    RoutineRunner::WaitOneFrame([&] { ranAt.push_back(engine::Time::frameCount()); });
    EXPECT_TRUE(ranAt.empty());
    Frames(1);
    EXPECT_EQ(ranAt, (std::vector<std::int64_t>{1}));

    auto* caller = scene().CreateObject("caller")->AddComponent<CallsDuringUpdate>();
    caller->ranAt = &ranAt;
    Frames(3);
    ASSERT_EQ(ranAt.size(), 2u);
    // Compares with the frame of the request, as a wait begun during Update could otherwise end
    // within the same frame.
    EXPECT_EQ(ranAt[1], caller->requestedAt + 1);
}

TEST_F(RoutineRunnerTest, WaitRoutineRunsAfterTheEngineWait) {
    int ran = 0;
    RoutineRunner::WaitRoutine([&] { ++ran; }, engine::WaitForSeconds{0.25f});
    // The 0.25 seconds run out in the third frame, not the second, so this test depends on how
    // much time the fixture adds per frame.
    Frames(2);
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(RoutineRunnerTest, AMissingTemplateGivesNothingAndOneErrorLine) {
    // The whole list of errors is compared below, so lines left from the set-up must not be in it.
    log.lines.clear();
    EXPECT_EQ(RoutineRunner::InstantiateSceneNode("Missing/Thing"), nullptr);
    EXPECT_EQ(RoutineRunner::InstantiateWithComponent<engine::Camera>("Missing/Thing"), nullptr);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"【Job】InstantiateSceneNode failed. Name: Missing/Thing",
                                        "【Job】InstantiateWithComponent failed. Name: Missing/Thing"}));
}

class RoutineRunnerTemplates : public RoutineRunnerTest {
protected:
    RoutineRunnerTemplates() {
        // The types have to be registered before a template is loaded, or "Camera" in
        // Eye.prefab.json could not be turned into a component.
        engine::RegisterSceneTypes();
        // The resource root is global. It is remembered here and put back by the destructor, so
        // that later tests do not look in this folder.
        previousRoot = engine::Resources::root();
        root = dataDir / "resources";
        std::filesystem::create_directories(root / "Prefab");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it. It is found later as "Prefab/Node", without the extension.
        std::ofstream(root / "Prefab/Node.prefab.json")
            << R"({ "name": "Node", "children": [ { "name": "Child" } ] })";
        std::ofstream(root / "Prefab/Eye.prefab.json")
            << R"({ "name": "Eye", "components": [ { "type": "Camera", "depth": 3 } ] })";
        engine::Resources::SetRoot(root);
    }
    ~RoutineRunnerTemplates() override { engine::Resources::SetRoot(previousRoot); }
    std::filesystem::path root, previousRoot;
};

TEST_F(RoutineRunnerTemplates, CopiesGoUnderTheParentOrToTheTopOfTheScene) {
    engine::GameObject* parent = scene().CreateObject("Parent");
    engine::GameObject* under = RoutineRunner::InstantiateSceneNode("Prefab/Node", &parent->transform());
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->parent(), parent);
    EXPECT_NE(under->FindChild("Child"), nullptr);
    engine::GameObject* top = RoutineRunner::InstantiateSceneNode("Prefab/Node");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->parent(), nullptr);
    // Having no parent is not enough: the copy must also belong to the scene, at its top level.
    EXPECT_TRUE(top->isAttached());

    engine::Camera* eye = RoutineRunner::InstantiateWithComponent<engine::Camera>("Prefab/Eye");
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->depth, 3);
    // This template exists but has no Camera, and that too gives null.
    EXPECT_EQ(RoutineRunner::InstantiateWithComponent<engine::Camera>("Prefab/Node"), nullptr);
}

TEST_F(RoutineRunnerTemplates, ACopyOfTheWrongTypeIsDroppedWithAnErrorLine) {
    auto source = engine::Resources::LoadTemplate("Prefab/Node");
    ASSERT_TRUE(source);
    // Counting the roots before and after shows that the unsuitable copy does not stay behind in
    // the scene.
    const std::size_t roots = scene().roots().size();
    log.lines.clear();
    EXPECT_EQ(RoutineRunner::InstantiateSceneNode<engine::Camera>(*source), nullptr);
    EXPECT_EQ(scene().roots().size(), roots);
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "【Job】Trying to create an object named Node, but expected the wrong type."}));
    // The same template works once the requested type fits, so the refusal above is due to the
    // type alone.
    EXPECT_NE(RoutineRunner::InstantiateSceneNode<engine::GameObject>(*source), nullptr);
}

}  // namespace
}  // namespace quell
