#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "core/manager/Manager.h"
#include "core/manager/UpdateKinds.h"
#include "core/procedure/IPageOpener.h"
#include "core/text/TypeName.h"
#include "data/tables/TableTypes.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"
#include "ui/layers/UILayer.h"
#include "ui/pages/PageCallbackList.h"
#include "ui/pages/UIPage.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace quell {

class AutoFixResolutionRatio;
class CustomInputModule;
class UIFitTool;
class UIPageOpener;

// Opens and closes every panel of the game by page id. The page table names each page's class,
// template, layer and flags. A page is built the first time its id is opened and kept for the
// run: closing hides it, and opening it again brings it to the top of its layer and refreshes it.
// Within a layer each page gets a block of 30 sorting orders above the earlier ones; opening an
// exclusive page (pileType 1) closes the other shown pages of its layer. Built pages get the
// manager's late frame pass. There is no history and no back action.
class UIPageManager : public Manager<UIPageManager>, public ILateTick {
public:
    using OnPageCallback = PageCallbackList<UIPage*>;

    UIPageManager();
    ~UIPageManager() override;

    // Told when a page is first built and shown.
    OnPageCallback onPageOpenEvent;
    // Told after a page closed, and just before that.
    OnPageCallback onPageCloseEvent;
    OnPageCallback onBeforePageCloseEvent;
    PageCallbackList<UIPage*, bool> onPageActiveChangeEvent;

    engine::Ref<CustomInputModule> customInputModule;
    // In ascending order of the table's `layer`.
    std::vector<std::unique_ptr<UILayer>> LayerArray;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<AutoFixResolutionRatio> autoFixRoot;
    std::unordered_map<int, UILayer*> mLayerMap;
    // The pages for the frame pass, re-copied only after the map changed; it only grows.
    std::vector<UIPage*> UpdateUiPageArray;
    engine::Ref<engine::RectTransform> mUIRoot;
    engine::Ref<engine::Transform> mPageRoot;
    engine::Ref<engine::Transform> mHeadBoardRoot;
    // Optional overlays; nothing sets them in this game.
    engine::Ref<engine::GameObject> waitBox;
    engine::Ref<engine::GameObject> btnClickWait;
    bool mUIMapIsChange = false;
    std::unique_ptr<UIFitTool> myFitTool;
    bool myInited = false;
    glm::vec2 mUIRootSize{0.0f};

    // Failures are logged and give null; the map and the layers are then unchanged.
    UIPage* OpenPage(std::string_view id, std::any arg = {});
    UIPage* OpenPageArgs(std::string_view id, std::vector<std::any> arg);
    void ClosePage(std::string_view id);
    void SetToTop(std::string_view id);
    template <class T>
    T* GetUIPage(std::string_view uiName) const {
        return dynamic_cast<T*>(FindPage(uiName));
    }
    // The page whose id is T's class name.
    template <class T>
    T* GetUIPage() const {
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().Get<T>();
        return GetUIPage<T>(type ? type->name() : ShortTypeName(TypeName<T>()));
    }
    // Every page ever opened, shown or not.
    bool IsOpen(std::string_view id) const { return FindPage(id) != nullptr; }
    bool IsPageShow(std::string_view pageName) const;
    UILayer* GetUILayer(int type) const;
    // The pages in the order they were first opened.
    const std::vector<std::unique_ptr<UIPage>>& pages() const { return pageList_; }

    void CloseAllPageInLayer(int layerId);
    void CloseAllFunctionPage();
    // Closes the pages whose row's layer is 3 or 4.
    void CloseFunctionPages();
    // Closes the pages whose row asks to close when the scene is left.
    void ClosePageWhileLoading();
    void Clear();

    // Once, before the first page: the roots under "UIRoot", the input module, the UI camera and
    // the layers.
    void InitAsset();
    void BuildUILayer();

    void OnLateTick(float dt) override;
    void OnExitScene() override;
    void OnEnterScene() override;
    void OnPause(bool paused) override;
    void OnReset() override {}
    // Forgets every page, layer and listener; the manager is as new.
    void OnDestroy() override;

    // Lets go of a drag in progress (an advert or a pause would swallow its release).
    void FoceRemoveInput();
    void ShowWaitBox(bool showAnimat);
    void CloseWaitBox();
    void ShowBtnClickWait(bool b_show, const std::string& waitLab = "");
    // Measured once, then cached.
    glm::vec2 uiRootSize();
    bool IsSceneRemainDialog(UIPage*) const { return false; }

    // This manager as the page interface of the procedures and the main component.
    engine::Ref<IPageOpener> pageOpener() const;

private:
    UIPage* FindPage(std::string_view id) const;
    void OnOpenPage(UIPage* page);
    void OnClosePage(UIPage* page);
    void OnActivePage(UIPage* page, bool active);
    void UpdatePageStack(UIPage* mutexPage, bool isOpen);
    void RefreshSnapshot();

    std::vector<std::unique_ptr<UIPage>> pageList_;
    std::unordered_map<std::string, UIPage*, TableKeyHash, std::equal_to<>> pageMap;
    std::unique_ptr<UIPageOpener> opener_;
};

}  // namespace quell
