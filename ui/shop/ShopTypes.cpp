/*
 * Describes the shop components to the type registry: base type, factory, and the names under
 * which fields and methods are found. The names are plain strings, so renaming a C++ member leaves
 * them as they are, and both sides have to be kept in step by hand. A member without an entry,
 * such as _purchaseSuccessCallback of UIShopPack, is not made known here.
 */
#include "ui/shop/ShopTypes.h"

#include "engine/object/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlTypes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/shop/UIShopPack.h"
#include "ui/shop/UIShopProp.h"
#include "ui/shop/UIShopPropItem.h"
#include "ui/shop/UISpecialOfferItem.h"

namespace quell {

void RegisterShopTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Selectable stands for the whole set of control types: if it is registered, the others are
    // taken to be as well.
    if (!r.Get<engine::Selectable>()) engine::RegisterControlTypes();
    using engine::Component;

    r.Register<UIShopPack>("UIShopPack")
        .Base<Component>()
        .Factory()
        .Field("ProductId", &UIShopPack::ProductId)
        .Field("ItemCountTexts", &UIShopPack::ItemCountTexts)
        .Field("ButtonPurchase", &UIShopPack::ButtonPurchase)
        .Field("TextPrice", &UIShopPack::TextPrice)
        .Field("TextLabel", &UIShopPack::TextLabel)
        .Method("Init", &UIShopPack::Init)
        .Method("Purchase", &UIShopPack::Purchase);
    r.Register<UIShopPropItem>("UIShopPropItem")
        .Base<Component>()
        .Factory()
        .Field("ProductId", &UIShopPropItem::ProductId)
        .Method("Init", &UIShopPropItem::Init)
        .Method("Purchase", &UIShopPropItem::Purchase);
    // Only the links to the entries are registered; ProductIdList and Init are not, as the keys
    // are handed over in code.
    r.Register<UIShopProp>("UIShopProp")
        .Base<Component>()
        .Factory()
        .Field("PropItems", &UIShopProp::PropItems);
    r.Register<UISpecialOfferItem>("UISpecialOfferItem")
        .Base<Component>()
        .Factory()
        .Field("ProductId", &UISpecialOfferItem::ProductId)
        .Field("TextPrice", &UISpecialOfferItem::TextPrice)
        .Field("ButtonPurchase", &UISpecialOfferItem::ButtonPurchase)
        .Method("OnRefresh", &UISpecialOfferItem::OnRefresh)
        .Method("Purchase", &UISpecialOfferItem::Purchase);
}

}  // namespace quell
