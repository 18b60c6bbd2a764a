/*
 * Opens the welcome-back page for different lengths of absence and checks which gift is drawn,
 * reported and granted. The days are the page's argument. They choose the list, and a queued
 * random number chooses the gift from it. The results are read back from the slots on screen, the
 * last analytics event and the booster stock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/types/EPropType.h"
#include "engine/ui/Image.h"
#include "game/board/SpriteGetter.h"
#include "game/controllers/ItemsManager.h"
#include "meta/dialogs/WelcomeBackPanel.h"
#include "tests/meta/home/HomeFixture.h"

namespace quell {
namespace {

class WelcomeBack : public testing::HomeFixture {
protected:
    // The shown slots as "type xN", in order.
    std::vector<std::string> Shown(UIPage* page) {
        // The icon tells the type: its sprite is compared with the one SpriteGetter returns for
        // each of four boosters, and "?" stays when none matches. Hidden slots are skipped, so the
        // size of the result is the number of slots shown.
        std::vector<std::string> out;
        auto* panel = dynamic_cast<WelcomeBackPanel*>(page);
        for (auto& slot : panel->items) {
            if (!slot->activeSelf()) continue;
            auto* icon = slot->transform().Find("Icon")->gameObject().GetComponent<engine::Image>();
            std::string type = "?";
            for (EPropType t : {EPropType::Undo, EPropType::Hammer, EPropType::Magnet, EPropType::NextDice})
                if (icon->sprite() == SpriteGetter::GetItemIcon(t))
                    type = std::to_string(static_cast<int>(t));
            out.push_back(type + " " +
                          slot->transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text());
        }
        return out;
    }
    int Stock(EPropType type) { return ItemsManager::Instance().GetCount(type); }
};

TEST_F(WelcomeBack, TheGiftIsDrawnFromTheListOfTheAbsence) {
    struct Case {
        int days;
        int draw;
        const char* reported;
        std::vector<std::string> slots;  // "EPropType xCount"
    };
    // The reported value is the list's first day, then the draw: 4 days still use the list of 2
    // ("2_1"), 6 use that of 5, and 40 use that of 7.
    const std::vector<Case> cases = {
        {2, 0, "2_0", {"2 x1", "1 x1"}},
        {4, 1, "2_1", {"3 x1", "5 x1"}},
        {5, 0, "5_0", {"2 x1", "3 x1", "1 x1", "5 x1"}},
        {6, 1, "5_1", {"2 x2", "3 x2"}},
        {7, 0, "7_0", {"2 x2", "3 x2", "1 x2", "5 x3"}},
        {40, 1, "7_1", {"2 x3", "3 x3"}},
    };
    for (const Case& c : cases) {
        // Queued before the opening, because the page draws its gift while it opens.
        random.PushInt(c.draw);
        UIPage* page = Open("WelcomeBackPanel", c.days);
        EXPECT_EQ(LastEventParams("welcomeback").value("rewards_days", ""), c.reported) << c.days;
        EXPECT_EQ(Shown(page), c.slots) << c.days;
        pages().ClosePage("WelcomeBackPanel");
    }
}

TEST_F(WelcomeBack, CollectGrantsTheGiftAndCloseForfeitsIt) {
    const int hammers = Stock(EPropType::Hammer);
    const int undos = Stock(EPropType::Undo);
    UIPage* page = Open("WelcomeBackPanel", 3);
    Click(page, "Button_Close");
    EXPECT_FALSE(page->isShow);
    EXPECT_EQ(Stock(EPropType::Hammer), hammers);

    page = Open("WelcomeBackPanel", 3);
    Click(page, "Button_Collect");
    EXPECT_FALSE(page->isShow);
    EXPECT_EQ(Stock(EPropType::Hammer), hammers + 1);
    EXPECT_EQ(Stock(EPropType::Undo), undos + 1);
    Click(page, "Button_Collect");
    EXPECT_EQ(Stock(EPropType::Hammer), hammers + 1) << "a gift is collected once";
}

TEST_F(WelcomeBack, AnAbsenceUnderTwoDaysDrawsNothingAndDoesNotOpen) {
    // Goes to the page manager directly because no shown page is expected; a null page and a
    // hidden one both pass.
    UIPage* page = pages().OpenPage("WelcomeBackPanel", 1);
    EXPECT_FALSE(page && page->isShow);
    EXPECT_EQ(EventCount("welcomeback"), 0);
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "WelcomeBackPanel: opened for 1 days of absence, nothing to give"),
        1);
    EXPECT_TRUE(Open("WelcomeBackPanel", 2)->isShow) << "a right opening later still shows";
}

}  // namespace
}  // namespace quell
