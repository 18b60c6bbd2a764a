/*
 * Opens the shop and offer pages, compares the product keys, labels and prices on their widgets,
 * and buys by pressing the widgets' own buttons. A press reports the click first; the purchase
 * arrives some frames later, is counted in storage under its product key and may change the page.
 * Widgets are reached in two steps: the page gives the widget by its key, and the helpers then
 * find labels and buttons by path below that widget's object.
 */
#include <gtest/gtest.h>

#include "data/storage/StorageManager.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "meta/shop/OfferPanel.h"
#include "meta/shop/ShopPanel.h"
#include "tests/meta/home/HomeFixture.h"
#include "ui/shop/UIShopPack.h"
#include "ui/shop/UIShopProp.h"
#include "ui/shop/UIShopPropItem.h"
#include "ui/shop/UISpecialOfferItem.h"

namespace quell {
namespace {

class ShopPages : public testing::HomeFixture {
protected:
    // A missing object or text component gives a marker naming the path, so the comparison fails
    // with a readable message instead of following a null pointer.
    static std::string Label(engine::GameObject& root, std::string_view path) {
        engine::GameObject* go = root.Find(path);
        auto* label = go ? go->GetComponent<engine::Text>() : nullptr;
        return label ? label->text() : "<no " + std::string(path) + ">";
    }
    // These buttons sit inside the widgets and are found by path, so the click handlers are
    // invoked directly.
    static void Press(engine::GameObject& root, std::string_view path) {
        engine::GameObject* go = root.Find(path);
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        ASSERT_TRUE(button) << path;
        button->onClick.Invoke();
    }
};

// The shop fills every widget with its product keys, buys through the payment manager and fills
// itself again when the purchase arrives, so the starter pack, sold once, goes away.
TEST_F(ShopPages, TheShopSellsEveryRowAndDropsTheStarterPackOnceBought) {
    UntilInitFinished();
    UIPage* shop = Open("ShopPanel");
    Frames(3);
    auto* starter = Control<UIShopPack>(shop, "StarterPack");
    auto* hotSale = Control<UIShopPack>(shop, "HotSalePack");
    ASSERT_TRUE(starter && hotSale);
    EXPECT_EQ(starter->ProductId, "1");
    EXPECT_EQ(hotSale->ProductId, "2");
    EXPECT_EQ(Label(starter->gameObject(), "Title"), "Starter Pack");
    EXPECT_EQ(Label(starter->gameObject(), "ButtonPurchase/Text"), "$1.99");
    // The keys run on from row to row, four quantities to a booster: 3 + 4 * row + position. The
    // second magnet item is 3 + 4 * 2 + 1 = 12, the number its purchase reports below.
    const std::pair<const char*, std::vector<std::string>> rows[] = {
        {"Prop_Hammer", {"3", "4", "5", "6"}},
        {"Prop_Undo", {"7", "8", "9", "10"}},
        {"Prop_Magnet", {"11", "12", "13", "14"}},
        {"Prop_NextDice", {"15", "16", "17", "18"}}};
    for (const auto& [key, keys] : rows) {
        auto* row = Control<UIShopProp>(shop, key);
        ASSERT_TRUE(row) << key;
        // The loop reads four items by index, so a shorter row must stop the test here.
        ASSERT_EQ(row->PropItems.size(), 4u) << key;
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(row->PropItems[i]->ProductId, keys[i]) << key;
    }
    // A borrowed pointer: the row keeps ownership of its items.
    UIShopPropItem* magnetTen = Control<UIShopProp>(shop, "Prop_Magnet")->PropItems[1].get();
    EXPECT_EQ(Label(magnetTen->gameObject(), "TextNumber"), "10");
    EXPECT_EQ(Label(magnetTen->gameObject(), "Discount/Text"), "10% OFF");
    UIShopPropItem* magnetThree = Control<UIShopProp>(shop, "Prop_Magnet")->PropItems[0].get();
    EXPECT_FALSE(magnetThree->gameObject().Find("Discount")->activeSelf()) << "no label, no badge";
    EXPECT_TRUE(magnetTen->gameObject().Find("Discount")->activeSelf());

    Press(magnetTen->gameObject(), "ButtonPurchase");
    EXPECT_EQ(LastEventParams("click_purchase").value("item", ""), "item12");
    Frames(3);
    EXPECT_EQ(StorageManager::Instance().GetShopIntValue("12", 0), 1);
    // The shop has filled itself again after the magnets, and the pack must survive that as long
    // as it has not been bought itself.
    EXPECT_TRUE(starter->gameObject().activeSelf());

    // The frames after the press are needed, since the pack goes away when the purchase arrives,
    // not when the button is pressed.
    Press(starter->gameObject(), "ButtonPurchase");
    Frames(3);
    EXPECT_EQ(StorageManager::Instance().GetShopIntValue("1", 0), 1);
    EXPECT_TRUE(UserDataManager::Instance().BoughtStartPack());
    EXPECT_FALSE(starter->gameObject().activeSelf()) << "the starter pack is sold once";

    Click(shop, "Button_Close");
    Frames(10);
    EXPECT_FALSE(IsShown("ShopPanel"));
}

// The offer page shows the first three quantities of the booster it is opened for, every time
// it opens, and buys the card pressed.
TEST_F(ShopPages, OffersFollowTheBoosterEachTimeThePageOpens) {
    UntilInitFinished();
    const std::pair<EPropType, std::vector<std::string>> cases[] = {{EPropType::Hammer, {"3", "4", "5"}},
                                                                    {EPropType::NextDice, {"15", "16", "17"}},
                                                                    {EPropType::Undo, {"7", "8", "9"}}};
    // The page is opened again with another booster each time, so cards still filled from the
    // previous opening would show the wrong keys.
    for (const auto& [type, keys] : cases) {
        UIPage* page = Open("SpecialOfferPanel", type);
        Frames(3);
        for (std::size_t i = 0; i < 3; ++i) {
            auto* card = Control<UISpecialOfferItem>(page, "Offer_" + std::to_string(i));
            ASSERT_TRUE(card);
            EXPECT_EQ(card->ProductId, keys[i]);
            EXPECT_TRUE(card->gameObject().activeSelf());
        }
        pages().ClosePage("SpecialOfferPanel");
        Frames(10);
    }
    // The third magnet card carries key 3 + 4 * 2 + 2 = 13, which both the event and the stored
    // count must name.
    UIPage* page = Open("SpecialOfferPanel", EPropType::Magnet);
    Frames(3);
    auto* card = Control<UISpecialOfferItem>(page, "Offer_2");
    EXPECT_EQ(Label(card->gameObject(), "IconBoard/TextNumber"), "25");
    EXPECT_EQ(Label(card->gameObject(), "ButtonPurchase/Text"), "$5.99");
    Press(card->gameObject(), "ButtonPurchase");
    EXPECT_EQ(LastEventParams("click_purchase").value("item", ""), "item13");
    Frames(3);
    EXPECT_EQ(StorageManager::Instance().GetShopIntValue("13", 0), 1);
    // Unlike a close button, a purchase leaves the page open, so it is closed by hand before the
    // next case.
    EXPECT_TRUE(IsShown("SpecialOfferPanel"));
    pages().ClosePage("SpecialOfferPanel");
    Frames(10);

    // A booster the shop does not sell shows no card rather than another booster's offers.
    page = Open("SpecialOfferPanel", EPropType::Diamond);
    Frames(3);
    for (const char* key : {"Offer_0", "Offer_1", "Offer_2"})
        EXPECT_FALSE(Control<UISpecialOfferItem>(page, key)->gameObject().activeSelf()) << key;
}

}  // namespace
}  // namespace quell
