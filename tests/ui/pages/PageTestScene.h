#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/async/AsyncProcessorManager.h"
#include "core/log/LogAgent.h"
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
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/SteppedApp.h"
#include "ui/framework/UIFrameworkTypes.h"
#include "ui/pages/UIPageManager.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell::testing {

// Every hook a test page or item ran, in order: "A.OnShow", "A.close", ...
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

class TestView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<engine::Text> Text_Info;
    engine::Ref<engine::GameObject> EffectRoot;
    engine::Ref<engine::Image> Missing;

    void InjectMono(UIMono* mono) override;
};

// Records its hooks under its page id.
class TestPage : public UIPageRelateView<TestView> {
public:
    int frames = 0;
    std::any lastShow, lastRefresh;

    void OnCreated() override { Note("OnCreated"); }
    void OnActivated() override {
        Note("OnActivated");
        UIPageRelateView::OnActivated();
    }
    void OnShow(const std::any& arg) override {
        Note("OnShow");
        lastShow = arg;
        UIPageRelateView::OnShow(arg);
    }
    void OnRefresh(const std::any& args) override {
        Note("OnRefresh");
        lastRefresh = args;
        UIPageRelateView::OnRefresh(args);
    }
    void OnClose() override {
        Note("OnClose");
        UIPageRelateView::OnClose();
    }
    void OnFrameUpdate() override {
        ++frames;
        UIPageRelateView::OnFrameUpdate();
    }

private:
    void Note(const std::string& what) { Trace().push_back(ID() + "." + what); }
};

// An element with a sorting-order component of its own.
class TestItem : public UIItem {
public:
    int frames = 0;
    void OnCreated() override { Trace().push_back("item.OnCreated"); }
    void OnActivated() override { Trace().push_back("item.OnActivated"); }
    void OnFrameUpdate() override {
        ++frames;
        UIItem::OnFrameUpdate();
    }
};

void RegisterTestPageTypes();

// The page manager in a running application: "GameMain" with "UIRoot" (a camera canvas with its
// camera), a scheduler of delayed calls, test templates in a resources folder of their own, and
// page and layer tables read from text. Frames last kFrame seconds.
class PageScene : public SteppedApp {
protected:
    static constexpr double kFrame = 0.1;

    PageScene();
    ~PageScene() override;

    // Layer 2 ("GT_Main") starts at 1000 and holds A, B, C and the exclusive X; layer 3 holds D
    // (closes when the scene is left) and E.
    static std::string DefaultLayers();
    static std::string DefaultPages();
    void LoadTables(const std::string& layers, const std::string& pages);
    void WriteFile(const std::string& relative, const std::string& text);

    void Frames(int n);
    UIPageManager& pages() { return UIPageManager::Instance(); }
    TestPage* Open(const std::string& id, std::any arg = {}) {
        return dynamic_cast<TestPage*>(pages().OpenPage(id, std::move(arg)));
    }
    int CanvasOrder(UIPage* page) const;
    std::vector<std::string> TakeTrace();

    CapturedLog log;
    std::filesystem::path dir = data / "resources";
    std::filesystem::path previousRoot;
    engine::GameObject* gameMain = nullptr;
    engine::GameObject* uiRoot = nullptr;
    engine::Camera* camera = nullptr;
    TablePageDao pageTable;
    TableUILayerDao layerTable;
};

}  // namespace quell::testing
