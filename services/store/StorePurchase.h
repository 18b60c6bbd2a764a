#pragma once

#include <string>
#include <string_view>

namespace quell {

// The store's record of a finished purchase, the argument of "PURCHASE_SUCCESS".
struct StorePurchase {
    static constexpr std::string_view PURCHASE_SUCCESS = "PURCHASE_SUCCESS";
    // Its argument is the product key (std::string) of the purchase that failed.
    static constexpr std::string_view PURCHASE_FAILED = "PURCHASE_FAILED";

    std::string productKey;      // the shop table's product name, "3"
    std::string storeProductId;  // the package prefix followed by the key
    std::string purchaseSource;  // where the player bought it
    std::string transactionId;
};

}  // namespace quell
