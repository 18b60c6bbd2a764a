/*
 * Drives a live round's board panel through a shared fixture and checks what it shows and what it
 * credits. A test sets up state on the singletons (scores, records, items) or on the controller,
 * calls the panel or taps the screen, runs frames so that animations can play, then reads the
 * view's labels, bars and nodes. Checks made with no frames after the call cover immediate
 * effects; those after Frames or RunUntil cover tweens, flights and state changes. Scores and
 * items belong to singletons, so tests set the values they depend on or compare with a value read
 * beforehand.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include <glm/geometric.hpp>

#include "data/records/GameRecorder.h"
#include "engine/object/Log.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/ComboItem.h"
#include "game/board/DiceItem.h"
#include "game/board/HandItem.h"
#include "game/board/MachinePanelViewNew.h"
#include "game/board/MachinePanelX.h"
#include "game/board/MachineSkin.h"
#include "game/board/NextDiceItem.h"
#include "game/board/SlotItem.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/controllers/ItemsManager.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/EffectComponent.h"
#include "game/rules/GameGraphic.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "tests/game/board/PanelRound.h"
#include "tests/support/CapturedLog.h"
#include "ui/pages/UIPageManager.h"
#include "ui/text/UITextNumberAnimation.h"

namespace quell::testing {
namespace {

using PanelTest = PanelRound;

// Counts direct children by their own switch, whatever their parents' state. Nodes that are
// switched off but still parented to the layer are left out, so the count gives the cells in use.
int ActiveChildren(const engine::RectTransform* layer) {
    int n = 0;
    for (const auto& child : layer->gameObject().children())
        if (child->activeSelf()) ++n;
    return n;
}

// Seconds are cut, not rounded, so 59.99 stays at 59 instead of turning into a minute. Whole hours
// drop out: 3725 is 3600 + 125, and 125 gives 2 minutes 5, the same text as 125.7. Negative time
// reads as zero.
TEST(PanelLabels, TheTimeLabelShowsMinutesAndSecondsWithoutTheHours) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {{125.7f, "02 : 05"}, {3725.0f, "02 : 05"}, {59.99f, "00 : 59"},
                          {0.0f, "00 : 00"},   {-3.0f, "00 : 00"},   {3599.0f, "59 : 59"}};
    for (const Case& c : cases) EXPECT_EQ(MachinePanelX::FormatLimitTime(c.seconds), c.text) << c.seconds;
}

// Both values start from a floor, so a flight of no length still takes 0.25 and rises 0.8. Over a
// distance of 10 the time gains 0.8 and the height gains 3.
TEST(PanelLabels, FlightsGrowWithTheirDistance) {
    EXPECT_FLOAT_EQ(MachinePanelX::TailFlightTime(0.0f), 0.25f);
    EXPECT_FLOAT_EQ(MachinePanelX::TailFlightTime(10.0f), 1.05f);
    EXPECT_FLOAT_EQ(MachinePanelX::FlightHeight(0.0f), 0.8f);
    EXPECT_FLOAT_EQ(MachinePanelX::FlightHeight(10.0f), 3.8f);
}

TEST_F(PanelTest, TheBoardIsBuiltFromItsLayoutAndRebuiltCleanForTheNextRound) {
    // Pass 0 checks the board the fixture started; pass 1 starts another round over it and repeats
    // the same checks, so leftovers of the first board would show up as wrong counts.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) {
            PlayLogic::Instance().StartGameMain();
            // The machine can be null while the round is being set up, hence the null test before
            // IsReady. ASSERT stops here, because the checks below dereference the new round's
            // panel.
            ASSERT_TRUE(RunUntil([&] { return machine() && machine()->IsReady(); }, 60));
        }
        // Taken inside the loop, after the restart, so that it refers to the view of the round
        // being checked.
        const MachinePanelViewNew& view = *panel()->view;
        EXPECT_EQ(panel()->oldSlots.size(), 25u);
        // A single child means the old slot panel is gone rather than left under the new one.
        EXPECT_EQ(view.SlotPanelRoot->gameObject().childCount(), 1);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 5; ++col) ASSERT_NE(Slot(row, col), nullptr);
        // One cell node per slot in each layer, placed on its slot.
        EXPECT_EQ(ActiveChildren(view.DiceLayer.get()), 25);
        EXPECT_EQ(ActiveChildren(view.AnimLayer.get()), 25);
        EXPECT_FALSE(view.FakeSlot->gameObject().activeSelf());
        // Row and column differ on purpose: were they swapped, the node would lie on slot (4, 3)
        // and the distance check would fail. A cell on the diagonal could not tell.
        const auto node = controller()->Graphic()->GetDiceLayerItem(3, 4);
        ASSERT_TRUE(node);
        EXPECT_LT(glm::distance(node->position(), Slot(3, 4)->transform()->position()), 1e-4f);
    }
}

// RemoveDice parks the die under DicePool, and the next CreateInDice hands out that same object
// instead of a new one. A recycled die still carries its old state, so creation has to overwrite
// the number, the frozen flag and the seal: here 3 without a seal becomes 5, frozen, with an ice
// seal.
TEST_F(PanelTest, ARemovedDieIsReusedByTheNextOne) {
    DiceItem* first = panel()->CreateInDice(3, SealType::None);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->activeSelf()) << "new dice wait switched off";
    EXPECT_EQ(first->number, 3);
    // From here on the pointer is kept only for comparing identity and parent; the object itself
    // stays alive in the pool.
    panel()->RemoveDice(first);
    EXPECT_EQ(first->gameObject()->parent(), panel()->view->DicePool.get());
    DiceItem* second = panel()->CreateInDice(5, true, SealType::IceSeal);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->number, 5);
    EXPECT_TRUE(second->isFrozen);
    EXPECT_EQ(second->sealType, SealType::IceSeal);
}

// The two counters are formatted differently: the collect target has no space after the x, the
// save count has one. The time goes through the same hour-dropping format as FormatLimitTime.
TEST_F(PanelTest, TheModeLabelsShowTheirCounts) {
    panel()->ShowLimitTime(3725.0f);
    panel()->SetCollectTargetValue(3);
    panel()->SetCollectSaveValue(3);
    const MachinePanelViewNew& view = *panel()->view;
    EXPECT_EQ(view.limitTime->text(), "02 : 05");
    EXPECT_EQ(view.TextCollect->text(), "x3");
    EXPECT_EQ(view.TextSave->text(), "x 3");
}

TEST_F(PanelTest, TheHeaderOfEachModeIsTheOnlyOneShown) {
    const MachinePanelViewNew& view = *panel()->view;
    struct Case {
        GameType type;
        const engine::Ref<engine::GameObject>* shown;
    };
    // Each case points at a field of the view, not at the object it holds, so the comparison in
    // the loop is between field addresses. MainGame and Mini_Crowded share one header.
    const Case cases[] = {{GameType::MainGame, &view.TopScore},
                          {GameType::Mini_Crowded, &view.TopScore},
                          {GameType::Mini_TimeLimit, &view.LimitTimeRoot},
                          {GameType::Mini_Chain, &view.SaveChainDiceRoot},
                          {GameType::Mini_Collect, &view.CollectRoot},
                          {GameType::Mini_OverMax, &view.OverMaxUI}};
    const engine::Ref<engine::GameObject>* headers[] = {
        &view.TopScore, &view.LimitTimeRoot, &view.SaveChainDiceRoot, &view.CollectRoot, &view.OverMaxUI};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The modes run one after another on the same panel, so each refresh must also hide the
        // header that the previous mode left on.
        panel()->RefreshWithGameType(c.type);
        for (const auto* header : headers) EXPECT_EQ((*header)->activeSelf(), header == c.shown);
    }
    // The loop ended on another mode, so Collect is refreshed again before its icon is read.
    panel()->RefreshWithGameType(GameType::Mini_Collect);
    EXPECT_NE(view.TargetIcon->sprite(), nullptr);
    panel()->RefreshWithGameType(GameType::Mini_OverMax);
    EXPECT_EQ(view.OverMaxUI->GetComponentInChildren<engine::Text>(true)->text(), "x1");
}

// In this mode the bar's range is fixed at 0 to 1 and the numbers passed in are not used as
// positions: a target of 500 gives a full bar, a value of 300 an empty one. Mini_Shape then makes
// the same calls on the same bar and gets the ordinary behaviour, a range of 500 and a value of
// 300.
TEST_F(PanelTest, TheOverMaxModeKeepsTheScoreBarFullOrEmptyAndTheGiftBarEmpty) {
    engine::Slider& bar = *panel()->view->CurrentScoreSlider;
    engine::Image& gift = *panel()->view->GiftSlider;

    controller()->SetGameType(GameType::Mini_OverMax);
    panel()->SetTargetSliderMaxValue(500, GameType::Mini_OverMax);
    EXPECT_FLOAT_EQ(bar.maxValue(), 1.0f);
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
    panel()->SetTargetSliderValue(300, GameType::Mini_OverMax);
    EXPECT_FLOAT_EQ(bar.value(), 0.0f);
    // This call is given no game type, unlike the slider calls above, so the controller's type has
    // to be set beforehand.
    panel()->SetRewardSliderValue(400);
    Frames(4);
    EXPECT_FLOAT_EQ(gift.fillAmount(), 0.0f);

    // Switching mode must also undo the 0 to 1 range, or 300 would not fit on the bar.
    controller()->SetGameType(GameType::Mini_Shape);
    panel()->SetTargetSliderMaxValue(500, GameType::Mini_Shape);
    EXPECT_FLOAT_EQ(bar.maxValue(), 500.0f);
    EXPECT_FLOAT_EQ(bar.value(), 0.0f);
    panel()->SetTargetSliderValue(300, GameType::Mini_Shape);
    // The ordinary bar is given frames to reach its value, while the over-max checks above read
    // theirs straight after the call.
    Frames(4);
    EXPECT_FLOAT_EQ(bar.value(), 300.0f);
}

TEST_F(PanelTest, TheGiftBarFillsByTheRewardStillNeeded) {
    AchievementManager& scores = AchievementManager::Instance();
    // The share is taken of the step between start and target: 750 / (3000 - 1500) = 0.5. Dividing
    // by the target alone would give 0.25.
    scores.rewardStartScore = 1500;
    scores.rewardTargetScore = 3000;
    panel()->SetRewardSliderValue(750);
    Frames(4);
    EXPECT_FLOAT_EQ(panel()->view->GiftSlider->fillAmount(), 0.5f);
    // No step left to fill: the bar empties instead of dividing by zero.
    scores.rewardTargetScore = scores.rewardStartScore;
    panel()->SetRewardSliderValue(750);
    Frames(4);
    EXPECT_FLOAT_EQ(panel()->view->GiftSlider->fillAmount(), 0.0f);
}

// The comparison is strict: 900 and an equal 1000 leave the best score, the flag and the target
// label alone, although the score label follows each of them. Only 1200 moves all of them.
TEST_F(PanelTest, OnlyAScoreAboveTheBestOneIsANewRecord) {
    ChallengeManager& records = ChallengeManager::Instance();
    records.RecordHighestScore(1000);
    GameRecorder& recorder = *controller()->Recorder();
    // Cleared first, so that a true value later can only come from the scores set below.
    recorder.RecordBroke = false;
    UITextNumberAnimation& target = *panel()->view->TxtTarget;
    // The target label starts on the best score, so any change to it is visible.
    target.SetTextNumber(1000, false);

    for (int score : {900, 1000}) {
        panel()->SetCurrentScore(score);
        EXPECT_EQ(records.GetHighestScoreRecord(), 1000);
        EXPECT_FALSE(recorder.RecordBroke);
        EXPECT_FLOAT_EQ(target.currentNumber(), 1000.0f);
        EXPECT_FLOAT_EQ(panel()->view->TxtScore->currentNumber(), static_cast<float>(score));
    }
    EXPECT_EQ(records.GetTodayScoreRecord(), 1000);

    // The record, the flag and both labels are updated within this one call; no frame passes
    // before they are read.
    panel()->SetCurrentScore(1200);
    EXPECT_EQ(records.GetHighestScoreRecord(), 1200);
    EXPECT_TRUE(recorder.RecordBroke);
    EXPECT_FLOAT_EQ(target.currentNumber(), 1200.0f);
    EXPECT_EQ(records.GetTodayScoreRecord(), 1200);
}

TEST_F(PanelTest, TheScoreBarMovesOnlyInTheMainAndCollectModes) {
    engine::Slider& bar = *panel()->view->CurrentScoreSlider;
    for (GameType type :
         {GameType::Mini_Crowded, GameType::Mini_Chain, GameType::Mini_Shape, GameType::Mini_TimeLimit}) {
        SCOPED_TRACE(static_cast<int>(type));
        controller()->SetGameType(type);
        // The range comes first so that 0.7 lies within it. 0.7 is an arbitrary position that the
        // refresh must leave alone, even after frames in which a tween could have moved the bar.
        bar.SetMaxValue(1.0f);
        bar.SetValue(0.7f);
        panel()->RefreshScoreSlider();
        Frames(4);
        EXPECT_FLOAT_EQ(bar.value(), 0.7f);
    }
    AchievementManager& scores = AchievementManager::Instance();
    controller()->SetGameType(GameType::MainGame);
    // Halfway from the level's score to the next one; a bar ahead of it (a level just passed)
    // starts again from empty.
    scores.currentScore =
        scores.GetCurrentLevelScore() + (scores.nextScore - scores.GetCurrentLevelScore()) / 2;
    bar.SetValue(0.9f);
    panel()->RefreshScoreSlider();
    // Read before any frame runs: the drop to empty is immediate, and only the climb that follows
    // takes time.
    EXPECT_FLOAT_EQ(bar.value(), 0.0f);
    Frames(4);
    // The tolerance covers the integer halving above: with an odd gap such as 25, 25 / 2 is 12 and
    // the share is 0.48 rather than 0.5 for small gaps, and far closer for large ones.
    EXPECT_NEAR(bar.value(), 0.5f, 0.01f);
}

// GetTailEffect has to return a tail even when none is free, and then it falls back on ScoreTail.
// The fourth flight therefore takes over a tail that is still flying, and the wait below shows
// that this interruption leaves no tail switched on.
TEST_F(PanelTest, AFourthTailReusesTheFirstWhileAllThreeFly) {
    MachinePanelX& page = *panel();
    for (int col = 0; col < 3; ++col) page.PlayTailEffect(Slot(4, col));
    for (const auto& tail : page.tailEffects) EXPECT_TRUE(tail->gameObject().activeSelf());
    EXPECT_EQ(page.GetTailEffect(), page.view->ScoreTail.get());
    page.PlayTailEffect(Slot(0, 0));
    // Every tail lands on the score and is switched off half a second after its flight.
    EXPECT_TRUE(RunUntil(
        [&] {
            for (const auto& tail : page.tailEffects)
                if (tail->gameObject().activeSelf()) return false;
            return true;
        },
        40));
    // The same answer as before but for another reason: now every tail is free and the first one
    // is chosen.
    EXPECT_EQ(page.GetTailEffect(), page.view->ScoreTail.get());
}

// The score is credited by the landing, not by the call. A gem is worth 300 and is also counted in
// nearlyMaxCount; a full-score bonus is worth 100 and leaves that counter alone.
TEST_F(PanelTest, ABonusFlightAddsItsScoreOnceWhenItLands) {
    struct Case {
        const char* name;
        bool gem;
        int score;
    };
    for (const Case& c : {Case{"gem", true, 300}, Case{"full", false, 100}}) {
        SCOPED_TRACE(c.name);
        AchievementManager& scores = AchievementManager::Instance();
        // Read anew for each case, because the score carries over: the second case starts with the
        // gem's 300 already in it.
        const int before = scores.currentScore;
        const int gemBefore = scores.nearlyMaxCount;
        if (c.gem)
            panel()->PlayGemScoreEffect(Slot(2, 2));
        else
            panel()->PlayFullScoreEffect(Slot(2, 2));
        Frames(2);
        EXPECT_EQ(scores.currentScore, before) << "nothing is added while it flies";
        Frames(6);
        EXPECT_EQ(scores.currentScore, before + c.score);
        EXPECT_EQ(scores.nearlyMaxCount - gemBefore, c.gem ? c.score : 0);
        // Extra frames after the landing, in which a second credit for the same flight would show.
        Frames(10);
        EXPECT_EQ(scores.currentScore, before + c.score);
    }
}

// Chain levels count from 1, so GetCombo(1) is the front of the list, and a level past the end
// gives null. A label played beyond minPosX or maxPosX shifts its picture by 20 towards the
// middle.
TEST_F(PanelTest, AComboLabelPastTheAreaEdgeMovesItsPictureBackFromLevelTwoOn) {
    MachinePanelX& page = *panel();
    ComboItem* combo = page.GetCombo(3);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(page.GetCombo(1), page.comboItems.front().get());
    EXPECT_EQ(page.GetCombo(99), nullptr);
    // A picture beside the number, 100 wide.
    engine::GameObject* pictureNode = scene().CreateObject("Picture", &combo->gameObject(), true);
    pictureNode->rectTransform()->SetSizeDelta({100.0f, 80.0f});
    pictureNode->rectTransform()->SetAnchoredPosition({0.0f, 12.0f});
    combo->image = engine::Ref<engine::Image>(pictureNode->AddComponent<engine::Image>());
    // The picture is attached before Init, and the two limits are read only after it.
    combo->Init(&page);
    ASSERT_LT(combo->minPosX, combo->maxPosX);
    const glm::vec3 left(combo->minPosX - 1.0f, 0.0f, 0.0f);
    const glm::vec3 right(combo->maxPosX + 1.0f, 0.0f, 0.0f);
    const glm::vec3 middle((combo->minPosX + combo->maxPosX) / 2.0f, 0.0f, 0.0f);

    struct Case {
        glm::vec3 at;
        int level;
        float pictureX;
    };
    // One label serves all cases, so it is the level passed to Play that decides: at level 3 the
    // left edge gives +20 and the right edge -20, while levels 1 and 0 leave the picture centred
    // even past the edge.
    const Case cases[] = {
        {left, 3, 20.0f}, {right, 3, -20.0f}, {middle, 3, 0.0f}, {left, 1, 0.0f}, {right, 0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Puts the picture back to the centre, so that a shift from the previous case cannot pass
        // for this one's. The y of 12 must survive each Play.
        pictureNode->transform().SetLocalPosition({0.0f, 12.0f, 0.0f});
        combo->Play(c.at, 42, c.level);
        EXPECT_NEAR(pictureNode->transform().localPosition().x, c.pictureX, 0.01f);
        EXPECT_NEAR(pictureNode->transform().localPosition().y, 12.0f, 0.01f);
    }
    EXPECT_EQ(combo->text->text(), "+42");
}

// The second Play arrives while the label is already more than half visible. No frame runs between
// that call and the checks, so Play itself has to reset the alpha and the offset instead of going
// on from where the first run stood.
TEST_F(PanelTest, AComboLabelPlayedAgainStartsOverFromTransparent) {
    ComboItem* combo = panel()->GetCombo(2);
    ASSERT_NE(combo, nullptr);
    combo->Play(Slot(2, 2)->transform()->position(), 10, 2);
    EXPECT_TRUE(combo->gameObject().activeSelf());
    Frames(3);
    EXPECT_GT(combo->canvasGroup->alpha(), 0.5f);
    combo->Play(Slot(2, 2)->transform()->position(), 20, 2);
    EXPECT_FLOAT_EQ(combo->canvasGroup->alpha(), 0.0f);
    EXPECT_EQ(combo->canvasGroup->gameObject().transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(PanelTest, AFrameSkinKeepsItsNamedSpriteAndAMissingAtlasChangesNothing) {
    engine::GameObject* node = scene().CreateObject("Frame", nullptr, true);
    auto* image = node->AddComponent<engine::Image>();
    image->SetSpritePath("Atlas/MachineSkin1/machine_bar");
    auto* skin = node->AddComponent<MachineSkin>();
    // Set before Init, and deliberately different from the picture's own sprite: Init must keep a
    // name that is already there, and ChangeSkin must look up this name, not machine_bar.
    skin->spriteName = "machine_header";
    skin->Init();
    EXPECT_EQ(skin->spriteName, "machine_header");
    skin->ChangeSkin(2);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), "machine_header");
    const auto shown = image->sprite();
    // There is no atlas for this skin, so the lookup fails and the image has to keep the very
    // sprite it showed, not go blank.
    skin->ChangeSkin(7);
    EXPECT_EQ(image->sprite(), shown);

    // Without a name of its own it takes the picture's.
    engine::GameObject* other = scene().CreateObject("Other", nullptr, true);
    auto* otherImage = other->AddComponent<engine::Image>();
    otherImage->SetSpritePath("Atlas/MachineSkin1/machine_bar");
    auto* otherSkin = other->AddComponent<MachineSkin>();
    otherSkin->Init();
    EXPECT_EQ(otherSkin->spriteName, otherImage->sprite()->name());
}

// Two conditions guard the tap: canProp and the number of boosters held. Each is tested alone
// before a tap that meets both, which takes the count from 2 to 1.
TEST_F(PanelTest, TheNextDiceButtonSpendsABoosterOnlyWhenItMay) {
    engine::GameObject* button = panel()->gameObject()->Find("PropsRectTrans/Button_NextDice");
    ASSERT_NE(button, nullptr);
    auto* next = button->GetComponent<NextDiceItem>();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->canProp) << "the board has been ready";
    ItemsManager& items = ItemsManager::Instance();
    const glm::vec2 at = ScreenOf(button->transform());

    // Boosters are in stock here, so only the flag can be what stops the tap.
    next->canProp = false;
    items.SetProp(EPropType::NextDice, 2);
    Tap(at);
    Frames(1);
    EXPECT_EQ(items.GetCount(EPropType::NextDice), 2);

    next->canProp = true;
    items.SetProp(EPropType::NextDice, 0);
    Tap(at);
    Frames(1);
    EXPECT_EQ(items.GetCount(EPropType::NextDice), 0);
    // With none left the tap offers more instead.
    EXPECT_TRUE(UIPageManager::Instance().IsPageShow("GetPropPanel"));
    UIPageManager::Instance().ClosePage("GetPropPanel");
    // Gives the closed page time to go before the same spot is tapped again.
    Frames(30);

    items.SetProp(EPropType::NextDice, 2);
    Tap(at);
    Frames(1);
    EXPECT_EQ(items.GetCount(EPropType::NextDice), 1);
    // Using the booster sends the machine through its states again; it must come back to ready
    // with dice in the hand.
    EXPECT_TRUE(RunUntil([&] { return machine()->IsReady() && hand()->GetHandDicesCount() > 0; }, 60));
}

TEST_F(PanelTest, TheScoreLabelNeverFallsBehindTheCreditedScore) {
    AchievementManager& scores = AchievementManager::Instance();
    UITextNumberAnimation* label = panel()->view->TxtScore.get();
    // A merge's combo and tail: the label is due to catch up 0.8 s later.
    scores.AddScore(30, false);
    // This call leaves a delayed label update pending, while the score already includes the 30.
    controller()->PlayScoreEffect(Slot(2, 2), 1, 30);
    Frames(20);
    // A placement credited meanwhile shows at once.
    scores.AddScore(5, false);
    controller()->PlayScoreEffect();
    EXPECT_EQ(label->currentNumber(), scores.currentScore);
    Frames(60);  // past the catch-up
    // The delayed update has to show the score of the moment it runs. If it wrote the total from
    // when it was scheduled, the label would drop back by the 5 points credited since.
    EXPECT_EQ(label->currentNumber(), scores.currentScore);
}

TEST_F(PanelTest, AChainLongerThanTheLabelsShowsNoLabelYetTheScoreAndLogsNoError) {
    CapturedLog log;
    AchievementManager& scores = AchievementManager::Instance();
    scores.AddScore(50, false);
    // Levels count from 1, so the list's size is the last level with a label and one more is the
    // first without.
    const int beyond = static_cast<int>(panel()->comboItems.size()) + 1;
    controller()->PlayScoreEffect(Slot(2, 2), beyond, 50);
    // With no label to wait for, the score has to show at once; no frame runs in between.
    EXPECT_EQ(panel()->view->TxtScore->currentNumber(), scores.currentScore);
    // Anything below Error may be logged, such as a warning.
    for (const auto& [level, message] : log.lines) EXPECT_LT(level, engine::LogLevel::Error) << message;
    for (const auto& combo : panel()->comboItems) EXPECT_FALSE(combo->gameObject().activeSelf());
}

}  // namespace
}  // namespace quell::testing
