#pragma once

#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace quell {

class UIShopPropItem;

// A row of the shop with one booster in several quantities, one entry per product key.
class UIShopProp : public engine::Component {
public:
    std::vector<std::string> ProductIdList;
    std::vector<engine::Ref<UIShopPropItem>> PropItems;

    // Entry i takes key i; entries without a key are left as they are.
    void Init(const std::vector<std::string>& productKeys);
};

}  // namespace quell
