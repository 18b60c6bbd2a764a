#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object/Object.h"
#include "ui/shop/IPurchaseService.h"

namespace quell {

// The store on machines without one: prices come from the shop table, and every purchase of a
// product the table knows succeeds, one frame later, as a store's answer would come. A key the
// table lacks fails. Outcomes are raised on the event manager: "PURCHASE_SUCCESS" with the
// StorePurchase, "PURCHASE_FAILED" with the product key.
class DesktopStore : public engine::Object, public IPurchaseService {
public:
    // "$" and the table price, "$0.99"; empty for an unknown key.
    std::string GetProductPrice(std::string_view productKey) override;
    void BuyProduct(std::string_view productKey, std::string_view purchaseSource) override;

    // The source of the last purchase started.
    const std::string& purchaseSource() const { return purchaseSource_; }

private:
    std::string purchaseSource_;
    std::uint64_t nextTransaction_ = 1;
};

}  // namespace quell
