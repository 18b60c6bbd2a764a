/*
 * Checks the desktop store's prices and purchases against the real shop table. BuyProduct only
 * starts a purchase; the answer arrives as an event during the application's next step, and the
 * listeners here copy it into two lists that the tests read. Those lists are shared by all the
 * tests, so the fixture empties them before it starts listening.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/log/LogAgent.h"
#include "data/tables/TableShopDao.h"
#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/resources/Resources.h"
#include "services/store/DesktopStore.h"
#include "services/store/StorePurchase.h"
#include "tests/support/TempFolder.h"

namespace quell {
namespace {

// These are globals because the listeners are plain functions with no fixture to write to.
std::vector<StorePurchase> succeeded;
std::vector<std::string> failed;
void OnSuccess(const StorePurchase& purchase) {
    succeeded.push_back(purchase);
}
void OnFailed(const std::string& key) {
    failed.push_back(key);
}

class DesktopStoreTest : public ::testing::Test {
protected:
    DesktopStoreTest() {
        LogAgent::Release();
        // The result is used without a check, so the Shop table must be among the resources.
        shop.LoadData(*engine::Resources::LoadText("Tables/Shop"));
        shop.Register();
        engine::ApplicationConfig config;
        config.dataDir = data.path();
        config.fixedDeltaTime = 0.1;
        app = std::make_unique<engine::Application>(config, std::make_unique<engine::ManualFrameClock>());
        succeeded.clear();
        failed.clear();
        // The same function addresses are passed again in the destructor, which is how the
        // listeners are found and removed.
        EventManager::AddEventListener(StorePurchase::PURCHASE_SUCCESS, &OnSuccess);
        EventManager::AddEventListener(StorePurchase::PURCHASE_FAILED, &OnFailed);
    }
    ~DesktopStoreTest() override {
        EventManager::RemoveEventListener(StorePurchase::PURCHASE_SUCCESS, &OnSuccess);
        EventManager::RemoveEventListener(StorePurchase::PURCHASE_FAILED, &OnFailed);
        // The application goes while its data folder still exists; `data` is declared before `app`
        // for the same reason.
        app.reset();
        LogAgent::Release();
    }

    TableShopDao shop;
    testing::TempFolder data;
    std::unique_ptr<engine::Application> app;
    DesktopStore store;
};

TEST_F(DesktopStoreTest, PricesComeFromTheShopTable) {
    EXPECT_EQ(store.GetProductPrice("1"), "$1.99");
    EXPECT_EQ(store.GetProductPrice("18"), "$11.99");
    // An unknown key gives an empty price and not an error.
    EXPECT_EQ(store.GetProductPrice("nope"), "");
}

TEST_F(DesktopStoreTest, AKnownProductSucceedsOnTheNextFrameWithItsStoreRecord) {
    store.BuyProduct("4", "1");
    EXPECT_EQ(store.purchaseSource(), "1");
    EXPECT_TRUE(succeeded.empty()) << "the answer comes later, as a store's does";
    app->Step();
    ASSERT_EQ(succeeded.size(), 1u);
    EXPECT_EQ(succeeded[0].productKey, "4");
    EXPECT_EQ(succeeded[0].storeProductId, "com.pipforge.quellbrook.puzzle4");
    EXPECT_EQ(succeeded[0].purchaseSource, "1");
    // Buying the same product again must give a new transaction id, so that the two purchases can
    // be told apart. An empty source is accepted.
    store.BuyProduct("4", "");
    app->Step();
    ASSERT_EQ(succeeded.size(), 2u);
    EXPECT_NE(succeeded[1].transactionId, succeeded[0].transactionId);
    EXPECT_TRUE(failed.empty());
}

TEST_F(DesktopStoreTest, AnUnknownProductFails) {
    store.BuyProduct("nope", "");
    app->Step();
    EXPECT_TRUE(succeeded.empty());
    // The failure event carries the key that was asked for, even though no product has it.
    EXPECT_EQ(failed, std::vector<std::string>{"nope"});
}

}  // namespace
}  // namespace quell
