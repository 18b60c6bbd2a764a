/*
 * Joins an item's view to a UIExtendCtrl, so one object can both own a table of parts and sit in a
 * slot of another owner. A part already in the table is shown at once; a missing one is requested
 * through AddItem, and AddItemComplete hands the finished child to the controller, which stores
 * and shows it. The controller lives from OnCreated to OnDestroyed, and the methods here do
 * nothing with parts when it is null.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/RectTransform.h"
#include "ui/framework/UIItemRelateView.h"
#include "ui/framework/extend/UIExtendCtrl.h"
#include "ui/framework/extend/UIExtendPart.h"

namespace quell {

// An item with a view that shows extension parts in its slots, and can itself be a part of
// another owner.
template <class T>
class UIItemExtendRelateView : public UIItemRelateView<T>, public UIExtendPart {
public:
    // Null when childPartCount() is 0 or less, before OnCreated and after OnDestroyed.
    std::unique_ptr<UIExtendCtrl> extendCtrl;

    // How many parts this owner manages; 0 for none.
    virtual int childPartCount() const = 0;

    // The qualified name matters: a plain activeSelf() would find this override again and recurse
    // without end.
    bool activeSelf() const override { return UIController::activeSelf(); }
    void SetActive(bool visible) override { UIController::SetActive(visible); }

    void InitPart(const UIPartArgs& args) override {
        if (!extendCtrl) return;
        // Defaults go in before the slots are initialised; a part with arguments stored under its
        // own index still gets those from GetArgs.
        extendCtrl->ResetDefaultArgs(args);
        extendCtrl->InitCurExtendParts();
    }
    void ResetPart() override {
        if (extendCtrl) extendCtrl->ResetCurExtendParts();
    }

    // Shows part `partIndex`, building it as a T2 under `parent` the first time.
    template <class T2>
    void ShowExtendPart(int partIndex, engine::RectTransform* parent, std::string_view resourceID) {
        if (!extendCtrl) return;
        if (UIExtendPart* part = extendCtrl->GetExtendPart(partIndex)) {
            extendCtrl->ShowExtendPart(part);
            return;
        }
        // partIndex is not passed on. T2's own partIndex() must return the same number, or the
        // next call will not find the part in the table and will build another.
        this->template AddItem<T2>(parent, resourceID, {});
    }
    template <class T2>
    void ShowExtendPartWithArgs(int partIndex, engine::RectTransform* parent, std::string_view resourceID,
                                UIPartArgs args) {
        if (!extendCtrl) return;
        // Stored before the show, so the arguments are in place whether the part exists or is
        // still to be built.
        extendCtrl->ResetArgs(partIndex, std::move(args));
        ShowExtendPart<T2>(partIndex, parent, resourceID);
    }
    void HideExtendPart(UIPartLayout layout) {
        if (extendCtrl) extendCtrl->HideExtendPart(layout);
    }

    void OnCreated() override {
        // Made before the base class runs, so a part requested from there finds a controller;
        // without one ShowExtendPart returns silently.
        if (childPartCount() > 0)
            extendCtrl = UIExtendCtrl::New(childPartCount(), static_cast<int>(UIPartLayout::SIZE));
        UIItemRelateView<T>::OnCreated();
    }
    void AddItemComplete(UIItem* item) override {
        UIItemRelateView<T>::AddItemComplete(item);
        if (extendCtrl)
            extendCtrl->OnChildBuilt(item, " {0} add extend error. item is null or is not UIExtendPart.",
                                     this->className().c_str());
    }
    void OnDestroyed() override {
        // Clear() resets the parts, which the controller does not own, so it comes before the base
        // class's teardown.
        if (extendCtrl) {
            extendCtrl->Clear();
            extendCtrl.reset();
        }
        UIItemRelateView<T>::OnDestroyed();
    }
};

}  // namespace quell
