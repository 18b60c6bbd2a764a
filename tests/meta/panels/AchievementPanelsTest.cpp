/*
 * Checks the achievement page and its items, the tip and the score banner in the built game scene.
 * A test records counts through the achievement manager, opens or refreshes the page, clicks an
 * item's buttons and compares the texts, the booster stock, the stored level and the analytics
 * events. Two tests change a loaded table for a while to see the page refuse to open, and put the
 * sound text back. The item helpers share names with those of the base fixture and hide them, so
 * calls on a whole page are written with PanelFixture:: in front.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/scene/SceneUtils.h"
#include "data/storage/StorageManager.h"
#include "data/tables/TableDataManager.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "game/board/SpriteGetter.h"
#include "game/controllers/ItemsManager.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementSystemManager.h"
#include "meta/achievements/AchievementTipPanelData.h"
#include "meta/panels/AchievementItem.h"
#include "meta/panels/AchievementPanel.h"
#include "tests/meta/panels/PanelFixture.h"

namespace quell {
namespace {

using K = AchievementType;

class AchievementPages : public testing::PanelFixture {
protected:
    AchievementPanel* OpenAchievements() { return dynamic_cast<AchievementPanel*>(Open("AchievementPanel")); }
    // The numeric value of the kind is its index in the page's list, so list and enum must keep
    // the same order; at() throws if the list is too short.
    static AchievementItem& Item(AchievementPanel* page, K kind) {
        return *page->_itemList.at(static_cast<std::size_t>(kind));
    }
    // A missing key gives a readable marker instead of a null access, so a failed comparison names
    // the key.
    static std::string TextOf(AchievementItem& item, std::string_view key) {
        auto* text = item.uiMono->GetValueByKey<engine::Text>(key);
        return text ? text->text() : "<no " + std::string(key) + ">";
    }
    // A key may hold a node or a component; for a component the state of its node counts. A key
    // that holds neither reads as not shown.
    static bool Shown(AchievementItem& item, std::string_view key) {
        engine::Object* value = item.uiMono->GetValueByKey(key);
        if (auto* node = dynamic_cast<engine::GameObject*>(value)) return node->activeSelf();
        if (auto* component = dynamic_cast<engine::Component*>(value))
            return component->gameObject().activeSelf();
        return false;
    }
    // Invokes the handler directly, whether or not the button is visible. A missing button ends
    // only this helper, and the calling test goes on.
    static void Click(AchievementItem& item, std::string_view key) {
        auto* button = item.uiMono->GetValueByKey<engine::Button>(key);
        ASSERT_TRUE(button) << key;
        button->onClick.Invoke();
    }
    // The count has no key of its own and is found as a text below the award icon.
    static std::string AwardCount(AchievementItem& item) {
        auto* icon = item.uiMono->GetValueByKey<engine::Image>("IconReward");
        auto* count = icon ? icon->gameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
        return count ? count->text() : "<none>";
    }
    static std::string AwardSprite(AchievementItem& item) {
        auto* icon = item.uiMono->GetValueByKey<engine::Image>("IconReward");
        return icon && icon->sprite() ? icon->sprite()->name() : "<none>";
    }
    static void Count(K kind, int n) { AchievementSystemManager::Instance().RecordAchievement(kind, n); }
    static int Level(K kind) { return AchievementSystemManager::Instance().GetAchievementData(kind)->Level; }
    // The analytics event names the game sent, in order.
    std::vector<std::string> Events() const {
        // Read back from the file in the data directory by plain text search: lines of other
        // services and lines without a name are skipped, the rest keep their order in the file.
        std::vector<std::string> names;
        std::ifstream in(dataDir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            if (line.find("\"service\":\"tracking\"") == std::string::npos) continue;
            const std::size_t at = line.find("\"name\":\"");
            if (at == std::string::npos) continue;
            // The 8 is the length of the searched text "name":" with its quotes, so start is the
            // first character of the value; the name ends at the next quote.
            const std::size_t start = at + 8;
            names.push_back(line.substr(start, line.find('"', start) - start));
        }
        return names;
    }
};

// After a collection the award part shows what the next collection grants: level 1 of the
// merges gives one booster, level 2 several.
TEST_F(AchievementPages, AnItemShowsTheAwardOfTheLevelItsButtonGrants) {
    // Exactly the first target, which shows that reaching it is enough and it need not be passed.
    Count(K::MergeNum, 100);
    AchievementPanel* page = OpenAchievements();
    ASSERT_NE(page, nullptr);
    AchievementItem& merges = Item(page, K::MergeNum);
    EXPECT_EQ(TextOf(merges, "TextDesc"), "Merge dice 100 times");
    EXPECT_EQ(TextOf(merges, "TextSlider"), "100 / 100");
    EXPECT_TRUE(Shown(merges, "BtnGet"));
    EXPECT_TRUE(Shown(merges, "BtnRv"));
    EXPECT_FALSE(Shown(merges, "BtnGo"));
    // A single kind of award uses the icon with its count, several kinds use the box; the two are
    // never expected together here.
    EXPECT_TRUE(Shown(merges, "IconReward"));
    EXPECT_FALSE(Shown(merges, "Box"));
    EXPECT_EQ(AwardCount(merges), "x2");
    EXPECT_EQ(AwardSprite(merges), "item_undo");

    const int undo = ItemsManager::Instance().GetCount(EPropType::Undo);
    Click(merges, "BtnGet");
    EXPECT_EQ(ItemsManager::Instance().GetCount(EPropType::Undo), undo + 2);
    EXPECT_EQ(Level(K::MergeNum), 1);
    // Collecting keeps the count and moves on to the next target, so 100 / 100 becomes 100 / 500
    // and the item goes back to BtnGo.
    EXPECT_EQ(TextOf(merges, "TextSlider"), "100 / 500");
    EXPECT_TRUE(Shown(merges, "BtnGo"));
    EXPECT_FALSE(Shown(merges, "BtnGet"));
    EXPECT_TRUE(Shown(merges, "Box")) << "level 2 grants several boosters";
    EXPECT_FALSE(Shown(merges, "IconReward"));
    // The collected medal shows in its frame, and the other kinds are untouched.
    auto* bronze = dynamic_cast<engine::GameObject*>(merges.uiMono->GetValueByKey("BronzeMedal"));
    ASSERT_NE(bronze, nullptr);
    // The key names the frame; the medal is its first child and is switched on by the collection.
    EXPECT_TRUE(bronze->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_TRUE(Shown(Item(page, K::SpinNum), "BtnGo"));
    EXPECT_EQ(TextOf(Item(page, K::SpinNum), "TextSlider"), "0 / 5");
}

TEST_F(AchievementPages, CountsShowUncappedBelowTheLastLevelAndTheThirdCollectionCompletesTheKind) {
    Count(K::SpinNum, 12);
    AchievementPanel* page = OpenAchievements();
    AchievementItem& spins = Item(page, K::SpinNum);
    struct Step {
        int add;
        const char* slider;  // before collecting
    };
    // The counts add up over the steps: 12 + 0 shows 12 / 5, then 12 + 18 shows 30 / 20. The last
    // step would make 30 + 40 = 70 but shows 60 / 60, because the count stops at the last target.
    for (Step step : {Step{0, "12 / 5"}, Step{18, "30 / 20"}, Step{40, "60 / 60"}}) {
        SCOPED_TRACE(step.slider);
        Count(K::SpinNum, step.add);
        // The counts changed while the page was open; the refresh makes the items show them before
        // they are read.
        page->OnRefresh({});
        EXPECT_EQ(TextOf(spins, "TextSlider"), step.slider);
        ASSERT_TRUE(Shown(spins, "BtnGet"));
        Click(spins, "BtnGet");
    }
    EXPECT_EQ(Level(K::SpinNum), 3);
    EXPECT_TRUE(Shown(spins, "TextComplete"));
    EXPECT_EQ(TextOf(spins, "TextComplete"), "Wheel master!");
    EXPECT_TRUE(Shown(spins, "Check"));
    for (const char* hidden : {"Slider", "BtnGet", "BtnRv", "BtnGo"})
        EXPECT_FALSE(Shown(spins, hidden)) << hidden;
    // The value is read first and compared after five more spins, so the check does not depend on
    // where the count stopped.
    const int counted = AchievementSystemManager::Instance().GetAchievementData(K::SpinNum)->Count;
    Count(K::SpinNum, 5);
    EXPECT_EQ(AchievementSystemManager::Instance().GetAchievementData(K::SpinNum)->Count, counted)
        << "a complete kind stops counting";
}

TEST_F(AchievementPages, ADoubledCollectionGrantsTwiceTheTableOnceAndFloatsTheTableCounts) {
    Count(K::PropUsed, 10);
    AchievementPanel* page = OpenAchievements();
    AchievementItem& boosters = Item(page, K::PropUsed);
    const int undo = ItemsManager::Instance().GetCount(EPropType::Undo);
    // The answer must be set before the click that asks for the video. The result arrives during
    // the frames after the click, not within it.
    Videos(engine::DesktopAdAnswer::Skip);
    Click(boosters, "BtnRv");
    Frames(5);
    EXPECT_EQ(Level(K::PropUsed), 0) << "a video not watched collects nothing";
    Videos(engine::DesktopAdAnswer::Grant);
    Click(boosters, "BtnRv");
    Click(boosters, "BtnRv");
    Click(boosters, "BtnGet");  // refused while the video is pending
    Frames(3);
    EXPECT_EQ(Level(K::PropUsed), 1);
    // The table gives 2 and the video doubles it to 4. Had the second tap or BtnGet also counted,
    // the stock or the level would be higher.
    EXPECT_EQ(ItemsManager::Instance().GetCount(EPropType::Undo), undo + 4);
    auto* effect = dynamic_cast<engine::Component*>(page->uiMono->GetValueByKey("AwardsEffect"));
    ASSERT_NE(effect, nullptr);
    engine::Transform& floated = effect->gameObject().transform();
    ASSERT_EQ(floated.childCount(), 1);
    // The floating award keeps the table's x2 although 4 were granted.
    EXPECT_EQ(floated.GetChild(0)->gameObject().GetComponentInChildren<engine::Text>()->text(), "x2");
    // Saved at once, so a restart finds the level collected.
    const auto stored = StorageManager::Instance().GetAchievementData();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->at(K::PropUsed).Level, 1);
    const std::vector<std::string> events = Events();
    // BtnRv was tapped three times, once with a skipped video and once while another was pending,
    // yet a single event is expected.
    EXPECT_EQ(std::count(events.begin(), events.end(), "showrv_achievements"), 1);
}

TEST_F(AchievementPages, GoLeadsToWhereTheKindIsCounted) {
    AchievementPanel* page = OpenAchievements();
    Click(Item(page, K::MiniGamePlayed), "BtnGo");
    EXPECT_FALSE(page->isShow);
    EXPECT_TRUE(pages().IsPageShow("ChallengesPanel"));
    pages().ClosePage("ChallengesPanel");

    page = OpenAchievements();
    Click(Item(page, K::MergeNum), "BtnGo");
    EXPECT_FALSE(page->isShow);
    EXPECT_NE(PlayLogic::Instance().Controller(), nullptr) << "a main round starts";
    EXPECT_TRUE(pages().IsPageShow("MachinePanelX"));
    const std::vector<std::string> events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "achievement_go"), 2);
}

TEST_F(AchievementPages, TheLobbyOpensThePageWhichReturnsToItOrStartsARound) {
    UIPage* lobby = Open("LobbyPanel");
    // The pointer is kept because the same lobby button is pressed again after the return from the
    // page.
    auto* entry = lobby->uiMono->GetValueByKey<engine::Button>("Button_Achievement");
    ASSERT_NE(entry, nullptr);
    entry->onClick.Invoke();
    ASSERT_TRUE(pages().IsPageShow("AchievementPanel"));
    auto* page = pages().GetUIPage<UIPage>("AchievementPanel");
    // Qualified because the item version of Click in this class hides the one that takes a page.
    PanelFixture::Click(page, "Button_Close");
    EXPECT_FALSE(pages().IsPageShow("AchievementPanel"));
    EXPECT_TRUE(pages().IsPageShow("LobbyPanel"));
    entry->onClick.Invoke();
    PanelFixture::Click(page, "Button_NewGame");
    Frames(2);
    EXPECT_TRUE(pages().IsPageShow("MachinePanelX"));
    EXPECT_FALSE(pages().IsPageShow("AchievementPanel"));
}

TEST_F(AchievementPages, ThePageStaysClosedOverBrokenContent) {
    // A target of 0 in the table.
    std::string table = engine::Resources::LoadText("Tables/Achievement").value_or("");
    const std::string sound = table;
    // The closing brace is part of the search, so a target such as 50 does not match. Only the
    // first match is changed, which the log line below names as kind 0 level 1.
    const std::string target = "\"target\": 5}";
    ASSERT_NE(table.find(target), std::string::npos);
    table.replace(table.find(target), target.size(), "\"target\": 0}");
    TableDataManager& tables = TableDataManager::Instance();
    // New text takes effect in two steps, LoadData and then Register; the restoring below repeats
    // both.
    tables._tableAchievementDao->LoadData(table);
    tables._tableAchievementDao->Register();
    EXPECT_FALSE(AchievementSystemManager::ContentProblems().empty());
    UIPage* page = pages().OpenPage("AchievementPanel");
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isShow);
    // With the sound table back the page must open again, which shows that the refusal is not
    // remembered.
    tables._tableAchievementDao->LoadData(sound);
    tables._tableAchievementDao->Register();
    EXPECT_TRUE(AchievementSystemManager::ContentProblems().empty());
    EXPECT_TRUE(OpenAchievements()->isShow);
    bool reported = false;
    for (const auto& [level, line] : log.lines)
        reported = reported || line.find("AchievementPanel not opened: the target of kind 0 level 1") !=
                                   std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(AchievementPages, APageWithoutItsSixHoldersStaysClosed) {
    std::string rows = engine::Resources::LoadText("Tables/Page").value_or("");
    const std::string sound = rows;
    const std::string where = "\"ResourceID\": \"UI/AchievementPanel\"";
    ASSERT_NE(rows.find(where), std::string::npos);
    // Points the page's row at a test layout with five holders, so the page is built from that one
    // when it opens.
    rows.replace(rows.find(where), where.size(), "\"ResourceID\": \"UI/Test/AchievementPanelFiveHolders\"");
    TablePageDao& table = *TableDataManager::Instance().tablePageDao;
    table.LoadData(rows);
    table.Register();
    UIPage* page = pages().OpenPage("AchievementPanel");
    // Restored before the checks, so that a failing one cannot leave the changed table behind.
    table.LoadData(sound);
    table.Register();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isShow);
}

TEST_F(AchievementPages, TheTipShowsTheMedalOfTheCollectedLevelAndClosesAfterThreeSeconds) {
    UIPage* tip = Open("AchievementTipPanel", AchievementTipPanelData{K::Merge6, 1});
    auto* medal = tip->uiMono->GetValueByKey<engine::Image>("Medal");
    ASSERT_TRUE(medal && medal->sprite());
    EXPECT_EQ(medal->sprite()->name(), SpriteGetter::MedalSpriteName(2, 1, false).name);
    // At 0.1 s a frame, 29 frames are 2.9 s, just before the close; two more make 3.1 s, just
    // after it.
    Frames(29);
    EXPECT_TRUE(tip->isShow);
    Frames(2);
    EXPECT_FALSE(tip->isShow);
}

TEST_F(AchievementPages, TheScoreBannerSendsTheScoreLevelEventsByScore) {
    struct Case {
        int score;
        std::vector<std::string> sent;
    };
    // Scores with an event of their own send it after the common "levelx"; 42000 sends the common
    // one alone.
    const Case cases[] = {{1500, {"levelx", "level1500"}},
                          {10500, {"levelx", "level10500"}},
                          {13500, {"levelx", "level13500"}},
                          {42000, {"levelx"}}};
    // The analytics file keeps growing through the loop, so each case compares only the names
    // added after this position.
    std::size_t seen = Events().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        UIPage* banner = Open("AchievedScorePanel", c.score);
        EXPECT_EQ(PanelFixture::TextOf(banner, "Text"), SceneUtils::FormatNumble(c.score));
        Frames(1);
        const std::vector<std::string> events = Events();
        EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<std::ptrdiff_t>(seen), events.end()),
                  c.sent);
        seen = events.size();
        // With the frame above, 2.2 s have passed since the opening, by which time the banner must
        // have closed itself.
        Frames(21);
        EXPECT_FALSE(banner->isShow);
    }
}

}  // namespace
}  // namespace quell
