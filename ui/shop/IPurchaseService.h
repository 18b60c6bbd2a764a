#pragma once

#include <string>
#include <string_view>

namespace quell {

// The store as the shop widgets use it. Products are known by the shop table's product key ("1",
// "3", "_adunlock").
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
    // The price the player sees: the store's when it is ready, else the shop table's as "$0.99".
    virtual std::string GetProductPrice(std::string_view productKey) = 0;
    // Starts a purchase; the outcome arrives later as "PURCHASE_SUCCESS" or "PURCHASE_FAILED".
    // `purchaseSource` says where the player bought it, for the reports.
    virtual void BuyProduct(std::string_view productKey, std::string_view purchaseSource) = 0;
};

}  // namespace quell
