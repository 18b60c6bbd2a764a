/*
 * Follows achievements from a recorded count through the tip and the event to the collected award
 * and the saved state. The system under test is shared, so the fixture gives it a small table of
 * its own and two fakes that note which pages were opened and which props were given. Analytics
 * events are checked through the fixture's fake services. Tests then compare these notes with the
 * stored data.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/TableAchievementDao.h"
#include "meta/achievements/AchievementSystemManager.h"
#include "meta/achievements/AchievementTipPanelData.h"
#include "tests/services/analytics/AnalyticsFixture.h"

namespace quell {
namespace {

using Names = std::vector<std::string>;

// One opened tip page, comparable as a whole so that lists of tips can be checked in one go.
struct Tip {
    std::string page;
    AchievementType kind;
    int level;
    bool operator==(const Tip&) const = default;
};

class FakePages final : public IPageOpener {
public:
    // The system owns this fake, so the notes go to a list in the fixture, where the test can
    // still read them.
    explicit FakePages(std::vector<Tip>& tips) : tips_(tips) {}
    void OpenPage(std::string_view pageId, std::any argument) override {
        // Throws if the page is opened with any other kind of argument, so the type passed is
        // checked as well.
        const auto& data = std::any_cast<const AchievementTipPanelData&>(argument);
        tips_.push_back(Tip{std::string(pageId), data.AmType, data.Level});
    }
    void ClosePage(std::string_view) override {}

private:
    std::vector<Tip>& tips_;
};

class FakeAwards final : public IAchievementAwards {
public:
    explicit FakeAwards(std::vector<std::pair<EPropType, int>>& given) : given_(given) {}
    void AddProp(EPropType type, int count) override { given_.emplace_back(type, count); }

private:
    std::vector<std::pair<EPropType, int>>& given_;
};

// Every kind has the targets 5, 10 and 20; the merge kind's awards differ by level.
std::string AchievementRows() {
    std::string rows = "[";
    // Six kinds with three levels each, numbered from 0, in line with the six entries a fresh
    // player gets.
    for (int kind = 0; kind < 6; ++kind) {
        const int targets[] = {5, 10, 20};
        // Each inner pair is a prop type and a count, so the second level gives two different
        // props.
        const char* awards[] = {"[[1, 2]]", "[[2, 1], [3, 1]]", "[[5, 3]]"};
        for (int level = 1; level <= 3; ++level) {
            // The string holds only the opening bracket before the first row, and that row must
            // not get a comma in front.
            if (rows.size() > 1) rows += ",";
            rows += R"({"achievementType": )" + std::to_string(kind) + R"(, "level": )" +
                    std::to_string(level) + R"(, "target": )" + std::to_string(targets[level - 1]) +
                    R"(, "awards": )" + awards[level - 1] + R"(, "desc": "task", "completedText": "done"})";
        }
    }
    return rows + "]";
}

class AchievementSystemManagerTest : public testing::AnalyticsFixture {
protected:
    // The table and the fakes have to be in place before the system is initialised. Events sent
    // during the set-up are forgotten last, so that tests see only their own.
    AchievementSystemManagerTest() {
        table.LoadData(AchievementRows());
        table.Register();
        StartDots();
        system().SetPageOpener(std::make_unique<FakePages>(tips));
        system().SetAwards(std::make_unique<FakeAwards>(given));
        system().OnInit();
        ForgetEvents();
    }
    ~AchievementSystemManagerTest() override {
        // The fakes refer to lists that end with this fixture, while the system lives on, so they
        // are taken away here.
        system().SetPageOpener(nullptr);
        system().SetAwards(nullptr);
    }

    AchievementSystemManager& system() { return AchievementSystemManager::Instance(); }
    // Throws when the kind has no data, so it is only for kinds that must exist by then.
    AchievementData Data(AchievementType kind) { return system().GetAchievementData(kind).value(); }

    TableAchievementDao table;
    std::vector<Tip> tips;
    std::vector<std::pair<EPropType, int>> given;
};

TEST_F(AchievementSystemManagerTest, AFreshPlayerStartsWithEveryKindAtZeroSavedAtOnce) {
    // Read from the storage and not from the system, which shows that the starting state was
    // written without waiting for a first count.
    auto stored = storage().GetAchievementData();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->size(), 6u);
    EXPECT_EQ(stored->at(AchievementType::TotalPlayed), AchievementData{});
    EXPECT_FALSE(system().HasAnyAchievementReward());
}

TEST_F(AchievementSystemManagerTest, ACountPastTwoTargetsOpensTwoTipsBothShowingTheCollectedLevel) {
    system().RecordAchievement(AchievementType::MergeNum, 12);
    // A count of 12 passes the targets 5 and 10, hence two tips. Both carry level 0 because
    // nothing has been collected yet.
    EXPECT_EQ(tips, (std::vector<Tip>{{"AchievementTipPanel", AchievementType::MergeNum, 0},
                                      {"AchievementTipPanel", AchievementType::MergeNum, 0}}));
    EXPECT_EQ(Take(*metrics), (Names{"achivements", "achivements"}));
    EXPECT_EQ(tracking->LastEvent("achivements")->params[0],
              (engine::AnalyticsParam{"achievement_type", std::int64_t{1}}));
    EXPECT_EQ(tracking->LastEvent("achivements")->params[1],
              (engine::AnalyticsParam{"achievement_level", std::int64_t{0}}));
    // The fields are the count, the level collected so far and the level announced so far.
    EXPECT_EQ(Data(AchievementType::MergeNum), (AchievementData{12, 0, 2}));
    EXPECT_TRUE(system().IsAchievementReached(AchievementType::MergeNum));
    EXPECT_TRUE(system().HasAnyAchievementReward());

    // 13 is still short of the third target of 20, and the announced level of 2 keeps the first
    // two from being shown again.
    system().RecordAchievement(AchievementType::MergeNum, 1);
    EXPECT_EQ(tips.size(), 2u) << "a level is announced once";
}

TEST_F(AchievementSystemManagerTest, CollectingGivesTheLevelsAwardsOnceAndMovesToTheNextLevel) {
    system().RecordAchievement(AchievementType::MergeNum, 12);
    ForgetEvents();
    // The last argument multiplies the award: 2 x 1 for the first level, then 1 x 2 of each prop
    // for the second. It also decides which event is sent, the plain collection or the one for the
    // doubled award.
    system().AcceptAchievementAward(AchievementType::MergeNum, 1);
    system().AcceptAchievementAward(AchievementType::MergeNum, 2);
    EXPECT_EQ(given, (std::vector<std::pair<EPropType, int>>{
                         {EPropType::Undo, 2}, {EPropType::Hammer, 2}, {EPropType::Magnet, 2}}));
    EXPECT_EQ(Take(*metrics), (Names{"collect_RWachivements", "showrv_achievements"}));
    // The event carries the level held before the collection, so the second one reports 1.
    EXPECT_EQ(tracking->LastEvent("showrv_achievements")->params[1],
              (engine::AnalyticsParam{"achievement_level", std::int64_t{1}}));
    EXPECT_EQ(Data(AchievementType::MergeNum).Level, 2);

    // The third level's target is not met yet: collecting changes nothing.
    system().AcceptAchievementAward(AchievementType::MergeNum, 1);
    EXPECT_EQ(given.size(), 3u);
    EXPECT_FALSE(system().IsAchievementReached(AchievementType::MergeNum));
}

TEST_F(AchievementSystemManagerTest, ACompletedKindStopsCountingAndSurvivesARestart) {
    system().RecordAchievement(AchievementType::SpinNum, 25);
    // Three calls collect the three levels; the fourth has nothing left to give.
    for (int i = 0; i < 4; ++i) system().AcceptAchievementAward(AchievementType::SpinNum, 1);
    EXPECT_TRUE(system().IsAllAwardsAccepted(AchievementType::SpinNum));
    system().RecordAchievement(AchievementType::SpinNum, 5);
    // The count stays at 25, although 5 more were recorded.
    EXPECT_EQ(Data(AchievementType::SpinNum), (AchievementData{25, 3, 3}));
    // An unfinished kind is recorded next to it, to show that ordinary progress is saved too.
    system().RecordAchievement(AchievementType::PropUsed, 3);

    RestartGame();
    // Loads the state back from the storage; the values below come from there.
    system().OnInit();
    EXPECT_EQ(Data(AchievementType::SpinNum), (AchievementData{25, 3, 3}));
    EXPECT_EQ(Data(AchievementType::PropUsed), (AchievementData{3, 0, 0}));
    EXPECT_FALSE(system().IsAchievementReached(AchievementType::SpinNum));
}

TEST_F(AchievementSystemManagerTest, AKindMissingFromTheStoredMapIsAddedByItsFirstCount) {
    // Replaces the stored map with one that has a single kind. Initialising again keeps it as it
    // is and does not fill in the others.
    storage().SaveAchievementData({{AchievementType::SpinNum, AchievementData{1, 0, 0}}});
    system().OnInit();
    EXPECT_FALSE(system().GetAchievementData(AchievementType::Merge6).has_value());
    system().RecordAchievement(AchievementType::Merge6, 6);
    // 6 passes only the first target of 5, so one level is announced and one tip is opened.
    EXPECT_EQ(Data(AchievementType::Merge6), (AchievementData{6, 0, 1}));
    EXPECT_EQ(tips.size(), 1u);
}

}  // namespace
}  // namespace quell
