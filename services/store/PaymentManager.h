#pragma once

#include <string>
#include <string_view>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "ui/shop/IPurchaseService.h"

namespace quell {

struct StorePurchase;

// The game's purchases: reports the press, keeps where the player bought, hands the purchase to
// the store and counts every success in "file_shop.es3" (all purchases, their total price, per
// product and per price).
class PaymentManager : public engine::Object, public IPurchaseService {
public:
    explicit PaymentManager(engine::Ref<IPurchaseService> store);
    ~PaymentManager() override;

    std::string GetProductPrice(std::string_view productKey) override;
    void BuyProduct(std::string_view productKey, std::string_view purchaseSource = {}) override;

    const std::string& purchaseSource() const { return purchaseSource_; }

private:
    void OnPurchaseSuccess(StorePurchase purchase);

    engine::Ref<IPurchaseService> store_;
    std::string purchaseSource_;
};

}  // namespace quell
