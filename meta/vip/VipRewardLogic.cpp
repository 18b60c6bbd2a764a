/*
 * Decides whether the VIP daily reward is open and grants it, going by calendar date and not by
 * hours passed. Two saved dates carry the state: the last grant closes the reward for its day, and
 * the last draw keeps the booster type fixed until the date changes.
 */
#include "meta/vip/VipRewardLogic.h"

#include <string_view>

#include "core/tools/VessikAPIExtension.h"
#include "data/storage/StorageManager.h"
#include "game/controllers/ItemsManager.h"

namespace quell {

namespace {

constexpr std::string_view kDispatchTime = "vip_dispatch_time";
constexpr std::string_view kSpinCount = "vip_spin_count";
constexpr std::string_view kPropType = "vip_prop_type";
constexpr std::string_view kUpdateTime = "vip_update_time";

}  // namespace

const std::vector<EPropType> VipRewardLogic::_randomList = {EPropType::Undo, EPropType::Hammer,
                                                            EPropType::Magnet, EPropType::NextDice};

void VipRewardLogic::Initialize() {
    StorageManager& storage = StorageManager::Instance();
    // As the default for both dates, yesterday also makes the first check draw a type.
    const DateTime yesterday = DateTime::Today().AddDays(-1);
    _dispatchTime = storage.GetUserDateTimeValue(kDispatchTime, yesterday);
    spinCount = storage.GetUserIntValue(kSpinCount, 0);
    _propType = static_cast<EPropType>(storage.GetUserIntValue(kPropType, static_cast<int>(EPropType::Undo)));
    _updateTime = storage.GetUserDateTimeValue(kUpdateTime, yesterday);
}

bool VipRewardLogic::CheckDailyReward() {
    const DateTime today = DateTime::Today();
    // Collected on the 10th, the reward is closed on the 10th, open on the 11th, and also closed
    // if the clock goes back to the 9th.
    if (today <= _dispatchTime.Date()) return false;
    if (_updateTime.Date() != today) UpdateDailyReward();
    return true;
}

void VipRewardLogic::UpdateDailyReward() {
    SetPropType(LoomFramework::VessikAPIExtension::GetRandom(_randomList));
    // Saved even when the same type is drawn again and SetPropType writes nothing; otherwise a
    // restart would draw once more that day.
    _updateTime = DateTime::Today();
    StorageManager::Instance().SetUserDateTimeValue(kUpdateTime, _updateTime);
}

// Grants without checking, so callers must first get true from CheckDailyReward.
void VipRewardLogic::DispatchItems() {
    _dispatchTime = DateTime::Today();
    StorageManager::Instance().SetUserDateTimeValue(kDispatchTime, _dispatchTime);
    SetSpinCount(1);
    ItemsManager::Instance().AddProp(_propType, 1);
}

void VipRewardLogic::UseVIPSpinCount() {
    if (spinCount > 0) SetSpinCount(spinCount - 1);
}

void VipRewardLogic::SetSpinCount(int count) {
    if (count == spinCount) return;
    spinCount = count;
    StorageManager::Instance().SetUserIntValue(kSpinCount, count);
}

void VipRewardLogic::SetPropType(EPropType type) {
    if (type == _propType) return;
    _propType = type;
    StorageManager::Instance().SetUserIntValue(kPropType, static_cast<int>(type));
}

}  // namespace quell
