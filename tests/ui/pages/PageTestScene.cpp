/*
 * Builds the small running application that the page tests share, with its templates, tables and
 * page types. The constructor writes the templates to a resources folder, registers the types,
 * creates the scene, loads the tables and then starts the page manager. Tests open pages by id,
 * step time with Frames and read results through CanvasOrder and TakeTrace. The manager, the hook
 * trace and the resources root are shared between tests, so setup and teardown have to reset them.
 */
#include "tests/ui/pages/PageTestScene.h"

#include "engine/object/TypeRegistry.h"
#include "ui/framework/UIMono.h"

namespace quell::testing {

namespace {

// A page: its own canvas, one sorting-order component, controls bound by key. The second
// "Button_Close" is a duplicate that must lose to the first.
constexpr const char* kBasic = R"({ "name": "Basic",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
  "components": [ { "type": "Canvas" }, { "type": "UIOrder" },
    { "type": "UIMono", "keyList": ["Button_Close", "Text_Info", "EffectRoot", "Button_Close"],
      "valueList": ["Button_Close:Button", "Text_Info:Text", "EffectRoot", "Text_Info:Text"],
      "orderList": [":UIOrder"] } ],
  "children": [
    { "name": "Button_Close", "rect": { "size": [120, 120] }, "components": [ { "type": "Image" }, { "type": "Button" } ] },
    { "name": "Text_Info", "rect": { "size": [400, 80] }, "components": [ { "type": "Text", "text": "hi" } ] },
    { "name": "EffectRoot", "rect": { "size": [10, 10] } } ] })";

// A nested canvas and a group of particle renderers, each with its own sorting order.
constexpr const char* kNested = R"({ "name": "Nested", "rect": {},
  "components": [ { "type": "Canvas" }, { "type": "UIOrder" },
    { "type": "UIMono", "orderList": [":UIOrder", "Inner:UIOrder", "Fx:UIOrder"] } ],
  "children": [
    { "name": "Inner", "rect": {}, "components": [ { "type": "Canvas", "overrideSorting": true }, { "type": "UIOrder" } ] },
    { "name": "Fx", "rect": {}, "components": [ { "type": "UIOrder" } ],
      "children": [ { "name": "P1", "rect": {}, "components": [ { "type": "ParticleSystemRenderer", "sortingOrder": 5 } ] },
                    { "name": "P2", "rect": {}, "components": [ { "type": "ParticleSystemRenderer", "sortingOrder": 2 } ] } ] } ] })";

// The item overrides sorting with its own canvas and lists its own UIOrder. DefaultPages has no
// row for it, so opening those pages does not load it.
constexpr const char* kItem = R"({ "name": "Item", "rect": { "size": [100, 100] },
  "components": [ { "type": "Canvas", "overrideSorting": true }, { "type": "UIOrder" },
    { "type": "UIMono", "uiType": 1, "orderList": [":UIOrder"] } ] })";

// Without a UIMono the view is never built, though the page is still registered.
constexpr const char* kNoMono = R"({ "name": "NoMono", "rect": {}, "components": [ { "type": "Canvas" } ] })";

// The reverse case: a UIMono is enough to build and show the page, and the lack of a canvas is
// logged.
constexpr const char* kNoCanvas =
    R"({ "name": "NoCanvas", "rect": {}, "components": [ { "type": "UIMono" } ] })";

// With a kFrame of 0.1 s these times are four and three frames; changing them shifts the frame
// counts in the animation tests. The controller path has to match the PageAnim file written by the
// constructor.
constexpr const char* kAnimated = R"({ "name": "Animated", "rect": {},
  "components": [ { "type": "Canvas" }, { "type": "UIOrder" },
    { "type": "UIMono", "orderList": [":UIOrder"] },
    { "type": "Animator", "controller": "Pages/PageAnim" },
    { "type": "UIPageAnimation", "animators": [":Animator"], "enterTime": 0.4, "exitTime": 0.3 } ] })";

// Transitions leave from AnyState, so In can cut into Out when a page is reopened during its exit.
// Nothing leads back to Idle, so the last state can still be read many frames later.
constexpr const char* kPageAnim = R"({
  "parameters": [ { "name": "In", "type": "trigger" }, { "name": "Out", "type": "trigger" } ],
  "layers": [ { "name": "Base Layer", "defaultState": "Idle",
    "states": [ { "name": "Idle" }, { "name": "In" }, { "name": "Out" } ],
    "transitions": [
      { "from": "AnyState", "to": "In", "conditions": [ { "parameter": "In", "mode": "if" } ] },
      { "from": "AnyState", "to": "Out", "conditions": [ { "parameter": "Out", "mode": "if" } ] } ] } ] })";

}  // namespace

// kBasic lists Button_Close twice, the second time with a Text as its value, so the lookup gives
// the Button when the first entry wins. Missing has no key in that template and exercises a failed
// lookup.
void TestView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Close = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Close"));
    Text_Info = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("Text_Info"));
    EffectRoot = engine::Ref<engine::GameObject>(mono->GetValueByKey<engine::GameObject>("EffectRoot"));
    Missing = engine::Ref<engine::Image>(mono->GetValueByKey<engine::Image>("Missing"));
}

// The names registered here are the ones the CSharpCtrl column of the page table refers to.
// TestItem is registered too, or the NotAPage row would fail as an unknown class. The constructor
// calls this for each test, so it can run many times in one process.
void RegisterTestPageTypes() {
    engine::EngineRuntime::RegisterEngineTypes();
    RegisterUIFrameworkTypes();
    auto& r = engine::TypeRegistry::Instance();
    r.Register<TestPage>("TestPage").Base<UIPage>().Factory();
    r.Register<TestItem>("TestItem").Base<UIItem>().Factory();
}

PageScene::PageScene() : SteppedApp(kFrame) {
    engine::Screen::Set(1080, 1920);
    // Read before SetRoot replaces it, so the destructor can put it back.
    previousRoot = engine::Resources::root();
    engine::Resources::SetRoot(dir);
    WriteFile("Pages/Basic.prefab.json", kBasic);
    WriteFile("Pages/Nested.prefab.json", kNested);
    WriteFile("Pages/Item.prefab.json", kItem);
    WriteFile("Pages/NoMono.prefab.json", kNoMono);
    WriteFile("Pages/NoCanvas.prefab.json", kNoCanvas);
    WriteFile("Pages/Animated.prefab.json", kAnimated);
    WriteFile("Pages/PageAnim.controller.json", kPageAnim);

    RegisterTestPageTypes();
    // The trace is static and outlives a fixture, so entries left by an earlier test are dropped.
    Trace().clear();
    LogAgent::Release();
    AsyncProcessorManager::Install(*app);

    gameMain = scene().CreateObject("GameMain");
    uiRoot = scene().CreateObject("UIRoot", gameMain, true);
    camera = scene().CreateObject("UICamera", uiRoot)->AddComponent<engine::Camera>();
    auto* canvas = uiRoot->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->UpdateRootLayout();
    auto* host = gameMain->AddComponent<engine::Component>();

    // The manager's layers come from the table, so the tables go in before it is started.
    LoadTables(DefaultLayers(), DefaultPages());
    pages().SetRoot(engine::Ref<engine::Component>(host), LogicWeight::SYSTEM);
    pages().InitAsset();
}

PageScene::~PageScene() {
    // The manager goes first, while the scene its pages live in still exists. The scheduler was
    // installed on app and is released before app is reset.
    pages().OnDestroy();
    AsyncProcessorManager::Release();
    LogAgent::Release();
    app.reset();
    engine::Resources::SetRoot(previousRoot);
}

// Id 4 is left out, so layer 5 is the fourth row and ids do not match positions. The thicknesses
// put layers 2, 3 and 5 at 1000, 1500 and 2000.
std::string PageScene::DefaultLayers() {
    return R"([
      {"id": 1, "name": "GT_Bottom", "layer": 1, "thickness": 1000},
      {"id": 2, "name": "GT_Main", "layer": 2, "thickness": 500},
      {"id": 3, "name": "GT_Function", "layer": 3, "thickness": 500},
      {"id": 5, "name": "GT_HeadBoard", "layer": 5, "thickness": 100} ])";
}

std::string PageScene::DefaultPages() {
    std::string rows = "[";
    auto row = [&rows](const std::string& id, const std::string& resource, const std::string& ctrl, int layer,
                       int pile, int loadingClose) {
        // At size 1 the text is just the opening bracket, so the first row gets no comma. The
        // values are pasted in unescaped and must not hold quotes or backslashes.
        if (rows.size() > 1) rows += ",\n";
        rows += R"({"id": ")" + id + R"(", "ResourceID": ")" + resource + R"(", "CSharpCtrl": ")" + ctrl +
                R"(", "LuaCtrl": "", "layer": )" + std::to_string(layer) + R"(, "pileType": )" +
                std::to_string(pile) + R"(, "pileMutexed": 0, "loadingClose": )" +
                std::to_string(loadingClose) + R"(, "screenFit": 0})";
    };
    for (const char* id : {"A", "B", "C"}) row(id, "Pages/Basic", "TestPage", 2, 0, 0);
    row("X", "Pages/Basic", "TestPage", 2, 1, 0);
    row("D", "Pages/Basic", "TestPage", 3, 0, 1);
    row("E", "Pages/Basic", "TestPage", 3, 0, 0);
    row("Nested", "Pages/Nested", "TestPage", 3, 0, 0);
    row("Animated", "Pages/Animated", "TestPage", 3, 0, 0);
    row("NoMono", "Pages/NoMono", "TestPage", 3, 0, 0);
    row("Missing", "Pages/Nothing", "TestPage", 3, 0, 0);
    row("NoCanvas", "Pages/NoCanvas", "TestPage", 3, 0, 0);
    row("BadLayer", "Pages/Basic", "TestPage", 9, 0, 0);
    row("NoClass", "Pages/Basic", "Nope", 2, 0, 0);
    row("NotAPage", "Pages/Basic", "TestItem", 2, 0, 0);
    return rows + "]";
}

void PageScene::LoadTables(const std::string& layers, const std::string& pageRows) {
    layerTable.LoadData(layers);
    pageTable.LoadData(pageRows);
    TableDataManager::SetStaticData(layerTable);
    TableDataManager::SetStaticData(pageTable);
}

void PageScene::WriteFile(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((dir / relative).parent_path());
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // template is loaded.
    std::ofstream(dir / relative) << text;
}

void PageScene::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        // The manager's pass is called by hand after the application's frame, so n frames give n
        // passes.
        AdvanceFrame(kFrame);
        pages().OnLateTick(static_cast<float>(kFrame));
    }
}

// Gives -1 for a null page, a page without an object or one without a canvas; the orders the tests
// check start at 1000.
int PageScene::CanvasOrder(UIPage* page) const {
    engine::GameObject* go = page ? page->gameObject() : nullptr;
    auto* canvas = go ? go->GetComponent<engine::Canvas>() : nullptr;
    return canvas ? canvas->sortingOrder() : -1;
}

std::vector<std::string> PageScene::TakeTrace() {
    std::vector<std::string> out = std::move(Trace());
    // A moved-from vector has no guaranteed content, so clear makes sure it is empty.
    Trace().clear();
    return out;
}

}  // namespace quell::testing
