#pragma once

#include "meta/achievements/IAchievementAwards.h"

namespace quell {

// Achievement awards go into the booster inventory.
class InventoryAwards final : public IAchievementAwards {
public:
    void AddProp(EPropType type, int count) override;
};

}  // namespace quell
