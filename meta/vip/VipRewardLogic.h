#pragma once

#include <vector>

#include "core/singleton/PlainSingleton.h"
#include "core/time/DateTime.h"
#include "data/types/EPropType.h"

namespace quell {

// The VIP daily reward: once per calendar day one booster of a type drawn for that day, and with
// it one VIP spin of the daily wheel. The state is saved with the player's data; the page only
// shows it and collects.
class VipRewardLogic : public PlainSingleton<VipRewardLogic> {
public:
    // The types the day's booster is drawn from.
    static const std::vector<EPropType> _randomList;

    // (Re)loads the saved state; unsaved values default to "available today".
    void Initialize();
    // Whether today's reward can still be collected; draws the day's type at the first check of a
    // new day.
    bool CheckDailyReward();
    void UpdateDailyReward();
    // Collects today's reward: one booster of today's type and one VIP spin (not added to a left
    // over one).
    void DispatchItems();

    int GetVIPSpinCount() const { return spinCount; }
    void UseVIPSpinCount();
    EPropType PropType() const { return _propType; }

private:
    void SetSpinCount(int count);
    void SetPropType(EPropType type);

    DateTime _dispatchTime;
    int spinCount = 0;
    EPropType _propType = EPropType::Undo;
    DateTime _updateTime;
};

}  // namespace quell
