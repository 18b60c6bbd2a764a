/*
 * Runs the binding procedure and the page manager together in a stepped application and watches
 * which pages are shown. Bind asks the fake services for a job and opens the loading page; the
 * test then ends that job by hand, steps a frame and expects the page to be hidden but still
 * registered. A small sample page written by the fixture covers delayed calls that are cancelled
 * by reopening or closing. The managers are singletons, so the fixture sets them up and tears them
 * down around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/async/AsyncProcessorManager.h"
#include "core/events/EventManager.h"
#include "core/log/LogAgent.h"
#include "core/procedure/BindJob.h"
#include "core/procedure/IBindingServices.h"
#include "core/procedure/IStartupServices.h"
#include "core/procedure/ProcedureManager.h"
#include "data/tables/TableDataManager.h"
#include "data/tables/TablePageDao.h"
#include "data/tables/TableUILayerDao.h"
#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/core/assets/AssetTestRoot.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/SteppedApp.h"
#include "ui/loading/LoadingTypes.h"
#include "ui/loading/UILoading.h"
#include "ui/loading/UITest1.h"
#include "ui/pages/UIPageManager.h"
#include "ui/tween/TweenTypes.h"

namespace quell {
namespace {

// A bind job that waits until the test ends it.
class HeldBindJob : public BindJob {
public:
    // Supplies nothing but the name, so the job stays open until MarkJobSuccess, MarkJobFailed or
    // CancelJob is called on it.
    HeldBindJob() : BindJob("NetBindJob") {}
};

// Start-up and binding services with a network and a bind job held open.
class BindingServices : public engine::Object, public IStartupServices, public IBindingServices {
public:
    // The job handed out last, kept so that a test can end it. It is null until the first Bind.
    std::shared_ptr<HeldBindJob> job;

    DependentJob::Ptr CreateSdkInitJob() override { return nullptr; }
    DependentJob::Ptr CreateLogInitJob() override { return nullptr; }
    DependentJob::Ptr CreateLoginJob() override { return nullptr; }
    DependentJob::Ptr CreateLoginJob(float) override { return nullptr; }
    bool IsNetWorkReachability() override { return true; }
    void Init3rdLogSDK() override {}
    void InitSdk() override {}

    // Stores and returns the same job in one step; a second Bind replaces the stored one.
    std::shared_ptr<BindJob> CreateBindJob() override { return job = std::make_shared<HeldBindJob>(); }
    DependentJob::Ptr CreateUploadJob() override { return nullptr; }
    void ResumeServerData() override {}
    void ClearFacebookId() override { ++clearedIds; }
    void Dot(std::string_view, std::string_view, int) override {}

    // Counts the calls to ClearFacebookId, which a failed bind is expected to make once.
    int clearedIds = 0;
};

// References are written as child name, colon, component type. The entry ":UIOrder" has no child
// name and so means the page's own node.
constexpr const char* kTestPage = R"({ "name": "TestPage",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
  "components": [ { "type": "Canvas" }, { "type": "UIOrder" },
    { "type": "UIMono", "keyList": ["Image"], "valueList": ["Image:UGUITweenPosition"], "orderList": [":UIOrder"] } ],
  "children": [ { "name": "Image", "rect": { "size": [100, 100] },
    "components": [ { "type": "Image" },
                    { "type": "UGUITweenPosition", "from": [0, -300, 0], "to": [0, 0, 0], "duration": 0.3 } ] } ] })";

// Lives outside the fixture because the listener is a plain function with no access to it. It
// keeps its value between tests, so a test must reset it before counting.
int testOpens = 0;
void CountTestOpen(std::string) {
    ++testOpens;
}

// The page manager on the game's page and layer tables and the shipped loading template, in a
// running application with the scheduler of delayed calls. Frames last kFrame seconds.
class LoadingPageTest : public testing::SteppedApp {
protected:
    static constexpr double kFrame = 0.1;

    LoadingPageTest() : SteppedApp(kFrame), root(data / "resources") {
        engine::Screen::Set(1080, 1920);
        for (const char* file :
             {"UI/UILoading.prefab.json", "Atlas/Widgets/white.svg", "Atlas/Widgets/spinner.svg"})
            root.Copy(file, file);
        root.Write("UI/UITest1.prefab.json", kTestPage);
        // Prefabs name their components by type string, so the types must be registered before the
        // first page is loaded.
        engine::EngineRuntime::RegisterEngineTypes();
        RegisterTweenTypes();
        RegisterLoadingTypes();
        LogAgent::Release();
        AsyncProcessorManager::Install(*app);

        engine::GameObject* gameMain = app->scene().CreateObject("GameMain");
        engine::GameObject* uiRoot = app->scene().CreateObject("UIRoot", gameMain, true);
        auto* camera = app->scene().CreateObject("UICamera", uiRoot)->AddComponent<engine::Camera>();
        auto* canvas = uiRoot->AddComponent<engine::Canvas>();
        // The canvas needs its render mode and camera before its root layout is computed, and the
        // layout before pages are placed under it.
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->UpdateRootLayout();
        auto* host = gameMain->AddComponent<engine::Component>();

        layers.LoadData(*Shipped("Tables/UILayer.json"));
        std::string rows = *Shipped("Tables/Page.json");
        // Searches for the last bracket instead of trusting the file's end, where a line break may
        // follow. The new row begins with a comma, so the table must already hold a row.
        rows.insert(rows.rfind(']'),
                    R"(, {"id": "UITest1", "ResourceID": "UI/UITest1", "CSharpCtrl": "UITest1",
            "LuaCtrl": "", "layer": 3, "pileType": 0, "pileMutexed": 0, "loadingClose": 0, "screenFit": 0})");
        pageRows.LoadData(rows);
        TableDataManager::SetStaticData(layers);
        TableDataManager::SetStaticData(pageRows);
        pages().SetRoot(engine::Ref<engine::Component>(host), LogicWeight::SYSTEM);
        pages().InitAsset();

        procedures().SetPageOpener(pages().pageOpener());
        // The services object is passed twice, once as the engine object and once as the
        // interface, because it inherits the two separately.
        procedures().SetStartupServices(engine::Ref<IStartupServices>::FromInterface(&services, &services));
        procedures().SetBindingServices(engine::Ref<IBindingServices>::FromInterface(&services, &services));
    }
    ~LoadingPageTest() override {
        // Tests that never bind leave the job null.
        if (services.job) services.job->CancelJob();  // a running job keeps itself alive until it ends
        // The managers shut down while the application still exists, since their host component
        // and pages live in its scene; the application goes last.
        procedures().OnDestroy();
        pages().OnDestroy();
        AsyncProcessorManager::Release();
        LogAgent::Release();
        app.reset();
    }

    // Gives no value when the file cannot be opened, which keeps that case apart from an empty
    // file.
    static std::optional<std::string> Shipped(const std::string& file) {
        std::ifstream in(std::filesystem::path(QUELL_RESOURCE_DIR) / file, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            AdvanceFrame(kFrame);
            // The page manager's late tick is called by hand after each application frame. With
            // frames of 0.1 seconds, Frames(5) covers half a second.
            pages().OnLateTick(static_cast<float>(kFrame));
        }
    }
    UIPageManager& pages() { return UIPageManager::Instance(); }
    ProcedureManager& procedures() { return ProcedureManager::Instance(); }
    // Looks the page up anew on each call, so comparing the result with an earlier pointer tells
    // whether the same instance is still registered.
    UILoading* Loading() { return pages().GetUIPage<UILoading>("UILoading"); }

    testing::CapturedLog log;
    testing::AssetTestRoot root;
    TableUILayerDao layers;
    TablePageDao pageRows;
    BindingServices services;
};

TEST_F(LoadingPageTest, TheBindingFlowShowsTheLoadingPageUntilItsJobEnds) {
    procedures().Bind();
    UILoading* loading = Loading();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->isShow);
    engine::GameObject* go = loading->gameObject();
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(loading->uiLayer, pages().GetUILayer(7)) << "the top layer";
    engine::Transform& spinner = go->Find("Spinner")->transform();
    // Taken as a copy, so the turning spinner cannot change the value it is compared with.
    const glm::quat before = spinner.localRotation();
    Frames(3);
    EXPECT_NE(spinner.localRotation(), before) << "the spinner turns while the player waits";

    // Set before the job is marked as done, so that it is in place when the result is handled.
    services.job->isFirstBind = true;
    services.job->MarkJobSuccess();
    // One frame is enough for the end of the job to reach the page.
    Frames(1);
    EXPECT_FALSE(loading->isShow);
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(Loading(), loading) << "closed pages stay registered";
}

TEST_F(LoadingPageTest, AFailedBindClosesItAndASecondBindShowsTheSamePageAgain) {
    procedures().Bind();
    UILoading* loading = Loading();
    services.job->MarkJobFailed("OnBindResult false");
    Frames(1);
    EXPECT_FALSE(loading->isShow);
    EXPECT_EQ(services.clearedIds, 1);

    // Creates a second job that is left open; the fixture's destructor cancels it.
    procedures().Bind();
    EXPECT_EQ(Loading(), loading);
    EXPECT_TRUE(loading->isShow);
    EXPECT_TRUE(loading->gameObject()->activeInHierarchy());
}

TEST_F(LoadingPageTest, TheFirstSampleAnnouncesItselfOnceASecondAfterItsLastOpening) {
    testOpens = 0;
    EventManager::AddEventListener(UITest1::ON_TEST_OPEN, &CountTestOpen);
    pages().OpenPage("UITest1");
    Frames(5);
    pages().OpenPage("UITest1");
    // Now 0.9 seconds after the second opening but 1.4 after the first, so a timer surviving from
    // the first opening would have fired.
    Frames(9);
    EXPECT_EQ(testOpens, 0) << "the first timer was cancelled";
    // Reaches 1.1 seconds after the second opening, past its one-second delay. The 20 frames that
    // follow show that the timer does not repeat.
    Frames(2);
    EXPECT_EQ(testOpens, 1);
    Frames(20);
    EXPECT_EQ(testOpens, 1);

    pages().OpenPage("UITest1");
    Frames(3);
    // Closes the page 0.3 seconds in, with the timer still pending; two more seconds must pass
    // without a call.
    pages().ClosePage("UITest1");
    Frames(20);
    EXPECT_EQ(testOpens, 1) << "closed before its timer, it stays quiet";
    // The listener list outlives the test, so the function is taken out again, using the same
    // pointer it was added with.
    EventManager::RemoveEventListener(UITest1::ON_TEST_OPEN, &CountTestOpen);
}

}  // namespace
}  // namespace quell
