/*
 * Gives a page the same part handling that an item has, without making the page a part itself.
 * OnCreated makes the controller, ShowExtendPart either shows a stored part or requests a new
 * child, and AddItemComplete passes each finished child to the controller. OnShow turns the page's
 * argument into the parts' defaults, and OnDestroyed clears the controller before the base class
 * runs.
 */
#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "ui/framework/extend/UIExtendCtrl.h"
#include "ui/framework/extend/UIExtendPart.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// A page with a view that shows extension parts in its slots. Each show makes the page's argument
// the parts' default arguments when it is an argument array, and clears them otherwise.
template <class T>
class UIPageExtendRelateView : public UIPageRelateView<T> {
public:
    // Null on a page whose childPartCount() is not above 0, and outside the span from OnCreated to
    // OnDestroyed; hence the checks before each use.
    std::unique_ptr<UIExtendCtrl> extendCtrl;

    virtual int childPartCount() const = 0;

    template <class T2>
    void ShowExtendPart(int partIndex, engine::RectTransform* parent, std::string_view resourceID) {
        if (!extendCtrl) return;
        if (UIExtendPart* part = extendCtrl->GetExtendPart(partIndex)) {
            extendCtrl->ShowExtendPart(part);
            return;
        }
        // The part is not in a slot yet when this call is made; that follows in AddItemComplete.
        // The index the part reports itself has to equal partIndex for later calls to find it.
        this->template AddItem<T2>(parent, resourceID, {});
    }
    template <class T2>
    void ShowExtendPartWithArgs(int partIndex, engine::RectTransform* parent, std::string_view resourceID,
                                UIPartArgs args) {
        if (!extendCtrl) return;
        // These arguments belong to the one index and take precedence over the page's defaults in
        // GetArgs.
        extendCtrl->ResetArgs(partIndex, std::move(args));
        ShowExtendPart<T2>(partIndex, parent, resourceID);
    }
    void HideExtendPart(UIPartLayout layout) {
        if (extendCtrl) extendCtrl->HideExtendPart(layout);
    }
    void ResetDefaultArgs(UIPartArgs args) {
        if (extendCtrl) extendCtrl->ResetDefaultArgs(std::move(args));
    }

    void OnShow(const std::any& arg) override {
        UIPageRelateView<T>::OnShow(arg);
        if (!extendCtrl) return;
        // The pointer form of any_cast gives null instead of throwing, for an empty argument as
        // well as for another type. The match is exact: an empty vector counts as present but
        // empty arguments, while a single int or a UIPartArgs clears the defaults.
        if (const auto* args = std::any_cast<std::vector<std::any>>(&arg))
            extendCtrl->ResetDefaultArgs(*args);
        else
            extendCtrl->ResetDefaultArgs(std::nullopt);
    }
    void OnCreated() override {
        if (childPartCount() > 0)
            extendCtrl = UIExtendCtrl::New(childPartCount(), static_cast<int>(UIPartLayout::SIZE));
        UIPageRelateView<T>::OnCreated();
    }
    void AddItemComplete(UIItem* item) override {
        UIPageRelateView<T>::AddItemComplete(item);
        if (extendCtrl)
            extendCtrl->OnChildBuilt(item, "{0} add extend error. item is null or is not UIExtendPart.",
                                     this->className().c_str());
    }
    void OnDestroyed() override {
        if (extendCtrl) {
            extendCtrl->Clear();
            extendCtrl.reset();
        }
        UIPageRelateView<T>::OnDestroyed();
    }
};

}  // namespace quell
