/*
 * Opens, stacks, closes and ticks the UI pages, each found by its table id. InitAsset has to run
 * first: it builds the roots and layers and installs the hooks through which pages report back,
 * and those reports become the listener events. OpenPage builds a page once and afterwards
 * refreshes the same object, since closing leaves it in pageMap and pageList_ until OnDestroy. The
 * per-frame and scene calls walk a snapshot of the pages, rebuilt when mUIMapIsChange is set or
 * the page count outgrows it.
 */
#include "ui/pages/UIPageManager.h"

#include <algorithm>

#include "core/log/QLog.h"
#include "core/scene/SceneUtils.h"
#include "data/tables/StaticTableDao.h"
#include "data/tables/TableDataManager.h"
#include "data/tables/TablePage.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "ui/adapt/AutoFixResolutionRatio.h"
#include "ui/adapt/UIFitTool.h"
#include "ui/input/CustomInputModule.h"
#include "ui/pages/UIPageOpener.h"
#include "ui/utils/UIUtils.h"

namespace quell {

namespace {

constexpr std::string_view kHeadBoardLayer = "GT_HeadBoard";
// These are layer row ids, the keys of mLayerMap, not positions in LayerArray.
constexpr int kFunctionLayer = 3;
constexpr int kPopupLayer = 4;
constexpr std::size_t kInitialSnapshot = 8;

TableRow<TablePage> PageRow(std::string_view id) {
    return TableDataManager::Instance().GetById<TablePage>(id, true);
}

}  // namespace

UIPageManager::UIPageManager()
    : UpdateUiPageArray(kInitialSnapshot, nullptr), opener_(std::make_unique<UIPageOpener>()) {}

UIPageManager::~UIPageManager() = default;

engine::Ref<IPageOpener> UIPageManager::pageOpener() const {
    return engine::Ref<IPageOpener>::FromInterface(opener_.get(), opener_.get());
}

UIPage* UIPageManager::FindPage(std::string_view id) const {
    auto it = pageMap.find(id);
    return it == pageMap.end() ? nullptr : it->second;
}

UIPage* UIPageManager::OpenPage(std::string_view id, std::any arg) {
    const std::string pageId(id);
    QLog::Info("openPage name:" + pageId);
    TableRow<TablePage> row = PageRow(id);
    if (!row) {
        QLog::Error("TablePage is not find ! id={0}", pageId);
        return nullptr;
    }
    UILayer* layer = GetUILayer(row->layer);
    if (!layer) {
        QLog::Error("Error!! OpenUI：uiLayer is null id={0}", pageId);
        return nullptr;
    }
    if (UIPage* existing = FindPage(id)) {
        // A page whose template never bound has no view to refresh.
        if (!existing->inited) {
            QLog::Error("openPage id={0}: the page was never built, nothing to show", pageId);
            return nullptr;
        }
        // Reopening raises the page and refreshes it without passing through OnInit, where UIPage
        // raises OpenCall, so open listeners are not told again here.
        SetToTop(id);
        existing->OnRefresh(arg);
        return existing;
    }
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(row->CSharpCtrl);
    if (!type || !type->CanCreate()) {
        QLog::Error("配置的类{0}未在程序集中找到！", row->CSharpCtrl);
        return nullptr;
    }
    // The type is tested by name before anything is created, so a class that is no page is never
    // constructed.
    std::unique_ptr<engine::Object> made = type->IsA("UIPage") ? type->Create() : nullptr;
    auto* page = dynamic_cast<UIPage*>(made.get());
    if (!page) {
        QLog::Error("配置的类{0} 非UIPgae的基类！", row->CSharpCtrl);
        return nullptr;
    }
    // Ownership passes to pageList_ only after the cast succeeded; on the failing path above, made
    // still destroys the object. The page is registered before Open, so code that runs during Open
    // can already find it by id.
    made.release();
    pageList_.emplace_back(page);
    pageMap.emplace(pageId, page);
    page->Open(row, layer, std::move(arg));
    // Has to follow Open, which sets the table and uiLayer that this call reads.
    UpdatePageStack(page, true);
    mUIMapIsChange = true;
    return page;
}

// The whole vector travels as one std::any, so the page has to cast its argument to a vector of
// std::any.
UIPage* UIPageManager::OpenPageArgs(std::string_view id, std::vector<std::any> arg) {
    return OpenPage(id, std::any(std::move(arg)));
}

void UIPageManager::ClosePage(std::string_view id) {
    if (UIPage* page = FindPage(id)) page->Close();
}

void UIPageManager::SetToTop(std::string_view id) {
    UIPage* page = FindPage(id);
    if (!page) return;
    if (page->uiLayer) page->uiLayer->SetToTop(id);
    UpdatePageStack(page, true);
}

bool UIPageManager::IsPageShow(std::string_view pageName) const {
    UIPage* page = FindPage(pageName);
    return page && page->isShow;
}

UILayer* UIPageManager::GetUILayer(int type) const {
    auto it = mLayerMap.find(type);
    return it == mLayerMap.end() ? nullptr : it->second;
}

// Only a page with pileType 1 that is being opened closes the other shown pages of its layer. The
// call made on closing returns at once, so pages closed this way do not come back when the
// exclusive page closes.
void UIPageManager::UpdatePageStack(UIPage* mutexPage, bool isOpen) {
    if (!isOpen || !mutexPage || !mutexPage->table || mutexPage->table->pileType != 1) return;
    if (!mutexPage->uiLayer) return;
    // Closing tells listeners, which may open pages on this layer.
    const std::vector<UIPage*> stack = mutexPage->uiLayer->StackList;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (*it && *it != mutexPage && (*it)->isShow) ClosePage((*it)->ID());
}

void UIPageManager::OnOpenPage(UIPage* page) {
    onPageOpenEvent.Invoke(page);
    QLog::Log("Event-- Open Page id={0}", page->ID());
}

// Both close events come after the page's own OnClose, because UIPage::Close calls that first. The
// "before" event therefore precedes the manager's bookkeeping, not the hiding.
void UIPageManager::OnClosePage(UIPage* page) {
    onBeforePageCloseEvent.Invoke(page);
    mUIMapIsChange = true;
    UpdatePageStack(page, false);
    onPageCloseEvent.Invoke(page);
}

void UIPageManager::OnActivePage(UIPage* page, bool active) {
    onPageActiveChangeEvent.Invoke(page, active);
}

void UIPageManager::InitAsset() {
    if (myInited) {
        QLog::Warning("UIPageManager.InitAsset: already set up");
        return;
    }
    engine::Component* host = main().get();
    engine::GameObject* uiRoot = host ? host->gameObject().FindChild("UIRoot") : nullptr;
    // The parent test accepts only a direct child of the main object.
    if (!uiRoot || !uiRoot->rectTransform() || uiRoot->parent() != &host->gameObject()) {
        QLog::Error("UIPageManager.InitAsset: the main object has no child \"UIRoot\" with a UI rectangle");
        return;
    }
    mUIRoot = engine::Ref<engine::RectTransform>(uiRoot->rectTransform());
    mPageRoot = engine::Ref<engine::Transform>(UIUtils::CreatRectTransform(mUIRoot.get(), "PageRoot"));
    mHeadBoardRoot =
        engine::Ref<engine::Transform>(UIUtils::CreatRectTransform(mUIRoot.get(), "HeadBoardRoot"));
    if (engine::Scene* scene = uiRoot->scene())
        customInputModule = engine::Ref<CustomInputModule>(scene->FindFirst<CustomInputModule>());
    uiCamera = engine::Ref<engine::Camera>(uiRoot->GetComponentInChildren<engine::Camera>(false));
    BuildUILayer();
    myInited = true;
    // The hooks are static and capture this, so OnDestroy must reset them before the manager goes
    // away.
    UIPage::OpenCall = [this](UIPage* page) { OnOpenPage(page); };
    UIPage::CloseCall = [this](UIPage* page) { OnClosePage(page); };
    UIPage::ActiveCall = [this](UIPage* page, bool active) { OnActivePage(page, active); };
}

void UIPageManager::BuildUILayer() {
    Clear();
    mLayerMap.clear();
    LayerArray.clear();
    const auto& rows = StaticTableDao<TableUILayer>::list;
    if (!rows || rows->empty()) return;
    TableList<TableUILayer> sorted;
    for (const auto& row : *rows)
        if (row) sorted.push_back(row);
    // The stable sort keeps rows with an equal layer value in table order, so their depth ranges
    // do not depend on the sort.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->layer < b->layer; });
    int start = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const TableRow<TableUILayer>& row = sorted[i];
        engine::Transform* under = row->name == kHeadBoardLayer ? mHeadBoardRoot.get() : mPageRoot.get();
        engine::RectTransform* rect = UIUtils::CreatRectTransform(under, row->name);
        if (rect) {
            rect->SetLocalScale(glm::vec3(1.0f));
            rect->SetLocalPosition(glm::vec3(0.0f));
        }
        // Each layer starts where the thickness of the previous ones ends: thicknesses of 300 and
        // 500 give starts of 0, 300 and 800.
        auto layer = std::make_unique<UILayer>(static_cast<int>(i), start, row, rect);
        // The key is the row's id, while the sort above used its layer field; a page row's layer
        // must therefore name an id. For a repeated id the first row stays in the map, and the
        // second still takes up its depth range.
        if (!mLayerMap.emplace(row->id, layer.get()).second)
            QLog::Error("UILayer id={0} appears twice; its second row opens no pages",
                        std::to_string(row->id));
        LayerArray.push_back(std::move(layer));
        start += row->thickness;
    }
}

void UIPageManager::RefreshSnapshot() {
    const std::size_t n = pageList_.size();
    // A ninth page outgrows the first eight slots: the array is refilled with nine nulls and the
    // flag forces the copy below. The array does not shrink here, so callers also stop at the size
    // of pageList_.
    if (UpdateUiPageArray.size() < n) {
        UpdateUiPageArray.assign(n, nullptr);
        mUIMapIsChange = true;
    }
    if (!mUIMapIsChange) return;
    for (std::size_t i = 0; i < n; ++i) UpdateUiPageArray[i] = pageList_[i].get();
    mUIMapIsChange = false;
}

void UIPageManager::OnLateTick(float) {
    if (!myInited) return;
    RefreshSnapshot();
    // The count is fixed before the loop, so a page opened by an OnFrameUpdate waits for the next
    // tick. Hidden pages are ticked too, as only inited is tested.
    const std::size_t n = pageList_.size();
    for (std::size_t i = 0; i < n && i < UpdateUiPageArray.size(); ++i)
        if (UIPage* page = UpdateUiPageArray[i]; page && page->inited) page->OnFrameUpdate();
}

void UIPageManager::OnExitScene() {
    RefreshSnapshot();
    // A page opened during this loop lengthens pageList_, but its snapshot slot is null or absent
    // until the next rebuild, hence the second bound and the null test.
    for (std::size_t i = 0; i < pageList_.size() && i < UpdateUiPageArray.size(); ++i)
        if (UIPage* page = UpdateUiPageArray[i]; page && page->inited) page->OnExitScene();
    ClosePageWhileLoading();
}

void UIPageManager::OnEnterScene() {
    RefreshSnapshot();
    for (std::size_t i = 0; i < pageList_.size() && i < UpdateUiPageArray.size(); ++i)
        if (UIPage* page = UpdateUiPageArray[i]; page && page->inited) page->OnEnterScene();
}

void UIPageManager::ClosePageWhileLoading() {
    // Collected first, because closing tells listeners, and one that opens a page would change
    // pageList_ during the walk.
    std::vector<UIPage*> closing;
    for (const auto& page : pageList_)
        if (TableRow<TablePage> row = PageRow(page->ID()); row && row->loadingClose != 0)
            closing.push_back(page.get());
    for (UIPage* page : closing) page->Close();
}

void UIPageManager::CloseAllPageInLayer(int layerId) {
    if (pageList_.empty()) return;
    UILayer* layer = GetUILayer(layerId);
    if (!layer) return;
    // A copy, since listeners may change the layer's list. Pages already hidden are closed again
    // and their listeners told again, as isShow is not tested.
    const std::vector<UIPage*> stack = layer->StackList;
    for (UIPage* page : stack)
        if (page) page->Close();
}

void UIPageManager::CloseAllFunctionPage() {
    CloseAllPageInLayer(kFunctionLayer);
}

// Covers the function and popup layers, whereas CloseAllFunctionPage covers the first alone. Ids
// are kept instead of pointers, so each page is looked up afresh when its turn comes.
void UIPageManager::CloseFunctionPages() {
    std::vector<std::string> ids;
    for (const auto& page : pageList_)
        if (page->table && (page->table->layer == kFunctionLayer || page->table->layer == kPopupLayer))
            ids.push_back(page->ID());
    for (const std::string& id : ids) ClosePage(id);
}

// Closes the pages but keeps them registered; the lists themselves are emptied in OnDestroy.
void UIPageManager::Clear() {
    std::vector<std::string> ids;
    for (const auto& page : pageList_) ids.push_back(page->ID());
    for (const std::string& id : ids) ClosePage(id);
}

void UIPageManager::OnPause(bool paused) {
    Manager::OnPause(paused);
    if (paused) FoceRemoveInput();
}

void UIPageManager::FoceRemoveInput() {
    if (CustomInputModule* module = customInputModule.get()) module->FoceDeleteInput();
}

void UIPageManager::ShowWaitBox(bool) {
    SceneUtils::SetActiveEx(waitBox.get(), true);
    QLog::Log(" ????? ShowWaitBox---");
}

void UIPageManager::CloseWaitBox() {
    SceneUtils::SetActiveEx(waitBox.get(), false);
}

void UIPageManager::ShowBtnClickWait(bool b_show, const std::string& waitLab) {
    engine::GameObject* box = btnClickWait.get();
    if (!box) return;
    box->SetActive(b_show);
    const bool withLabel = !waitLab.empty();
    // The first two children appear only with a text, and the second carries the label. A box with
    // fewer children toggles what it has and sets no text.
    for (int i = 0; i < 2 && i < box->childCount(); ++i) box->GetChild(i)->SetActive(withLabel);
    if (withLabel && box->childCount() >= 2)
        if (auto* label = box->GetChild(1)->GetComponent<engine::Text>()) label->SetText(waitLab);
}

glm::vec2 UIPageManager::uiRootSize() {
    // The squared length is compared, so a size shorter than about 0.00001 counts as unset and is
    // read again on the next call. Once a real size is stored, later changes of the root are not
    // picked up.
    const bool unset = mUIRootSize.x * mUIRootSize.x + mUIRootSize.y * mUIRootSize.y < 1e-10f;
    if (unset)
        if (engine::RectTransform* root = mUIRoot.get()) mUIRootSize = root->rect().size();
    return mUIRootSize;
}

void UIPageManager::OnDestroy() {
    // InitAsset sets the three hooks together, so testing one is enough. They go first, so nothing
    // that happens during the teardown below reaches the listeners through them.
    if (UIPage::OpenCall) {
        UIPage::OpenCall = nullptr;
        UIPage::CloseCall = nullptr;
        UIPage::ActiveCall = nullptr;
    }
    // These two roots were created by InitAsset; mUIRoot was found in the scene and is only let
    // go.
    for (engine::Transform* root : {mPageRoot.get(), mHeadBoardRoot.get()})
        if (root) engine::Destroy(&root->gameObject());
    // The map holds plain pointers into pageList_ and is emptied before it. The layers follow the
    // pages, which point to them through uiLayer.
    pageMap.clear();
    pageList_.clear();
    UpdateUiPageArray.assign(kInitialSnapshot, nullptr);
    mLayerMap.clear();
    LayerArray.clear();
    onPageOpenEvent.Clear();
    onPageCloseEvent.Clear();
    onBeforePageCloseEvent.Clear();
    onPageActiveChangeEvent.Clear();
    customInputModule.Reset();
    uiCamera.Reset();
    autoFixRoot.Reset();
    mUIRoot.Reset();
    mPageRoot.Reset();
    mHeadBoardRoot.Reset();
    waitBox.Reset();
    btnClickWait.Reset();
    myFitTool.reset();
    mUIMapIsChange = false;
    myInited = false;
    mUIRootSize = glm::vec2(0.0f);
    Manager::OnDestroy();
}

}  // namespace quell
