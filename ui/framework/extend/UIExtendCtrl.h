#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/framework/extend/UIExtendPart.h"

namespace quell {

class UIItem;

// Keeps an owner's extension parts by index and the part shown in each slot. Showing a part
// swaps it into its slot, hiding and resetting the one there before. The parts themselves are
// child items of the owner; the controller only points at them.
class UIExtendCtrl {
public:
    static std::unique_ptr<UIExtendCtrl> New(int partSize, int layoutSize, UIPartArgs args = std::nullopt);

    void ResetArgs(int partIndex, UIPartArgs args);
    void ResetDefaultArgs(UIPartArgs args);
    // The arguments stored for the index, else the defaults.
    UIPartArgs GetArgs(int partIndex) const;

    UIExtendPart* GetCurExtendPart(int layout) const;
    UIExtendPart* GetExtendPart(int partIndex) const;
    // Logs "SetExtendPartError: Part index is out of range." for an index outside the table.
    void SetExtendPart(UIExtendPart* part);

    void ShowExtendPart(UIExtendPart* part);
    void HideExtendPart(UIPartLayout layout);
    // True when at least one slot held a part.
    bool InitCurExtendParts();
    bool ResetCurExtendParts();
    // Resets every part and forgets everything; the controller is unusable afterwards.
    void Clear();

    // What an owner does when a child it asked for as a part has been built: store and show it,
    // or log that it is no part (`errorFormat` takes the owner's class name).
    void OnChildBuilt(UIItem* item, const char* errorFormat, const char* ownerName);

    std::vector<UIExtendPart*> curParts;
    std::vector<UIExtendPart*> allParts;
    UIPartArgs defaultArgs;
    std::unordered_map<int, UIPartArgs> allPartArgs;

private:
    bool usable_ = true;
};

}  // namespace quell
