/*
 * Writes the daily challenge state as one JSON object and reads it back. Date-times pass through
 * the stored form as microsecond counts, nested challenges use their own converters, and plain
 * members go through ReadField. Reading starts from a fresh record, so absent date-times stay at
 * the moment of loading.
 */
#include "data/types/DailyRecord.h"

#include <chrono>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "data/types/JsonFields.h"
#include "data/types/StoredDateTime.h"

namespace quell {

namespace {

// Microseconds since the Unix epoch, as the save files keep date-times.
std::int64_t ToMicros(const DateTime& time) {
    return ToStoredDateTime(time).time_since_epoch().count();
}

// Works like ReadField, except that a non-object is not refused here: find then returns end and
// the field stays untouched. The first ReadField call in from_json does the refusing.
void ReadDateTime(const nlohmann::json& in, const char* name, DateTime& field) {
    const auto it = in.find(name);
    if (it == in.end() || it->is_null()) return;
    field = FromStoredDateTime(engine::SaveDateTime(std::chrono::microseconds(it->get<std::int64_t>())));
}

}  // namespace

// The clock is read once and copied, so the three times and the day agree even around midnight.
// Members initialise in declaration order, which puts lastestStartTime first. For 7 March 2024 the
// day is 20240000 + 300 + 7 = 20240307.
DailyRecord::DailyRecord()
    : lastestStartTime(DateTime::Now()),
      lastestSigningTime(lastestStartTime),
      lastestLoginTime(lastestStartTime),
      lastestRefreshDate(lastestStartTime.Year() * 10000 + lastestStartTime.Month() * 100 +
                         lastestStartTime.Day()) {
    toDayGameTypes.reserve(3);
}
void to_json(nlohmann::json& out, const DailyRecord& record) {
    out = nlohmann::json{{"lastestStartTime", ToMicros(record.lastestStartTime)},
                         {"lastestSigningTime", ToMicros(record.lastestSigningTime)},
                         {"lastestLoginTime", ToMicros(record.lastestLoginTime)},
                         {"signings", record.signings},
                         {"successDailyDataIndexs", record.successDailyDataIndexs},
                         {"dailyDatas", record.dailyDatas},
                         {"TodayGameDailyDataIndexs", record.TodayGameDailyDataIndexs},
                         {"reawrdedDays", record.reawrdedDays},
                         {"isSigninPanelShown", record.isSigninPanelShown},
                         {"toDayGameTypes", record.toDayGameTypes},
                         {"lastestRefreshDate", record.lastestRefreshDate}};
}

void from_json(const nlohmann::json& in, DailyRecord& record) {
    record = DailyRecord{};
    ReadDateTime(in, "lastestStartTime", record.lastestStartTime);
    ReadDateTime(in, "lastestSigningTime", record.lastestSigningTime);
    ReadDateTime(in, "lastestLoginTime", record.lastestLoginTime);
    ReadField(in, "signings", record.signings);
    ReadField(in, "successDailyDataIndexs", record.successDailyDataIndexs);
    ReadField(in, "dailyDatas", record.dailyDatas);
    ReadField(in, "TodayGameDailyDataIndexs", record.TodayGameDailyDataIndexs);
    ReadField(in, "reawrdedDays", record.reawrdedDays);
    ReadField(in, "isSigninPanelShown", record.isSigninPanelShown);
    ReadField(in, "toDayGameTypes", record.toDayGameTypes);
    // Must follow the reading of lastestLoginTime, from which the fallback day comes, and precede
    // the ReadField below, which replaces it when the member is present.
    const DateTime saved = record.lastestLoginTime;
    record.lastestRefreshDate = saved.Year() * 10000 + saved.Month() * 100 + saved.Day();
    ReadField(in, "lastestRefreshDate", record.lastestRefreshDate);
}

}  // namespace quell
