#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "data/tables/TablePage.h"
#include "data/tables/TableTypes.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIItem.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace quell {

class UILayer;

// A panel: the trunk of an item tree, built once from its template on its layer and then only
// shown and hidden. It owns a block of sorting orders in its layer, which it hands out to the
// sorting-order components of its tree in list order.
class UIPage : public UIItem {
public:
    // Set by the page manager for every page.
    static inline std::function<void(UIPage*)> OpenCall;
    static inline std::function<void(UIPage*)> CloseCall;
    static inline std::function<void(UIPage*, bool)> ActiveCall;
    // Sorting orders reserved for one page.
    static constexpr int Depth_THICKNESS = 30;

    UIPage();
    ~UIPage() override;

    // The layer belongs to the page manager, which outlives every page's use of it.
    UILayer* uiLayer = nullptr;
    TableRow<TablePage> table;
    int mStartDepth = 0;
    bool isShow = false;
    // The first order after the page's used orders.
    int maxDepth = 0;
    int indexInLayer = 0;
    // The page's own rectangle under its layer, named after its id.
    engine::Ref<engine::RectTransform> parentRoot;
    engine::Ref<engine::Canvas> mCanvas;
    // Not used by the framework.
    std::function<void(std::string)> CloseSelf;
    std::function<void(UIPage*, bool)> activeChange;

    // The row's id, or "" without a row.
    std::string ID() const;
    int startDepth() const { return mStartDepth; }
    void SetStartDepth(int depth);

    // False keeps the template from loading (Load loads it later).
    virtual bool OnOpen(const std::any& arg);
    virtual void OnRefresh(const std::any& args);
    virtual void OnShow(const std::any& arg);
    virtual void OnClose();
    virtual void OnHideTween();
    virtual void OnShowTween(bool isRefresh);

    // Called by the page manager only.
    void Open(TableRow<TablePage> mTable, UILayer* layer, std::any arg);
    void Load();
    void Close();
    void SetStackIndex(int baseDepth, int index);
    void UpdateDepth() override;
    void UpdateUIOrderList();

    void OnInit() override;
    void OnActivated() override;
    void OnDeactivated() override;

protected:
    // Shown: activates the page (cancelling a pending hide) and plays its enter animation.
    void ShowAnimated(bool isRefresh);
    // Hidden after its exit animation, unless it is shown again first.
    void HideAnimated();

private:
    void InitCanvas();
    void SetPageActive(bool active);

    std::uint32_t pendingHide_ = 0;
};

}  // namespace quell
