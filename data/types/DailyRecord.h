#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/types/DailyData.h"
#include "data/types/GameType.h"
#include "engine/storage/SaveValue.h"

namespace quell {

// The daily challenges' whole saved state. Date-times are instants, so they mean the same moment
// in whichever zone the record is read back.
struct DailyRecord {
    // The three date-times start at the wall clock's now.
    DailyRecord();

    engine::SaveDateTime lastestStartTime;
    engine::SaveDateTime lastestSigningTime;
    engine::SaveDateTime lastestLoginTime;
    std::vector<int> signings;
    std::vector<int> successDailyDataIndexs;
    std::vector<DailyData> dailyDatas;
    std::vector<int> TodayGameDailyDataIndexs;
    std::vector<int> reawrdedDays;
    bool isSigninPanelShown = false;
    std::vector<GameType> toDayGameTypes;

    bool operator==(const DailyRecord&) const = default;
};

void to_json(nlohmann::json& out, const DailyRecord& record);
// Absent members keep the values of a new record; members of the wrong kind throw.
void from_json(const nlohmann::json& in, DailyRecord& record);

}  // namespace quell
