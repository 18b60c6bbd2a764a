#pragma once

#include "data/types/EPropType.h"

namespace quell {

// Where collected achievement awards go: the booster inventory.
class IAchievementAwards {
public:
    virtual ~IAchievementAwards() = default;
    virtual void AddProp(EPropType type, int count) = 0;
};

// Stands in until the inventory is set: logs each award it could not give.
class LoggingAchievementAwards final : public IAchievementAwards {
public:
    void AddProp(EPropType type, int count) override;
};

}  // namespace quell
