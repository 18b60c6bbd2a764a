/*
 * Checks a label that counts towards a new number frame by frame, and a panel sized from the rows
 * it lists. The counting tests let frames run until isCounting goes false and look at the texts
 * seen on the way; an unanimated change has to show at once and end a count under way. The panel
 * test needs no running application, only a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ui/input/InputScene.h"
#include "ui/text/ContentSize.h"
#include "ui/text/UITextNumberAnimation.h"

namespace quell {
namespace {

class NumberLabelTest : public testing::InputScene {
protected:
    NumberLabelTest() {
        engine::GameObject* go = Node("Score", {540, 1500}, {400, 100});
        label = go->AddComponent<engine::Text>();
        number = go->AddComponent<UITextNumberAnimation>();
    }
    // Every text the label showed, one per frame, until the counting is over.
    std::vector<std::string> RunCounting(int maxFrames = 200) {
        std::vector<std::string> shown;
        // The frame runs before the label is read, so the final text is included, and a text that
        // stays the same from one frame to the next is kept once. The frame limit ends the loop if
        // the counting never does.
        for (int i = 0; i < maxFrames && number->isCounting(); ++i) {
            Frame();
            if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
        }
        return shown;
    }

    engine::Text* label = nullptr;
    UITextNumberAnimation* number = nullptr;
};

TEST_F(NumberLabelTest, TakesTheLabelOfItsObjectAndShowsANumberAtOnceWithoutAnimation) {
    number->SetTextNumber(1234, false);
    EXPECT_EQ(label->text(), "1234");
    EXPECT_FLOAT_EQ(number->currentNmber, 1234.0f);
    EXPECT_FALSE(number->isCounting());
    number->SetTextNumber(12.5f, false);
    EXPECT_EQ(label->text(), "12.5");
}

TEST_F(NumberLabelTest, CountsUpInGroupedWholeNumbersAndEndsOnTheNewValue) {
    number->SetTextNumber(1234);
    EXPECT_FLOAT_EQ(number->currentNmber, 1234.0f) << "the next change counts from here at once";
    const std::vector<std::string> shown = RunCounting();
    ASSERT_GE(shown.size(), 5u) << "it counts over several frames";
    // Grouping belongs to the animated path: the same 1234 appears as 1,234 here but without the
    // comma when set at once.
    EXPECT_EQ(shown.back(), "1,234");
    for (const std::string& text : shown) EXPECT_EQ(text.find('.'), std::string::npos) << text;
}

TEST_F(NumberLabelTest, QuickChangesCountOneAfterTheOtherAndEndOnTheLast) {
    number->SetTextNumber(100, false);
    number->SetTextNumber(200);
    Frames(3);
    // This change is meant to arrive while the count to 200 still runs, so it has to wait its
    // turn.
    number->SetTextNumber(300);
    std::vector<int> values;
    for (int i = 0; i < 200 && number->isCounting(); ++i) {
        Frame();
        std::string digits;
        for (char c : label->text())
            if (c != ',') digits += c;
        values.push_back(std::stoi(digits));
    }
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), 300);
    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_GE(values[i], values[i - 1]) << "never counts back";
}

TEST_F(NumberLabelTest, AChangeWithoutAnimationStopsTheCountingThatRuns) {
    number->SetTextNumber(5000);
    Frames(2);
    number->SetTextNumber(7, false);
    // Enough frames for a leftover count to 5000 to overwrite the 7 if it were still running.
    Frames(30);
    EXPECT_EQ(label->text(), "7");
    EXPECT_FALSE(number->isCounting());
}

TEST(ContentSizeTest, GrowsToTheSummedHeightOfItsListOnlyForHeight) {
    engine::Scene scene;
    engine::GameObject* panel = scene.CreateObject("Panel", nullptr, true);
    panel->rectTransform()->SetSizeDelta({300, 10});
    auto* size = panel->AddComponent<ContentSize>();
    for (float h : {100.0f, 50.0f}) {
        engine::GameObject* row = scene.CreateObject("Row", panel, true);
        row->rectTransform()->SetSizeDelta({300, h});
        size->readList.emplace_back(row->rectTransform());
    }
    size->type = ContentSize::SizeType::Width;
    size->UpdateSize();
    EXPECT_EQ(panel->rectTransform()->sizeDelta(), glm::vec2(300, 10));
    size->type = ContentSize::SizeType::Height;
    size->UpdateSize();
    // The rows add up to 100 + 50 = 150, and the panel comes out 4 above that.
    EXPECT_EQ(panel->rectTransform()->sizeDelta(), glm::vec2(300, 154));
}

}  // namespace
}  // namespace quell
