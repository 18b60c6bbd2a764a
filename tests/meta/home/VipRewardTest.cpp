/*
 * Follows the daily reward through its draw, its collection and the change of day, on a clock set
 * close to local midnight. The logic draws a booster once per local day, the page shows and grants
 * it, and the items and spin count tell what was given. Queued random numbers fix the draw, so
 * they must be pushed before the look that uses them.
 */
#include <gtest/gtest.h>

#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "game/board/SpriteGetter.h"
#include "game/controllers/ItemsManager.h"
#include "meta/vip/VipRewardLogic.h"
#include "tests/meta/home/HomeFixture.h"

namespace quell {
namespace {

// At UTC+9, on the day after the first start (whose lobby already drew that day's booster), at
// 23:50 local time, so the next local day begins ten minutes later.
class VipReward : public testing::HomeFixture {
protected:
    static constexpr int kOffset = 9 * 3600;
    VipReward() : HomeFixture(kOffset) {
        // The start time is shifted to local time, rounded up to the next whole day and shifted
        // back, because the clock runs in UTC. With this offset, local midnight falls at 15:00
        // UTC.
        const std::int64_t localMidnight =
            ((kStartMillis + kOffset * 1000LL) / kDayMs + 1) * kDayMs - kOffset * 1000LL;
        wallClock->Set(localMidnight + kDayMs - 10 * 60 * 1000);
        // Loads the state again now that the clock has moved.
        VipRewardLogic::Instance().Initialize();
    }
    static VipRewardLogic& Logic() { return VipRewardLogic::Instance(); }
    static engine::Button* Collect(UIPage* page) { return Control<engine::Button>(page, "Button_Collect"); }
};

TEST_F(VipReward, OncePerLocalDayWithTheIconOfTheBoosterItGrants) {
    random.PushInt(2);  // Magnet
    UIPage* page = Open("VIPDailyRewardPanel");
    EXPECT_EQ(Logic().PropType(), EPropType::Magnet) << "drawn at the first look of the day, not the default";
    EXPECT_EQ(Control<engine::Image>(page, "Image_Item1")->sprite()->name(),
              SpriteGetter::GetItemIcon(EPropType::Magnet)->name());
    EXPECT_TRUE(Collect(page)->interactable());
    EXPECT_EQ(TextOf(page, "Text_Collect"), "COLLECT");
    // Counted beforehand, so the check does not depend on how many magnets the player starts with.
    const int magnets = ItemsManager::Instance().GetCount(EPropType::Magnet);
    Click(page, "Button_Collect");
    EXPECT_FALSE(page->isShow);
    EXPECT_EQ(ItemsManager::Instance().GetCount(EPropType::Magnet), magnets + 1);
    EXPECT_EQ(Logic().GetVIPSpinCount(), 1);

    page = Open("VIPDailyRewardPanel");
    EXPECT_FALSE(Collect(page)->interactable());
    EXPECT_EQ(TextOf(page, "Text_Collect"), "COLLECTED");
    // Pressed in spite of being disabled, to show that a second grant is refused.
    Click(page, "Button_Collect");
    EXPECT_EQ(ItemsManager::Instance().GetCount(EPropType::Magnet), magnets + 1) << "once a day";
    pages().ClosePage("VIPDailyRewardPanel");

    // Just after local midnight: a new day, a new draw; the spin left over is replaced, not added to.
    wallClock->Advance(20 * 60 * 1000);
    random.PushInt(3);  // NextDice
    EXPECT_TRUE(Logic().CheckDailyReward());
    EXPECT_EQ(Logic().PropType(), EPropType::NextDice);
    page = Open("VIPDailyRewardPanel");
    EXPECT_EQ(Control<engine::Image>(page, "Image_Item1")->sprite()->name(),
              SpriteGetter::GetItemIcon(EPropType::NextDice)->name());
    Click(page, "Button_Collect");
    // The spin granted yesterday was never used, so adding instead of replacing would give 2.
    EXPECT_EQ(Logic().GetVIPSpinCount(), 1);
}

// Initialize stands for a restart. The first one must keep both the collected day and its spin;
// the second follows two uses of a single spin, so the count goes from 1 to 0 and stays there.
TEST_F(VipReward, TheStateSurvivesAReload) {
    Logic().CheckDailyReward();
    Logic().DispatchItems();
    Logic().Initialize();
    EXPECT_FALSE(Logic().CheckDailyReward());
    EXPECT_EQ(Logic().GetVIPSpinCount(), 1);
    Logic().UseVIPSpinCount();
    Logic().UseVIPSpinCount();
    Logic().Initialize();
    EXPECT_EQ(Logic().GetVIPSpinCount(), 0) << "never below zero";
}

}  // namespace
}  // namespace quell
