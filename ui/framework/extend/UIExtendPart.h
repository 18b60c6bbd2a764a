#pragma once

#include <any>
#include <optional>
#include <vector>

#include "ui/framework/extend/UIPartLayout.h"

namespace quell {

// Arguments of an extension part; absent is not the same as empty.
using UIPartArgs = std::optional<std::vector<std::any>>;

// An interchangeable sub-panel of an item or page, shown in one layout slot.
class UIExtendPart {
public:
    virtual ~UIExtendPart() = default;
    // Its position in its owner's part table.
    virtual int partIndex() const = 0;
    virtual UIPartLayout layout() const = 0;
    virtual bool activeSelf() const = 0;
    virtual void InitPart(const UIPartArgs& args) = 0;
    virtual void ResetPart() = 0;
    virtual void SetActive(bool visible) = 0;
};

}  // namespace quell
