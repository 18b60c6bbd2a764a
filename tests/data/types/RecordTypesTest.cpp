/*
 * Converts the stored record types to and from JSON and checks three things: missing members take
 * defaults, present ones survive a round trip under their names, and members of the wrong kind
 * throw. The daily record's defaults depend on the current time, so its test installs a fixed
 * clock.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/types/AchievementData.h"
#include "data/types/CSUploadData.h"
#include "data/types/DailyRecord.h"
#include "data/types/DiffHistory.h"
#include "data/types/RoundData.h"
#include "engine/app/Clocks.h"

namespace quell {
namespace {

using nlohmann::json;

TEST(RecordTypes, StoredTextWithMissingMembersReadsAsDefaults) {
    const RoundData round = json::parse(R"({"diceDatas": [{"number": 4}], "score": 12})").get<RoundData>();
    EXPECT_EQ(round.diceDatas, (std::vector<DiceData>{DiceData{4, 0, 0, false, SealType::None}}));
    EXPECT_EQ(round.score, 12);
    EXPECT_TRUE(round.currentDices.empty());
    EXPECT_TRUE(round.propRoundUseDict.empty());

    // Values are listed in member order, so the 7 in fourth place is nextDiff2Round.
    EXPECT_EQ(json::parse(R"({"nextDiff2Round": 7})").get<DiffHistory>(), (DiffHistory{0, 0, 0, 7, 0, 0}));
    EXPECT_EQ(json::parse(R"({"Count": 3})").get<AchievementData>(), (AchievementData{3, 0, 0}));
    EXPECT_EQ(json::object().get<CSUploadData>(), CSUploadData{});
}

TEST(RecordTypes, EveryMemberRoundTripsUnderItsOwnName) {
    RoundData round;
    round.diceDatas = {DiceData{6, 4, 3, true, SealType::IceAndChainSeal}};
    round.currentDices = {1, 2};
    round.nextDices = {5};
    round.propRoundUseDict = {{2, 1}, {3, 4}};
    round.score = 1500;
    round.nextScore = 3000;
    round.nearlyMaxCount = 2;
    const json text = round;
    // JSON object keys are text, so the integer keys of the map are stored as "2" and "3".
    EXPECT_EQ(text["propRoundUseDict"], (json{{"2", 1}, {"3", 4}}));
    // The seal is stored as its number, so renumbering the enum would change the meaning of saved
    // rounds.
    EXPECT_EQ(text["diceDatas"][0]["sealType"], 3);
    EXPECT_EQ(text.get<RoundData>(), round);

    const CSUploadData upload{12, 1, 2, 3, 4, 5, 6, 7, 3};
    // Nine values go in, so a member forgotten when writing would make the count smaller.
    EXPECT_EQ(json(upload).size(), 9u);
    EXPECT_EQ(json(upload).get<CSUploadData>(), upload);
}

TEST(RecordTypes, MembersOfTheWrongKindRefuseTheWholeRecord) {
    EXPECT_THROW(json::parse(R"({"score": "high"})").get<RoundData>(), json::exception);
    // Bad map keys and dice that are not objects throw std::invalid_argument, which is no
    // json::exception; a caller that catches only the latter misses them.
    EXPECT_THROW(json::parse(R"({"propRoundUseDict": {"two": 1}})").get<RoundData>(), std::invalid_argument);
    EXPECT_THROW(json::parse(R"({"diceDatas": [7]})").get<RoundData>(), std::invalid_argument);
    EXPECT_THROW(json::parse(R"({"signings": {}})").get<DailyRecord>(), json::exception);
}

TEST(RecordTypes, ANewDailyRecordStartsNow) {
    // The instant is 10:00 UTC on 5 March 2024; the offset of 3600 seconds makes it 11:00 local
    // time.
    auto clock = std::make_shared<engine::FixedWallClock>(1'709'632'800'000, 3600);
    auto previous = engine::IWallClock::SetCurrent(clock);
    const DailyRecord fresh;
    EXPECT_EQ(fresh.lastestStartTime, DateTime(2024, 3, 5, 11, 0, 0));
    EXPECT_EQ(fresh.lastestLoginTime, fresh.lastestStartTime);
    EXPECT_TRUE(fresh.toDayGameTypes.empty());
    // Reading an empty object also fills in the current time, which equals the first record
    // because the clock stands still.
    EXPECT_EQ(json::object().get<DailyRecord>(), fresh);
    // The clock is shared by the process, so the earlier one is put back for the tests that
    // follow.
    engine::IWallClock::SetCurrent(previous);
}

}  // namespace
}  // namespace quell
