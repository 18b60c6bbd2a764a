#pragma once

#include "engine/object/Ref.h"

namespace quell {

class IItemIconProvider;
class IPurchaseService;

// Where the shop widgets find the store and the item icons, set at start-up (fakes in tests).
// Without an icon provider the item table's icons are used.
class ShopServices {
public:
    static void SetPurchaseService(engine::Ref<IPurchaseService> service);
    // Null when none is set.
    static IPurchaseService* purchase();

    static void SetItemIconProvider(engine::Ref<IItemIconProvider> provider);
    static IItemIconProvider& itemIcons();
};

}  // namespace quell
