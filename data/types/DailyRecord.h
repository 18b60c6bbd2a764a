#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/time/DateTime.h"
#include "data/types/DailyData.h"
#include "data/types/GameType.h"

namespace quell {

// The daily challenges' whole saved state. Its date-times are saved as the instants they name, so
// they mean the same moment in whichever zone the record is read back.
struct DailyRecord {
    // The three date-times start at now.
    DailyRecord();

    DateTime lastestStartTime;
    DateTime lastestSigningTime;
    DateTime lastestLoginTime;
    std::vector<int> signings;
    std::vector<int> successDailyDataIndexs;
    std::vector<DailyData> dailyDatas;
    std::vector<int> TodayGameDailyDataIndexs;
    std::vector<int> reawrdedDays;
    bool isSigninPanelShown = false;
    std::vector<GameType> toDayGameTypes;
    // The local calendar day (yyyymmdd) the pool was last built for; progress and stars belong to
    // that day only. A record saved without it takes the day of its last save.
    int lastestRefreshDate = 0;

    bool operator==(const DailyRecord&) const = default;
};

void to_json(nlohmann::json& out, const DailyRecord& record);
// Absent members keep the values of a new record; members of the wrong kind throw.
void from_json(const nlohmann::json& in, DailyRecord& record);

}  // namespace quell
