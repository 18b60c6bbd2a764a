/*
 * Keeps extension parts by part index and tracks which one occupies each layout slot. OnChildBuilt
 * feeds in a finished child: SetExtendPart registers it, then ShowExtendPart puts it into its slot
 * and starts it with the arguments from GetArgs. The part pointers are not owned here, and after
 * Clear the controller accepts no more parts.
 */
#include "ui/framework/extend/UIExtendCtrl.h"

#include <algorithm>

#include "core/log/QLog.h"
#include "ui/framework/UIItem.h"

namespace quell {

// Negative sizes count as zero: New(3, -1, args) makes room for three parts and no slots.
std::unique_ptr<UIExtendCtrl> UIExtendCtrl::New(int partSize, int layoutSize, UIPartArgs args) {
    auto ctrl = std::make_unique<UIExtendCtrl>();
    ctrl->curParts.assign(static_cast<std::size_t>(std::max(layoutSize, 0)), nullptr);
    ctrl->allParts.assign(static_cast<std::size_t>(std::max(partSize, 0)), nullptr);
    ctrl->defaultArgs = std::move(args);
    return ctrl;
}

void UIExtendCtrl::ResetArgs(int partIndex, UIPartArgs args) {
    allPartArgs[partIndex] = std::move(args);
}

void UIExtendCtrl::ResetDefaultArgs(UIPartArgs args) {
    defaultArgs = std::move(args);
}

// Falls back to defaultArgs only where ResetArgs stored nothing for the index.
UIPartArgs UIExtendCtrl::GetArgs(int partIndex) const {
    auto it = allPartArgs.find(partIndex);
    return it != allPartArgs.end() ? it->second : defaultArgs;
}

UIExtendPart* UIExtendCtrl::GetCurExtendPart(int layout) const {
    if (layout < 0 || static_cast<std::size_t>(layout) >= curParts.size()) return nullptr;
    return curParts[static_cast<std::size_t>(layout)];
}

UIExtendPart* UIExtendCtrl::GetExtendPart(int partIndex) const {
    if (partIndex < 0 || static_cast<std::size_t>(partIndex) >= allParts.size()) return nullptr;
    return allParts[static_cast<std::size_t>(partIndex)];
}

void UIExtendCtrl::SetExtendPart(UIExtendPart* part) {
    if (!part) return;
    const int index = part->partIndex();
    if (!usable_ || index < 0 || static_cast<std::size_t>(index) >= allParts.size()) {
        QLog::Error("SetExtendPartError: Part index is out of range.");
        return;
    }
    allParts[static_cast<std::size_t>(index)] = part;
}

void UIExtendCtrl::ShowExtendPart(UIExtendPart* part) {
    if (!part) return;
    const auto slot = static_cast<std::size_t>(part->layout());
    // A layout outside the slots has nowhere to go.
    if (slot >= curParts.size()) return;
    // The occupant is hidden and reset first, even when it is the very part being shown, which
    // then restarts with its current arguments.
    if (UIExtendPart* current = curParts[slot]) {
        current->SetActive(false);
        current->ResetPart();
    }
    curParts[slot] = part;
    part->SetActive(true);
    part->InitPart(GetArgs(part->partIndex()));
}

void UIExtendCtrl::HideExtendPart(UIPartLayout layout) {
    const auto slot = static_cast<std::size_t>(layout);
    if (slot >= curParts.size() || !curParts[slot]) return;
    UIExtendPart* current = curParts[slot];
    current->SetActive(false);
    current->ResetPart();
    curParts[slot] = nullptr;
}

// Hands the shown parts the arguments stored now, so earlier ResetArgs and ResetDefaultArgs calls
// take effect on them. Returns false when the slots are all empty.
bool UIExtendCtrl::InitCurExtendParts() {
    bool any = false;
    for (UIExtendPart* part : curParts) {
        if (!part) continue;
        part->InitPart(GetArgs(part->partIndex()));
        any = true;
    }
    return any;
}

// Leaves the slots filled and does not call SetActive, unlike HideExtendPart.
bool UIExtendCtrl::ResetCurExtendParts() {
    bool any = false;
    for (UIExtendPart* part : curParts) {
        if (!part) continue;
        part->ResetPart();
        any = true;
    }
    return any;
}

// The parts are reset while allParts still lists them. With both lists empty afterwards, the
// getters return null and ShowExtendPart does nothing.
void UIExtendCtrl::Clear() {
    for (UIExtendPart* part : allParts)
        if (part) part->ResetPart();
    allParts.clear();
    allPartArgs.clear();
    curParts.clear();
    defaultArgs.reset();
    usable_ = false;
}

// A null item fails the cast as well and ends in the error log.
void UIExtendCtrl::OnChildBuilt(UIItem* item, const char* errorFormat, const char* ownerName) {
    if (auto* part = dynamic_cast<UIExtendPart*>(item)) {
        SetExtendPart(part);
        ShowExtendPart(part);
        return;
    }
    QLog::Error(errorFormat, ownerName);
}

}  // namespace quell
