/*
 * Checks the shop widgets for packs, props and special offers against the loaded shop and item
 * tables. Each fixture builds the objects a widget expects, a test gives the widget product keys,
 * and the labels, icons and visible layouts are compared with the table rows. Purchases go by
 * tapping the screen or calling Purchase, and end up in the fake store's list of key and source
 * pairs. Several tests initialise or refresh a widget twice to show that one press still buys
 * once.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/ui/shop/ShopScene.h"
#include "ui/shop/UIShopPack.h"
#include "ui/shop/UIShopProp.h"
#include "ui/shop/UIShopPropItem.h"
#include "ui/shop/UISpecialOfferItem.h"

namespace quell {
namespace {

using Purchases = std::vector<std::pair<std::string, std::string>>;

// The pack's button and labels are assigned by hand. The button has no parent, so its centre is
// the screen point that the test taps.
class ShopPackTest : public testing::ShopScene {
protected:
    ShopPackTest() {
        engine::GameObject* go = Node("StarterPack", {540, 960}, {800, 600});
        pack = go->AddComponent<UIShopPack>();
        pack->ButtonPurchase = engine::Ref<engine::Button>(BuyButton({540, 800}));
        pack->TextPrice = engine::Ref<engine::Text>(Label("Price", go));
        pack->TextLabel = engine::Ref<engine::Text>(Label("Title", go));
        for (int i = 0; i < 3; ++i) pack->ItemCountTexts.emplace_back(Label("Count", go));
    }
    UIShopPack* pack = nullptr;
};

TEST_F(ShopPackTest, ShowsPriceTitleAndTheFirstCountsAndBuysOncePerPressAfterASecondInit) {
    // The first Init leaves another product's texts and a connected button behind. The second must
    // replace the texts and not connect the button again, or one tap would buy twice.
    pack->Init("2");
    pack->Init("1");
    EXPECT_EQ(pack->TextPrice->text(), "$1");
    EXPECT_EQ(pack->TextLabel->text(), "Starter Pack");
    // The starter pack has four items; the three labels show the first three counts.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pack->ItemCountTexts[i]->text(), "3");
    Tap(0, {540, 800});
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(store.bought, (Purchases{{"1", "1"}})) << "a pack buys with the source \"1\"";
}

TEST_F(ShopPackTest, LabelsBeyondTheItemsKeepTheirTextAndAnUnknownKeyIsLeftAlone) {
    // Together with the fixture's three there are now five labels for the four items of product 2.
    // Index 3 shows the fourth count, 15, and index 4 has no item and keeps its text.
    pack->ItemCountTexts.emplace_back(Label("Extra", &pack->gameObject(), "keep"));
    pack->ItemCountTexts.emplace_back(Label("Extra", &pack->gameObject(), "keep"));
    pack->Init("2");
    EXPECT_EQ(pack->ItemCountTexts[3]->text(), "15");
    EXPECT_EQ(pack->ItemCountTexts[4]->text(), "keep");

    // This pack has no labels or button assigned. Init with an unknown key still stores the key,
    // and Purchase passes it on to the store unchanged.
    UIShopPack* other = Node("Unknown", {100, 100}, {10, 10})->AddComponent<UIShopPack>();
    other->Init("no-such-product");
    EXPECT_EQ(other->ProductId, "no-such-product");
    other->Purchase();
    EXPECT_EQ(store.bought, (Purchases{{"no-such-product", "1"}}));
}

// Unlike the pack, the entries are not given their labels: they find them among their children by
// name, so names such as "TextNumber" and "Discount" must stay as they are.
class ShopPropTest : public testing::ShopScene {
protected:
    // Four entries in a column, each with its button, count and badge.
    ShopPropTest() {
        engine::GameObject* go = Node("Hammer", {540, 960}, {1000, 1600});
        prop = go->AddComponent<UIShopProp>();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* entry = Node("Entry", {540, ButtonY(i)}, {900, 300});
            // Centred on its entry, so tapping the entry's centre at ButtonY(i) hits this button.
            BuyButton({0, 0}, entry);
            Label("TextNumber", entry);
            Label("Text", Node("Discount", {0, 0}, {100, 40}, entry));
            // Added last, when the children it refers to already exist.
            prop->PropItems.emplace_back(entry->AddComponent<UIShopPropItem>());
        }
    }
    // Gives 1500, 1150, 800 and 450. Entries are 300 high, which leaves a gap of 50, so a tap
    // reaches one entry only.
    static float ButtonY(int i) { return 1500.0f - 350.0f * static_cast<float>(i); }

    UIShopProp* prop = nullptr;
};

TEST_F(ShopPropTest, EachEntryShowsItsProductAndEveryPressBuysItOnce) {
    const std::vector<std::string> keys = {"3", "4", "5", "6"};
    prop->Init(keys);
    // Repeated on purpose: a button connected a second time would show up as double purchases
    // below.
    prop->Init(keys);
    EXPECT_EQ(prop->ProductIdList, keys);
    UIShopPropItem* second = prop->PropItems[1].get();
    EXPECT_EQ(second->TextPrice->text(), "$4");
    EXPECT_EQ(second->TextCount->text(), "10");
    EXPECT_EQ(second->gameObject().Find("Discount/Text")->GetComponent<engine::Text>()->text(), "10% OFF");
    for (int i = 0; i < 4; ++i) Tap(0, {540, ButtonY(i)});
    // Props buy with an empty source, where a pack sends "1".
    EXPECT_EQ(store.bought, (Purchases{{"3", ""}, {"4", ""}, {"5", ""}, {"6", ""}}));
}

TEST_F(ShopPropTest, EntriesWithoutAKeyAreLeftAsTheyAre) {
    // Two keys for four entries: the third entry keeps an empty product id, and tapping its button
    // buys nothing.
    prop->Init({"7", "8"});
    EXPECT_EQ(prop->PropItems[1]->ProductId, "8");
    EXPECT_TRUE(prop->PropItems[2]->ProductId.empty());
    Tap(0, {540, ButtonY(2)});
    EXPECT_TRUE(store.bought.empty());
}

// An icon per item kind, each its own sprite, so the test can tell them apart.
class FakeIcons : public engine::Object, public IItemIconProvider {
public:
    std::shared_ptr<const engine::Sprite> GetItemIcon(int itemId) override {
        // Indexing adds an empty slot for a new id, which is then filled once. Later calls return
        // the same sprite, so the test can compare icons by pointer.
        auto& sprite = sprites[itemId];
        if (!sprite) sprite = engine::Sprite::Create("icon" + std::to_string(itemId), nullptr);
        return sprite;
    }
    std::map<int, std::shared_ptr<const engine::Sprite>> sprites;
};

// Builds a card with both layouts, IconBoard for a single item and IconBoard2 for a bundle. The
// object names form the paths by which parts are found, so renaming one breaks the lookup.
class OfferCardTest : public testing::ShopScene {
protected:
    OfferCardTest() {
        ShopServices::SetItemIconProvider(engine::Ref<IItemIconProvider>::FromInterface(&icons, &icons));
        card = Node("Card", {540, 960}, {600, 900});
        engine::GameObject* single = Node("IconBoard", {0, 0}, {500, 500}, card);
        Label("TextNumber", single);
        Label("Text", Node("Discount", {0, 0}, {100, 40}, single));
        engine::GameObject* bundle = Node("IconBoard2", {0, 0}, {500, 500}, card);
        engine::GameObject* keyIcons = Node("Icons", {0, 0}, {500, 200}, bundle);
        // Named after product keys: the bundle shows the icon whose name equals its key.
        for (const char* key : {"1", "2"}) Node(key, {0, 0}, {100, 100}, keyIcons);
        engine::GameObject* numbers = Node("Numbers", {0, 0}, {500, 200}, bundle);
        // Five slots, one more than the four items of the bundle under test, so that hiding a
        // spare slot can be checked.
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* slot = Node("Number", {0, 0}, {100, 100}, numbers);
            Node("Icon", {0, 0}, {80, 80}, slot)->AddComponent<engine::Image>();
            Label("TextNumber", slot);
        }
        Label("Text", Node("Discount", {0, 0}, {100, 40}, bundle));
    }
    // The provider refers to the `icons` member, so it is withdrawn before that member is
    // destroyed.
    ~OfferCardTest() override { ShopServices::SetItemIconProvider({}); }

    // Created with its fields already set, as a template copy is.
    void Make() {
        // While the card is inactive the new component does not wake up. It does so at
        // SetActive(true), when the price label and the button are in place for it to connect.
        card->SetActive(false);
        offer = card->AddComponent<UISpecialOfferItem>();
        offer->TextPrice = engine::Ref<engine::Text>(Label("Price", card));
        offer->ButtonPurchase = engine::Ref<engine::Button>(BuyButton({540, 400}));
        card->SetActive(true);
    }
    // The path must lead to an object with a Text, since neither lookup is checked for null.
    std::string TextAt(const std::string& path) const {
        return card->Find(path)->GetComponent<engine::Text>()->text();
    }

    FakeIcons icons;
    engine::GameObject* card = nullptr;
    UISpecialOfferItem* offer = nullptr;
};

// Product 4 holds one item, so the bundle layout is hidden and the count and discount appear on
// the single board.
TEST_F(OfferCardTest, OneItemShowsTheSingleLayout) {
    Make();
    offer->OnRefresh("4");
    EXPECT_TRUE(card->Find("IconBoard")->activeSelf());
    EXPECT_FALSE(card->Find("IconBoard2")->activeSelf());
    EXPECT_EQ(TextAt("IconBoard/TextNumber"), "10");
    EXPECT_EQ(TextAt("IconBoard/Discount/Text"), "10% OFF");
    EXPECT_EQ(offer->TextPrice->text(), "$4");
}

TEST_F(OfferCardTest, ABundleShowsItsKeysIconAndEveryItemInTableOrder) {
    Make();
    offer->OnRefresh("2");  // undo 10, hammer 10, magnet 10, next dice 15
    EXPECT_FALSE(card->Find("IconBoard")->activeSelf());
    EXPECT_TRUE(card->Find("IconBoard2")->activeSelf());
    EXPECT_FALSE(card->Find("IconBoard2/Icons/1")->activeSelf());
    EXPECT_TRUE(card->Find("IconBoard2/Icons/2")->activeSelf());
    engine::GameObject* numbers = card->Find("IconBoard2/Numbers");
    // Item ids and counts of product 2 in table order; position i belongs to slot i. The fifth
    // slot gets nothing.
    const int ids[] = {1, 2, 3, 5};
    const char* counts[] = {"10", "10", "10", "15"};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* slot = numbers->GetChild(i);
        EXPECT_TRUE(slot->activeSelf());
        EXPECT_EQ(slot->Find("Icon")->GetComponent<engine::Image>()->sprite(), icons.GetItemIcon(ids[i]));
        EXPECT_EQ(slot->Find("TextNumber")->GetComponent<engine::Text>()->text(), counts[i]);
    }
    EXPECT_FALSE(numbers->GetChild(4)->activeSelf()) << "a slot without an item is hidden";
    EXPECT_EQ(TextAt("IconBoard2/Discount/Text"), "Hot Sale");
}

TEST_F(OfferCardTest, ItsButtonIsConnectedOnceWhenCreatedAndBuysTheLastRefreshedProduct) {
    Make();
    offer->OnRefresh("3");
    // The button was connected in Make, and refreshing only changes which product it buys: one tap
    // gives one purchase, of 11 and not of 3.
    offer->OnRefresh("11");
    Tap(0, {540, 400});
    EXPECT_EQ(store.bought, (Purchases{{"11", ""}}));
}

}  // namespace
}  // namespace quell
