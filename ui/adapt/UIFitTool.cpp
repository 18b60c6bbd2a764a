/*
 * Classifies the screen as too tall, too wide or normal, and adjusts the canvas and the pages to
 * suit. Init picks the class, sets the scaler's match and subscribes to page changes; each change
 * then looks up the page's table row, whose screenFit decides what happens. Release undoes the
 * subscription and returns to Normal, in which page changes are ignored.
 */
#include "ui/adapt/UIFitTool.h"

#include <string>

#include "core/log/QLog.h"
#include "data/tables/TableDataManager.h"
#include "data/tables/TablePage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/adapt/IScreenPlatform.h"
#include "ui/adapt/UIPageScreenFrame.h"
#include "ui/pages/UIPage.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

// A missing row is logged and returned empty, so callers must test it before reading.
TableRow<TablePage> RowOf(UIPage* p) {
    const std::string id = p ? p->ID() : std::string();
    TableRow<TablePage> row = TableDataManager::Instance().GetById<TablePage>(id, true);
    if (!row) QLog::Error("UIFitTool error no get TablePage id={0}", id);
    return row;
}

}  // namespace

// Takes the handler off the page manager's event, which would otherwise call into a destroyed
// object.
UIFitTool::~UIFitTool() {
    Release();
}

void UIFitTool::Init(engine::GameObject* g, engine::CanvasScaler* cs) {
    if (!g) {
        QLog::Error("UIFitTool g =null");
        return;
    }
    if (!cs) {
        QLog::Error("UIFitTool cs =null");
        return;
    }
    _canvasScaler = engine::Ref<engine::CanvasScaler>(cs);
    _screenFrame = engine::Ref<UIPageScreenFrame>(g->GetComponent<UIPageScreenFrame>());
    _frameCount = 0;
    // Init may run again; the flag keeps the handler from being added twice.
    if (!listening_) {
        UIPageManager::Instance().onPageActiveChangeEvent.Add(this, &UIFitTool::PageActiveOrHide);
        listening_ = true;
    }
    const float ratio = engine::Screen::height > 0 ? static_cast<float>(engine::Screen::width) /
                                                         static_cast<float>(engine::Screen::height)
                                                   : 0.0f;
    QLog::Log("device Size={0}", std::to_string(ratio));
    // 2048x1536 gives 1.33 and matches width, 2400x1080 gives 2.22 and matches height, while
    // 1920x1080 at 1.78 leaves the scaler as it is.
    if (ratio < 1.5f) {
        _fitType = TooHeigh;
        cs->SetMatchWidthOrHeight(0.0f);
    } else if (ratio > 2.0f) {
        _fitType = TooWide;
        cs->SetMatchWidthOrHeight(1.0f);
    }
    IsBang();
}

void UIFitTool::Release() {
    _screenFrame.Reset();
    _fitType = Normal;
    if (listening_) {
        UIPageManager::Instance().onPageActiveChangeEvent.Remove(this, &UIFitTool::PageActiveOrHide);
        listening_ = false;
    }
}

bool UIFitTool::IsBang() {
    IScreenPlatform* platform = IScreenPlatform::current();
    QLog::Log("deviceModel name={0}", platform ? platform->deviceModel() : std::string("desktop"));
    return false;
}

void UIFitTool::PageActiveOrHide(UIPage* p, bool isactive) {
    if (_fitType == Normal) return;
    if (isactive)
        OpenPage(p);
    else
        ClosePage(p);
}

void UIFitTool::OpenPage(UIPage* p) {
    if (_fitType == Normal) return;
    TableRow<TablePage> row = RowOf(p);
    if (!row) return;
    const int sf = row->screenFit;
    if (sf <= 0 || sf > 3) return;
    // A screenFit of 1 only counts the page, 2 only reaches the offsets below, and 3 does both.
    if (sf == 1 || sf == 3) {
        if (_fitType & TooHeigh) ++_frameCount;
        if (_fitType & TooWide) ++_frameCount;
        if (sf == 1) return;
    }
    if ((_fitType & BangScreen) && p)
        if (engine::RectTransform* rect = p->transform()) {
            rect->SetOffsetMin({_bangOffset, 0.0f});
            rect->SetOffsetMax({-_bangOffset, 0.0f});
        }
}

void UIFitTool::ClosePage(UIPage* p) {
    if (_fitType == Normal) return;
    TableRow<TablePage> row = RowOf(p);
    if (!row) return;
    // Mirrors the count in OpenPage. Init sets just one of the two flags, so an opened page added
    // one and one is taken off.
    if ((row->screenFit == 1 || row->screenFit == 3) && (_fitType & (TooHeigh | TooWide))) --_frameCount;
}

}  // namespace quell
