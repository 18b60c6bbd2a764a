/*
 * Hands product keys to the row's entries by position, each entry filling itself.
 */
#include "ui/shop/UIShopProp.h"

#include "core/log/QLog.h"
#include "ui/shop/UIShopPropItem.h"

namespace quell {

void UIShopProp::Init(const std::vector<std::string>& productKeys) {
    ProductIdList = productKeys;
    // A shortage is logged but does not stop the filling: with 4 entries and 3 keys, entries 0 to
    // 2 are filled. Surplus keys are ignored without a message.
    if (productKeys.size() < PropItems.size())
        QLog::Error("UIShopProp: " + std::to_string(PropItems.size()) + " entries but only " +
                    std::to_string(productKeys.size()) + " product keys");
    for (std::size_t i = 0; i < PropItems.size() && i < productKeys.size(); ++i)
        if (UIShopPropItem* item = PropItems[i].get()) item->Init(productKeys[i]);
}

}  // namespace quell
