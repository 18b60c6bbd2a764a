/*
 * Takes one panel from its table row to a view that can be shown, hidden and shown again. Open
 * creates the root, claims a depth slot in the layer and starts loading; OnInit later prepares the
 * canvas and runs show and refresh with the argument kept in mArg. UpdateDepth turns mStartDepth
 * into sorting orders and has to run again when either the start or the order list changes.
 * Opening, closing and activation are passed on through the static hooks.
 */
#include "ui/pages/UIPage.h"

#include "core/async/AsyncProcessorManager.h"
#include "core/log/QLog.h"
#include "core/scene/SceneUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/UIMono.h"
#include "ui/layers/UILayer.h"
#include "ui/layers/UIOrder.h"
#include "ui/pages/UIPageAnimation.h"
#include "ui/utils/UIUtils.h"

namespace quell {

UIPage::UIPage() {
    SetName("UIPage");
}

// A pending hide holds the page weakly and does nothing once the page is gone.
UIPage::~UIPage() = default;

std::string UIPage::ID() const {
    return table ? table->id : std::string();
}

void UIPage::SetStartDepth(int depth) {
    mStartDepth = depth;
    UpdateDepth();
}

bool UIPage::OnOpen(const std::any&) {
    return true;
}

void UIPage::OnRefresh(const std::any& args) {
    mArg = args;
    isShow = true;
    OnShowTween(true);
}

void UIPage::OnShow(const std::any& arg) {
    mArg = arg;
    isShow = true;
    OnShowTween(false);
}

void UIPage::OnClose() {
    isShow = false;
    OnHideTween();
}

void UIPage::OnHideTween() {
    SetPageActive(false);
}

// The default acts on a refresh alone. OnInit calls OnShow and then OnRefresh, so a first opening
// activates the page once, at the second step.
void UIPage::OnShowTween(bool isRefresh) {
    if (isRefresh) SetPageActive(true);
}

void UIPage::Open(TableRow<TablePage> mTable, UILayer* layer, std::any arg) {
    uiLayer = layer;
    table = std::move(mTable);
    engine::Transform* layerRoot = layer ? layer->transform.get() : nullptr;
    parentRoot = engine::Ref<engine::RectTransform>(UIUtils::CreatRectTransform(layerRoot, ID() + "_root"));
    ResourceID = table ? table->ResourceID : std::string();
    // Read before PushUIPage below, so the page does not count itself. With a StartPanelDepth of
    // 100 and a PageCount of 2, the start depth becomes 100 + 2 * 30 = 160.
    indexInLayer = layer ? layer->PageCount() : 0;
    mStartDepth = (layer ? layer->StartPanelDepth : 0) + indexInLayer * Depth_THICKNESS;
    UpdateDepth();
    if (layer) layer->PushUIPage(this);
    mArg = arg;
    if (inited) {
        OnRefresh(arg);
    } else if (OnOpen(arg)) {
        LoadAsset(parentRoot.get(), {});
    }
}

void UIPage::Load() {
    LoadAsset(parentRoot.get(), {});
}

// The page is hidden, not destroyed. CloseCall comes after OnClose, so with the default OnClose
// its listeners already see isShow as false.
void UIPage::Close() {
    OnClose();
    if (CloseCall) CloseCall(this);
}

void UIPage::SetStackIndex(int baseDepth, int index) {
    indexInLayer = index;
    mStartDepth = baseDepth + index * Depth_THICKNESS;
    UpdateDepth();
}

void UIPage::UpdateDepth() {
    std::vector<engine::Ref<UIOrder>>* orders = orderList();
    if (!orders) return;
    const std::size_t n = orders->size();
    for (std::size_t i = 0; i < n; ++i) {
        // A destroyed entry keeps its index, so the ones after it do not move down.
        if (UIOrder* order = (*orders)[i].get()) order->SetSortingOrder(mStartDepth + static_cast<int>(i));
    }
    // With a start of 160 and three entries the orders are 160, 161 and 162, and maxDepth is 163.
    maxDepth = mStartDepth + static_cast<int>(n);
}

void UIPage::UpdateUIOrderList() {
    if (UIMono* mono = uiMono.get()) mono->MakeData();
    UpdateDepth();
}

void UIPage::OnInit() {
    InitCanvas();
    UIItem::OnInit();
    OnShow(mArg);
    OnRefresh(mArg);
    if (OpenCall) OpenCall(this);
}

void UIPage::InitCanvas() {
    engine::RectTransform* rect = transform();
    if (!rect) return;
    UIUtils::RestRectTransform(rect);
    mCanvas = engine::Ref<engine::Canvas>(rect->gameObject().GetComponent<engine::Canvas>());
    if (engine::Canvas* own = mCanvas.get()) {
        own->SetOverrideSorting(true);
        UpdateDepth();
    } else {
        QLog::Error("UIPage not find Canvas! id=" + ID() + " " + rect->gameObject().name());
    }
}

void UIPage::OnActivated() {
    if (ActiveCall) ActiveCall(this, true);
}

void UIPage::OnDeactivated() {
    if (ActiveCall) ActiveCall(this, false);
}

void UIPage::SetPageActive(bool active) {
    if (engine::GameObject* go = gameObject()) SceneUtils::SetActiveEx(go, active);
}

void UIPage::ShowAnimated(bool isRefresh) {
    if (!isRefresh) return;
    if (pendingHide_) {
        AsyncProcessorManager::RemoveProcessor(pendingHide_);
        pendingHide_ = 0;
    }
    SetPageActive(true);
    engine::GameObject* go = gameObject();
    if (auto* animation = go ? go->GetComponent<UIPageAnimation>() : nullptr) animation->PlayEnterAnimation();
}

void UIPage::HideAnimated() {
    engine::GameObject* go = gameObject();
    auto* animation = go ? go->GetComponent<UIPageAnimation>() : nullptr;
    if (!animation) {
        SetPageActive(false);
        return;
    }
    // Closing twice replaces the earlier timer, so pendingHide_ names the one hide that is still
    // to come.
    if (pendingHide_) AsyncProcessorManager::RemoveProcessor(pendingHide_);
    engine::Ref<UIController> self(this);
    pendingHide_ = animation->PlayExitAnimation([self] {
        auto* page = dynamic_cast<UIPage*>(self.get());
        if (!page) return;
        // The timer has fired, so its id is dropped; otherwise a later ShowAnimated would try to
        // remove a processor that is done.
        page->pendingHide_ = 0;
        // Opened again meanwhile: it stays.
        if (!page->isShow) page->SetPageActive(false);
    });
}

}  // namespace quell
