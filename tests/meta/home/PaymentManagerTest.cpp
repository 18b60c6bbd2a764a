/*
 * Buys through the shop's purchase interface and checks the click event, then the totals kept in
 * storage.
 */
#include <gtest/gtest.h>

#include "data/storage/StorageManager.h"
#include "tests/meta/home/HomeFixture.h"
#include "ui/shop/IPurchaseService.h"
#include "ui/shop/ShopServices.h"

namespace quell {
namespace {

class Payments : public testing::HomeFixture {};

// The shop widgets' purchases go through the payment manager to the desktop store, and each
// success is counted.
TEST_F(Payments, APurchaseIsReportedAndEachSuccessCounted) {
    IPurchaseService* shop = ShopServices::purchase();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->GetProductPrice("3"), "$0.99");
    shop->BuyProduct("3", "shop");
    // The click is reported at once, while the purchase itself needs the frames below to complete.
    EXPECT_EQ(LastEventParams("click_purchase").value("item", ""), "item3");
    Frames(2);
    shop->BuyProduct("3", "offer");
    Frames(2);
    StorageManager& storage = StorageManager::Instance();
    EXPECT_EQ(storage.GetShopTotalPurchaseCount(), 2);
    // Two purchases at 0.99 make 1.98, compared with a tolerance because the total is a float.
    EXPECT_NEAR(storage.GetShopTotalPurchasePrice(), 1.98f, 1e-4);
    EXPECT_EQ(storage.GetShopIntValue("3", 0), 2);
    // Successes are also counted under the price.
    EXPECT_EQ(storage.GetShopIntValue("0.99", 0), 2);
    shop->BuyProduct("nope", "shop");
    Frames(2);
    EXPECT_EQ(storage.GetShopTotalPurchaseCount(), 2) << "a failed purchase counts nothing";
}

}  // namespace
}  // namespace quell
