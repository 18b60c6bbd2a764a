/*
 * Shows one product on an offer card in one of two layouts. Awake connects the button once, while
 * OnRefresh may run again with another key: it stores the key, looks up the record and hands it to
 * the single or the bundle layout by item count. Each layout switches its own board on and the
 * other one off. Purchase reads the key at click time, so a click buys the offer refreshed last.
 */
#include "ui/shop/UISpecialOfferItem.h"

#include "core/log/QLog.h"
#include "core/scene/SceneUtils.h"
#include "data/tables/TableShop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shop/IItemIconProvider.h"
#include "ui/shop/ShopProduct.h"
#include "ui/shop/ShopServices.h"

namespace quell {

namespace {

template <class T>
T* ComponentAt(const engine::GameObject& root, std::string_view path) {
    // A failed lookup is silent here: the null result goes straight into SetText, which ignores
    // it.
    engine::GameObject* go = root.Find(path);
    return go ? go->GetComponent<T>() : nullptr;
}

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void UISpecialOfferItem::Awake() {
    purchaseHook_.Connect(ButtonPurchase.get(), [this] { Purchase(); });
}

void UISpecialOfferItem::OnRefresh(const std::string& productKey) {
    ProductId = productKey;
    auto record = ShopProduct::Find(productKey);
    if (!record) return;
    // ShowSingle reads Items.front() and relies on this test. An empty list goes to the bundle
    // layout, where every number slot is then hidden.
    if (record->Items.size() == 1)
        ShowSingle(*record);
    else
        ShowBundle(*record, productKey);
    SetText(TextPrice.get(), ShopProduct::Price(productKey));
}

void UISpecialOfferItem::ShowSingle(const TableShop& record) {
    const engine::GameObject& root = gameObject();
    SceneUtils::SetActiveEx(root.Find("IconBoard"), true);
    SceneUtils::SetActiveEx(root.Find("IconBoard2"), false);
    SetText(ComponentAt<engine::Text>(root, "IconBoard/TextNumber"),
            std::to_string(record.Items.front().count));
    SetText(ComponentAt<engine::Text>(root, "IconBoard/Discount/Text"), record.Label);
}

void UISpecialOfferItem::ShowBundle(const TableShop& record, const std::string& productKey) {
    const engine::GameObject& root = gameObject();
    SceneUtils::SetActiveEx(root.Find("IconBoard"), false);
    SceneUtils::SetActiveEx(root.Find("IconBoard2"), true);
    // At most the children named exactly like the key stay visible; a key without such a child
    // hides them all.
    if (engine::GameObject* icons = root.Find("IconBoard2/Icons"))
        for (const auto& child : icons->children()) child->SetActive(child->name() == productKey);
    if (engine::GameObject* numbers = root.Find("IconBoard2/Numbers")) {
        // The slots set the limit: with four slots and two items, slots 0 and 1 are filled and 2
        // and 3 hidden, while items beyond the last slot are not shown.
        for (int i = 0; i < numbers->childCount(); ++i) {
            engine::GameObject* slot = numbers->GetChild(i);
            // A slot beyond the bundle's items would show another offer's leftovers.
            const bool used = i < static_cast<int>(record.Items.size());
            slot->SetActive(used);
            if (!used) continue;
            const ItemPair& item = record.Items[static_cast<std::size_t>(i)];
            if (auto* icon = ComponentAt<engine::Image>(*slot, "Icon"))
                icon->SetSprite(ShopServices::itemIcons().GetItemIcon(item.id));
            SetText(ComponentAt<engine::Text>(*slot, "TextNumber"), std::to_string(item.count));
        }
    }
    SetText(ComponentAt<engine::Text>(root, "IconBoard2/Discount/Text"), record.Label);
}

void UISpecialOfferItem::Purchase() {
    ShopProduct::Buy(ProductId, "");
}

}  // namespace quell
