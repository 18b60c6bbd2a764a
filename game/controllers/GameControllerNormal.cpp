/*
 * Carries a round from its setup through each placement, and runs the first-play guide. OnGameInit
 * creates the graphic, the state machine and the board page, and OnGameStart sends the machine
 * into the normal or the guide start. RefreshHandDices moves the waiting piece up and draws the
 * next; HandleDiceOn checks a drop, puts it on the board, credits it and asks for the merge phase
 * 200 ms later. Most display calls pass through to the page and do nothing without one. The guide
 * is a list of steps walked by currentGuideIndex, and while it runs CheckDiceOn also holds drops
 * to the step's cells.
 */
#include "game/controllers/GameControllerNormal.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/async/AsyncProcessorManager.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/log/QLog.h"
#include "core/prefs/PlayerPrefs.h"
#include "core/random/SharedRandom.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/board/ComboItem.h"
#include "game/board/DiceItem.h"
#include "game/board/HandItem.h"
#include "game/board/MachineGuideMask.h"
#include "game/board/MachineGuideMaskHoles.h"
#include "game/board/MachinePanelX.h"
#include "game/board/SlotItem.h"
#include "game/controllers/GuideData.h"
#include "game/machine/EMachineState.h"
#include "game/machine/MachineDefine.h"
#include "game/machine/MachineMainGameFsmController.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/DiceFlyinJob.h"
#include "game/rules/DifficultyRegulationManager.h"
#include "game/rules/GameGraphic.h"
#include "game/rules/MatchResult.h"
#include "meta/achievements/AchievementManager.h"
#include "services/analytics/DotManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

constexpr std::string_view kPanelName = "MachinePanelX";

// Five rows of five digits, row 0 first.
GameControllerNormal::IntGrid Layout(const std::array<std::string_view, 5>& rows) {
    GameControllerNormal::IntGrid grid;
    for (std::string_view row : rows) {
        std::vector<int> cells;
        // Subtracting '0' turns a character into its number, so "01020" becomes 0, 1, 0, 2, 0.
        for (char c : row) cells.push_back(c - '0');
        grid.push_back(std::move(cells));
    }
    return grid;
}

glm::vec3 SlotPosition(const SlotItem* slot) {
    const engine::RectTransform* t = slot->transform();
    // A slot without a transform gives the origin, so the score labels still get a position.
    return t ? t->position() : glm::vec3(0.0f);
}

std::string NumbersText(const std::vector<int>& numbers) {
    std::string text = "NextDice:";
    for (int n : numbers) text += std::to_string(n) + " ";
    return text;
}

}  // namespace

GameControllerNormal::GameControllerNormal() = default;

GameControllerNormal::~GameControllerNormal() = default;

const std::vector<GameControllerNormal::IntGrid>& GameControllerNormal::preArray2Ds() {
    // ResetPreArray walks this list in order and stores the position it has reached. A layout
    // added at the end leaves stored positions as they are; one inserted earlier shifts those
    // behind it.
    static const std::vector<IntGrid> layouts = {
        Layout({"00100", "01010", "10001", "01010", "00100"}),
        Layout({"00200", "00100", "10001", "00200", "00100"}),
        Layout({"10002", "00100", "00200", "00100", "20001"}),
        Layout({"10000", "20100", "00200", "00001", "00002"}),
        Layout({"10010", "02002", "00100", "10020", "02001"}),
        Layout({"00100", "00010", "10001", "01020", "00100"}),
        Layout({"10001", "20001", "00000", "10002", "10001"}),
        Layout({"00100", "01010", "00200", "01010", "00100"}),
        Layout({"00100", "02000", "10001", "01020", "00100"}),
        Layout({"00000", "10211", "10211", "00000", "00000"}),
        Layout({"12020", "20000", "00200", "20020", "00001"}),
        Layout({"21010", "20000", "00100", "10100", "00001"}),
        Layout({"21000", "00200", "00100", "00200", "00012"}),
        Layout({"10002", "01000", "00100", "00010", "20001"}),
        Layout({"20002", "00000", "10101", "00000", "20002"}),
        Layout({"00100", "02020", "10001", "02020", "00100"}),
        Layout({"00000", "10212", "20121", "00000", "00000"}),
        Layout({"00021", "21000", "00000", "02100", "00000"}),
        Layout({"10000", "02010", "00001", "01000", "00200"}),
        Layout({"11111", "10001", "10001", "10001", "11111"}),
        Layout({"00000", "01010", "20102", "02020", "00200"}),
        Layout({"00010", "02020", "01010", "20002", "01000"}),
        Layout({"00200", "01010", "20002", "01010", "00200"}),
        Layout({"01210", "10001", "00002", "00001", "00010"}),
        Layout({"10001", "20002", "20002", "00000", "10001"}),
        Layout({"10001", "20002", "01010", "00000", "01010"}),
        Layout({"00112", "02001", "00202", "00001", "00000"}),
    };
    return layouts;
}

std::string GameControllerNormal::GetSlotPath() const {
    return MachinePanelX::kDefaultSlotPath;
}

void GameControllerNormal::OnGameInit() {
    BaseGameController::OnGameInit();
    mGraphic = std::make_unique<GameGraphic>();
    // InitFSM and InitPanel are virtual, so a mode brings its own machine or fetches its record
    // there without repeating this sequence.
    InitFSM();
    InitPanel();
}

void GameControllerNormal::OnGameStart(bool isSwitched) {
    (void)isSwitched;
    if (!mFsmController) return;
    // CompleteGuide clears this flag at the end of the guide, not at its start, so a guide left
    // halfway is not marked as done.
    const bool guide = UserDataManager::Instance().HasGuide();
    mFsmController->SwitchState(guide ? EMachineState::GuideInit : EMachineState::Init);
}

void GameControllerNormal::InitFSM() {
    auto machine = std::make_unique<MachineMainGameFsmController>();
    machine->InitState();
    mFsmController = std::move(machine);
}

void GameControllerNormal::InitPanel() {
    // The cast gives null both when no page opens and when the page is of another type. The
    // controller then goes on without a page, which is why the methods below test MachinePanel()
    // before they use it.
    auto* page = dynamic_cast<MachinePanelX*>(UIPageManager::Instance().OpenPage(kPanelName));
    if (!page) {
        QLog::Error("GameControllerNormal: the board page {0} could not be opened", kPanelName);
        return;
    }
    // Two handles to the same page: mPanel is the one the base class knows, machinePanel the one
    // used here. They have to be set together.
    machinePanel = page;
    mPanel = page;
    page->Init();
    page->RefreshWithGameType(gameType());
    if (HandItem* hand = page->HandItem()) hand->InitWithGameType(gameType());
}

int GameControllerNormal::GetHandDicesCount() const {
    const MachinePanelX* page = MachinePanel();
    return page ? page->GetHandDicesCount() : 0;
}

std::vector<int> GameControllerNormal::GetHandDicesNumbers() const {
    const MachinePanelX* page = MachinePanel();
    return page ? page->GetHandDicesNumbers() : std::vector<int>{};
}

void GameControllerNormal::ResetGame() {
    BaseGameController::ResetGame();
    if (MachinePanelX* page = MachinePanel()) {
        page->DeleteNextHandDices();
        page->DeleteHandDices();
        page->ResetHand();
    }
}

bool GameControllerNormal::CheckDiceOn(const std::vector<DiceItem*>& dices, std::vector<SlotItem*>& slots,
                                       std::vector<DiceItem*>& existing, bool shouldFireScale) {
    // Cleared before the early returns, so a refusal for an empty piece does not leave the slots
    // of an earlier call behind.
    slots.clear();
    existing.clear();
    if (dices.empty()) return false;
    if (!BaseGameController::CheckDiceOn(dices, slots, existing, shouldFireScale)) return false;
    if (InGuide()) {
        std::vector<glm::ivec2> coords;
        for (const SlotItem* slot : slots) coords.emplace_back(slot->row, slot->col);
        // In the guide a piece that fits can still be refused, because it must lie on the cells of
        // the current step. The refusal empties slots but leaves existing as the base check filled
        // it.
        if (!CheckGuideDiceOn(coords)) {
            slots.clear();
            return false;
        }
    }
    return true;
}

DiceItem* GameControllerNormal::CreateInDice(int number) {
    MachinePanelX* page = MachinePanel();
    return page ? page->CreateInDice(number, SealType::None) : nullptr;
}

DiceItem* GameControllerNormal::CreateInDice(int number, bool isFrozen, SealType seal) {
    MachinePanelX* page = MachinePanel();
    return page ? page->CreateInDice(number, isFrozen, seal) : nullptr;
}

void GameControllerNormal::DeleteHandDices() {
    if (MachinePanelX* page = MachinePanel()) page->DeleteHandDices();
}

void GameControllerNormal::DeleteNextHandDices() {
    if (MachinePanelX* page = MachinePanel()) page->DeleteNextHandDices();
}

// Moves the pieces on by one: the waiting piece becomes the hand's and a new one takes its place.
// A proposal of the difficulty regulation is tried first, and the mode's own generator steps in
// when there is none or it does not suit the board.
void GameControllerNormal::RefreshHandDices() {
    DifficultyRegulationManager* regulation = DifficultyRegulationManager::Instance();
    if (regulation) regulation->RefreshHandDices();
    if (MachinePanelX* page = MachinePanel()) {
        page->DeleteHandDices();
        page->DeleteNextHandDices();
    }
    const bool hasResult = regulation && regulation->HasResult();
    std::optional<std::vector<int>> numbers =
        TryRefreshHandDicesByMatchResult(regulation ? regulation->Result() : MatchResult::Empty());
    if (!numbers) {
        // The regulation is told how its proposal fared, Reject when it was turned down and
        // Continue when it is dealt. Without a proposal it hears neither.
        if (hasResult) regulation->Reject();
        numbers = GetRandomHandDices();
    } else if (hasResult) {
        regulation->Continue();
    }
    if (!mRecorder) return;
    // This order matters. With {3} in hand and {1, 4} waiting, a draw of {2} leaves {1, 4} in hand
    // and {2} waiting; the other way round the waiting piece would be lost and {2} would stand in
    // both places.
    mRecorder->randomNumbers = mRecorder->nextRandomNumbers;
    mRecorder->nextRandomNumbers = *numbers;
    QLog::Log(NumbersText(*numbers));

    std::vector<DiceItem*> next;
    for (int value : *numbers) {
        // A die that cannot be created is left out of the display, while the recorder keeps its
        // number.
        if (DiceItem* dice = CreateInDice(value)) next.push_back(dice);
    }
    BindNextHandDices(next);

    auto job = std::make_shared<DiceFlyinJob>(mRecorder->randomNumbers, mRecorder->nextRandomNumbers);
    job->Start();
    // Recorded after both number lists have moved on, so the saved round does not pair an old hand
    // with a new waiting piece.
    if (mRecorder->recordController()) mRecorder->RecordDatas();
}

void GameControllerNormal::PlayDiceFlyInEffect(const std::vector<DiceItem*>& dices) {
    BaseGameController::PlayDiceFlyInEffect(dices);
    if (MachinePanelX* page = MachinePanel()) page->ResetHand();
}

void GameControllerNormal::PlayFullShakeEffect(SlotItem* slot) {
    if (MachinePanelX* page = MachinePanel()) page->PlayFullShakeEffect(slot);
}

void GameControllerNormal::PlayFullScoreEffect(SlotItem* slot, int score) {
    MachinePanelX* page = MachinePanel();
    if (!page || !slot) return;
    // The label is optional: without one the page's own effect still plays.
    if (ComboItem* combo = page->GetFullCombo()) combo->Play(SlotPosition(slot), score, 0);
    page->PlayFullScoreEffect(slot);
}

void GameControllerNormal::PlayGemScoreEffect(SlotItem* slot, int score) {
    MachinePanelX* page = MachinePanel();
    if (!page || !slot) return;
    if (ComboItem* combo = page->GetGemCombo()) combo->Play(SlotPosition(slot), score, 0);
    page->PlayGemScoreEffect(slot);
}

void GameControllerNormal::PlayGemShakeEffect(SlotItem* slot) {
    if (MachinePanelX* page = MachinePanel()) page->PlayGemShakeEffect(slot);
}

void GameControllerNormal::PlayScoreEffect() {
    if (MachinePanelX* page = MachinePanel())
        page->SetCurrentScore(AchievementManager::Instance().currentScore);
}

void GameControllerNormal::PlayScoreEffect(SlotItem* slot, int level, int score) {
    MachinePanelX* page = MachinePanel();
    if (!page || !slot) return;
    ComboItem* combo = page->GetCombo(level);
    if (!combo) {
        // A chain longer than the labels: no label, but the score still shows.
        page->SetCurrentScore(AchievementManager::Instance().currentScore);
        return;
    }
    combo->Play(SlotPosition(slot), score, level);
    page->PlayTailEffect(slot);
    // The label catches up once the tail has reached it, with the score credited by then: a
    // placement credited meanwhile has already been shown, and the label never goes back.
    engine::Ref<MachinePanelX> handle = machinePanel;
    // The callback holds the page handle and not the controller, so it does not depend on the
    // controller still being there after 800 ms. A page that is gone by then gives null and is
    // skipped.
    AsyncProcessorManager::AddTimeProcessor(800, [handle] {
        if (MachinePanelX* p = handle.get()) p->SetCurrentScore(AchievementManager::Instance().currentScore);
    });
}

void GameControllerNormal::PlayRewardSliderEffect(int score) {
    if (MachinePanelX* page = MachinePanel()) page->SetRewardSliderValue(score);
}

void GameControllerNormal::BindHandDices(const std::vector<DiceItem*>& dices) {
    if (MachinePanelX* page = MachinePanel()) page->BindHandDices(dices);
}

void GameControllerNormal::BindNextHandDices(const std::vector<DiceItem*>& dices) {
    if (MachinePanelX* page = MachinePanel()) page->BindNextHandDices(dices);
}

void GameControllerNormal::PlaceDices(const std::vector<DiceData>& dices) {
    // The two lists grow together, so slots[i] belongs to items[i]; an entry that lacks its slot
    // or its die is left out of both. The slot is looked up first, so no die is created that would
    // have no place.
    std::vector<SlotItem*> slots;
    std::vector<DiceItem*> items;
    for (const DiceData& data : dices) {
        SlotItem* slot = mGraphic ? mGraphic->GetSlotItem(data.row, data.col) : nullptr;
        if (!slot) {
            QLog::Error("GameControllerNormal: no slot for a saved die at {0}",
                        std::to_string(data.row) + "," + std::to_string(data.col));
            continue;
        }
        DiceItem* dice = CreateInDice(data.number, data.frozen, data.sealType);
        if (!dice) continue;
        slots.push_back(slot);
        items.push_back(dice);
    }
    ImmeDiatelyDiceOn(slots, items);
}

void GameControllerNormal::SetCurrentScore(int score) {
    if (MachinePanelX* page = MachinePanel()) page->SetCurrentScore(score);
}

// Each call deals the next layout of the list and starts over after the last. With nothing stored
// the default of -1 leads to index 0, a stored 4 leads to 5, and with 27 layouts a stored 26 leads
// back to 0.
void GameControllerNormal::ResetPreArray() {
    const int count = static_cast<int>(preArray2Ds().size());
    int a = PlayerPrefs::GetInt(kPreArrayKey, -1);
    // A stored position outside the list (an older list, a hand edit) starts over.
    a = (a + 1 >= 0 && a + 1 < count) ? a + 1 : 0;
    // Stored before the board is dealt, so the next call moves on however this round ends.
    PlayerPrefs::SetInt(kPreArrayKey, a);
    IntGrid layout = preArray2Ds()[static_cast<std::size_t>(a)];
    for (auto& row : layout) {
        for (int& cell : row) {
            if (cell < 0) cell = SharedRandom::Get().Range(1, 6);
        }
    }
    ResetByArray(layout, nullptr);
}

int GameControllerNormal::GetStartRandomness() {
    // Counts from 1: it gives 1 while the layout at index 0 is the last one dealt, and 0 when none
    // has been dealt yet.
    return PlayerPrefs::GetInt(kPreArrayKey, -1) + 1;
}

// Only adds dice and does not clear the board, so a caller that wants a fresh one clears it first,
// as RunNextGuide does. Cells without a slot and values of 0 or below are skipped.
void GameControllerNormal::ResetByArray(const IntGrid& grid, const SealGrid* seals) {
    if (!mGraphic) return;
    std::vector<SlotItem*> slots;
    std::vector<DiceItem*> dices;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t col = 0; col < grid[row].size(); ++col) {
            const int value = grid[row][col];
            SlotItem* slot = mGraphic->GetSlotItem(static_cast<int>(row), static_cast<int>(col));
            if (!slot || value <= 0) continue;
            SealType seal = SealType::None;
            // The seal grid may be absent or smaller than the value grid; a cell it does not cover
            // gets no seal.
            if (seals && row < seals->size() && col < (*seals)[row].size()) seal = (*seals)[row][col];
            DiceItem* dice = CreateInDice(value, false, seal);
            if (!dice) continue;
            slots.push_back(slot);
            dices.push_back(dice);
        }
    }
    ImmeDiatelyDiceOn(slots, dices);
}

// Places a dropped piece, with dices[i] going to slots[i]. The checks come before the first
// change, so a refused drop leaves the board, the score and the step counters as they were. A true
// result means that the merge phase has been scheduled, not that anything has merged.
bool GameControllerNormal::HandleDiceOn(const std::vector<SlotItem*>& slots,
                                        const std::vector<DiceItem*>& dices) {
    if (!mGraphic || !matchLogic || slots.size() != dices.size() || dices.empty()) {
        QLog::Error("HandleDiceOn: a placement of {0} dice on {1} slots is refused",
                    std::to_string(dices.size()), std::to_string(slots.size()));
        return false;
    }
    // The hand asked CheckDiceOn first; this guards a drop that arrives after the board moved on.
    if (!IsAcceptingBoardActions()) {
        QLog::Warning("HandleDiceOn: the board is busy; the placement is refused");
        return false;
    }
    for (const SlotItem* slot : slots) {
        // A slot number of 0 means empty. One occupied slot refuses the whole piece, so a pair is
        // not split.
        if (!slot || slot->number != 0) {
            QLog::Warning("HandleDiceOn: a die dropped on an occupied slot is refused");
            return false;
        }
    }

    // Emptied before the loop adds this placement's slots, so the merge check does not start from
    // cells of an earlier one.
    matchLogic->Clear();
    for (std::size_t i = 0; i < dices.size(); ++i) {
        DiceItem* dice = dices[i];
        SlotItem* slot = slots[i];
        GameGraphic::Node layer = mGraphic->GetDiceLayerItem(slot->row, slot->col);
        if (engine::RectTransform* t = dice->transform(); t && layer) t->SetParent(layer.get(), true);
        // Zero is the die's resting place inside its cell layer, so the die is given its new
        // parent before it starts to move.
        dice->PlayToTargetPosition(glm::vec3(0.0f));
        dice->row = slot->row;
        dice->col = slot->col;
        matchLogic->AddCheckSlot(slot);
    }
    mGraphic->AddDiceItem(std::span<DiceItem* const>(dices.data(), dices.size()));

    // A placement earns the face values of its dice, so a 2 and a 5 add 7. A die above
    // MAX_DICE_POINTS adds nothing, which keeps a special value from being credited as points.
    int sum = 0;
    for (const DiceItem* dice : dices) {
        if (dice->number <= MachineDefine::MAX_DICE_POINTS) sum += dice->number;
    }
    AchievementManager& achievements = AchievementManager::Instance();
    achievements.AddScore(sum, false);
    // Shown after AddScore, because the effect reads the current score from the achievements and
    // takes no value of its own.
    PlayScoreEffect();

    const GameType type = gameType();
    if (type == GameType::Mini_TimeLimit || type == GameType::Mini_Crowded || type == GameType::Mini_Shape) {
        if (MachinePanelX* page = MachinePanel()) page->SetTargetSliderValue(achievements.currentScore, type);
    }
    PlayRewardSliderEffect(achievements.GenerateRewardValue());

    std::weak_ptr<void> alive = AliveToken();
    AsyncProcessorManager::AddTimeProcessor(200, [this, alive] {
        // The callback uses this, so it tests the token first; a new round started within the 200
        // ms may have dropped the controller.
        if (!alive.expired()) OnDicesOnComplete();
    });

    DifficultyRegulationManager* regulation = DifficultyRegulationManager::Instance();
    if (regulation) regulation->DiceOnNum += 1;
    if (mRecorder) mRecorder->diceStep += 1;
    // Called after both counters have gone up, so whatever it reads already includes this
    // placement.
    if (regulation) regulation->RefreshSteps();
    return true;
}

// Puts dice down at once for dealt layouts, saved boards and guide steps. Unlike HandleDiceOn it
// gives no points, counts no step and asks for no merge. It hands no slots to the merge logic
// either, so equal neighbours in a layout such as "11111" stay as they are.
void GameControllerNormal::ImmeDiatelyDiceOn(const std::vector<SlotItem*>& slots,
                                             const std::vector<DiceItem*>& dices) {
    if (!mGraphic) return;
    if (matchLogic) matchLogic->Clear();
    // Entries beyond the shorter list are ignored, and a null die or slot drops that pair alone.
    const std::size_t n = std::min(slots.size(), dices.size());
    std::vector<DiceItem*> placed;
    for (std::size_t i = 0; i < n; ++i) {
        DiceItem* dice = dices[i];
        SlotItem* slot = slots[i];
        if (!dice || !slot) continue;
        if (engine::RectTransform* t = dice->transform()) {
            GameGraphic::Node layer = mGraphic->GetDiceLayerItem(slot->row, slot->col);
            if (layer) t->SetParent(layer.get(), false);
            t->SetLocalPosition(glm::vec3(0.0f));
        }
        if (engine::GameObject* go = dice->gameObject()) go->SetActive(true);
        dice->row = slot->row;
        dice->col = slot->col;
        placed.push_back(dice);
    }
    // This call gets the dice without their slots, so row and col must already be set on each die
    // to tell where it lies.
    mGraphic->AddDiceItem(std::span<DiceItem* const>(placed.data(), placed.size()));
}

// Holds a proposed piece against the present board and gives nullopt when it does not suit, upon
// which the caller draws its own. Values must lie between 1 and MAX_RANDOM_NUMBER and may not
// exceed the highest die on the board: with a highest die of 3, {4} is refused. An empty board has
// a highest die of 0, so it refuses every proposal.
std::optional<std::vector<int>> GameControllerNormal::TryRefreshHandDicesByMatchResult(
    const MatchResult& result) const {
    if (result == MatchResult::Empty()) return std::nullopt;
    if (!result.numbers || result.numbers->empty()) return std::nullopt;
    const int max = GetMaxNumber();
    for (int value : *result.numbers) {
        if (value < 1 || value > MachineDefine::MAX_RANDOM_NUMBER) return std::nullopt;
        if (value > max) return std::nullopt;
    }
    // A piece of more than one die also needs connected empty cells, or it could not be placed.
    if (result.count > 1 && (!matchLogic || !matchLogic->HasConnectEmptyDice())) return std::nullopt;
    return *result.numbers;
}

// The delayed second half of HandleDiceOn: this switch is what starts the merge phase for the
// slots collected there.
void GameControllerNormal::OnDicesOnComplete() {
    AudioManager::Instance().PlaySound(AudioConst::DICE_DROP);
    if (mFsmController) mFsmController->SwitchState(EMachineState::Combine);
}

void GameControllerNormal::StopWillOnEffect() {
    if (!mGraphic) return;
    for (int row = 0; row < mGraphic->RowCount(); ++row) {
        for (int col = 0; col < mGraphic->ColCount(); ++col) {
            if (SlotItem* slot = mGraphic->GetSlotItem(row, col)) slot->StopDiceWilOnEffect();
        }
    }
}

// Sets the whole board, not just the given dice: those outside the list lose their glow. A changed
// selection therefore needs no stop call in between, and an empty list turns every die off.
void GameControllerNormal::PlayDiceBrightEffect(const std::vector<DiceItem*>& dices) {
    if (!mGraphic) return;
    for (DiceItem* d : mGraphic->UsedDices()) {
        if (std::find(dices.begin(), dices.end(), d) != dices.end()) {
            d->PlayBright();
        } else {
            d->StopBright();
        }
    }
}

void GameControllerNormal::StopDiceBrightEffect() {
    if (!mGraphic) return;
    for (DiceItem* d : mGraphic->UsedDices()) d->StopBright();
}

void GameControllerNormal::OpenRayMask() {
    if (MachinePanelX* page = MachinePanel()) page->OpenRayMask();
}

void GameControllerNormal::CloseRayMask() {
    if (MachinePanelX* page = MachinePanel()) page->CloseRayMask();
}

void GameControllerNormal::PlayRewardBoxFly(std::function<void()> callback) {
    if (MachinePanelX* page = MachinePanel()) {
        page->PlayRewardBoxFly(std::move(callback));
    } else if (callback) {
        // Without a page there is no flight to wait for, so the callback runs at once and a caller
        // that continues from it does not stall.
        callback();
    }
}

void GameControllerNormal::StartGuide() {
    inGuide = true;
    MachinePanelX* page = MachinePanel();
    if (page) {
        page->AdjustUIWithGuide();
        MachineGuideMask* mask = page->GetGuideMask();
        MachineGuideMaskHoles* holes = page->GetGuideHoles();
        if (holes) holes->Show(mGraphic.get());
        if (mask) {
            mask->Show();
            if (holes) mask->SetHoles(holes);
        }
    }
    // The steps must be in place before the first RunNextGuide, which takes an empty list for a
    // finished guide and goes straight to CompleteGuide.
    InitGuideDatas();
    RunNextGuide();
}

void GameControllerNormal::InitGuideDatas() {
    GuideData put0;
    put0.guideType = EGuideType::PutDice;
    put0.map =
        GuideData::Map{{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}};
    // Coordinates are row and column. The die dropped at (2, 2) closes the gap between the 1s at
    // (1, 2) and (3, 2).
    put0.targetCoords = {{2, 2}};
    put0.text = "Drag the die to merge";

    // Used by the rotate step and the placement after it, so the player turns the pair and places
    // it on the same board. The 1s lie at (2, 0) and (2, 1), the 2s at (3, 3) and (3, 4).
    const GuideData::Map rotateBoard{
        {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {0, 0, 0, 2, 2}, {0, 0, 0, 0, 0}};
    GuideData rotate;
    rotate.guideType = EGuideType::RotateDice;
    rotate.map = rotateBoard;
    rotate.targetDirection = GDirection::up;
    rotate.text = "Tap to rotate the dices as you like";

    GuideData put2;
    put2.guideType = EGuideType::PutDice;
    put2.map = rotateBoard;
    // These two cells extend the row of 1s and the row of 2s. The order counts, as
    // CheckGuideDiceOn compares entry by entry: the piece's first die belongs on (2, 2) and its
    // second on (3, 2), which is why the turn is taught first.
    put2.targetCoords = {{2, 2}, {3, 2}};
    put2.text = "Drag the die to merge";

    // This step has no map, so the board stays as the last placement left it.
    GuideData click;
    click.guideType = EGuideType::Click;
    click.text = "Good job!\nLet’s start the game now!";

    guideDatas = {put0, rotate, put2, click};
}

void GameControllerNormal::RunNextGuide() {
    // Raised before use, so the index stands at -1 ahead of the first step. With four steps, index
    // 4 ends the guide.
    currentGuideIndex += 1;
    DotManager::Instance().SetGuideStep(currentGuideIndex);
    if (currentGuideIndex >= static_cast<int>(guideDatas.size())) {
        CompleteGuide();
        return;
    }
    const GuideData step = guideDatas[static_cast<std::size_t>(currentGuideIndex)];
    if (step.map) {
        // ResetByArray only adds dice, so those of the previous step have to go first.
        ClearAll();
        ResetByArray(*step.map, nullptr);
    }
    switch (step.guideType) {
        case EGuideType::PutDice:
            InitPutDiceGuide(step);
            break;
        case EGuideType::RotateDice:
            InitRotateDiceGuide(step);
            break;
        case EGuideType::Click:
            InitClickGuide(step);
            break;
        case EGuideType::None:
            break;
    }
}

void GameControllerNormal::CompleteGuide() {
    // Lifted before the next deal is requested, so the guide's limits on placement no longer apply
    // to the new piece.
    inGuide = false;
    if (MachinePanelX* page = MachinePanel()) {
        page->ResumeUIWithGuide();
        if (MachineGuideMask* mask = page->GetGuideMask()) mask->Hide();
        if (MachineGuideMaskHoles* holes = page->GetGuideHoles()) holes->Hide();
    }
    // A tap that comes while the last placement still resolves finds the round already on its way
    // to the next deal; asking again would deal twice and skip a piece.
    if (IsAcceptingBoardActions()) mFsmController->SwitchState(EMachineState::Prepare);
    UserDataManager::Instance().SetHasGuide(false);
}

const GuideData* GameControllerNormal::GetCurrentGuideData() const {
    // Null before the first step and after the last, which the checks below treat as a refusal.
    // The pointer leads into guideDatas and is good only until that list is rebuilt.
    if (currentGuideIndex < 0 || currentGuideIndex >= static_cast<int>(guideDatas.size())) return nullptr;
    return &guideDatas[static_cast<std::size_t>(currentGuideIndex)];
}

void GameControllerNormal::InitPutDiceGuide(const GuideData& step) {
    // Collects the cells of the step's dice and then its target cells, with the row in x and the
    // column in y. The first step gives (1, 2), (3, 2) and (2, 2).
    std::vector<glm::vec2> holeCoords;
    if (step.map && mGraphic) {
        for (std::size_t row = 0; row < step.map->size(); ++row) {
            for (std::size_t col = 0; col < (*step.map)[row].size(); ++col) {
                if ((*step.map)[row][col] > 0 &&
                    mGraphic->GetSlotItem(static_cast<int>(row), static_cast<int>(col))) {
                    holeCoords.emplace_back(static_cast<float>(row), static_cast<float>(col));
                }
            }
        }
    }
    for (const glm::ivec2& target : step.targetCoords) holeCoords.emplace_back(target.x, target.y);
    MachinePanelX* page = MachinePanel();
    if (!page) return;
    if (MachineGuideMaskHoles* holes = page->GetGuideHoles()) holes->SetHoles(&holeCoords, mGraphic.get());
    if (MachineGuideMask* mask = page->GetGuideMask()) {
        if (MachineGuideMaskHoles* holes = page->GetGuideHoles()) mask->SetHoles(holes);
        mask->SetText(step.text);
        mask->PlayHandPutAnimation();
    }
}

void GameControllerNormal::InitRotateDiceGuide(const GuideData& step) {
    MachinePanelX* page = MachinePanel();
    if (!page) return;
    if (MachineGuideMaskHoles* holes = page->GetGuideHoles()) holes->SetHoles(nullptr, mGraphic.get());
    if (MachineGuideMask* mask = page->GetGuideMask()) {
        mask->SetText(step.text);
        mask->PlayHandClikAnimation();
    }
}

void GameControllerNormal::InitClickGuide(const GuideData& step) {
    MachinePanelX* page = MachinePanel();
    if (!page) return;
    if (MachineGuideMaskHoles* holes = page->GetGuideHoles()) holes->SetHoles(nullptr, mGraphic.get());
    if (MachineGuideMask* mask = page->GetGuideMask()) {
        mask->SetText(step.text);
        mask->StopHandAnimation();
        mask->ShowContinueText();
    }
    // The page leaves its guide arrangement here already, while the closing text is shown.
    // CompleteGuide makes the same call again, so it has to bear being repeated.
    page->ResumeUIWithGuide();
}

// Moves on only when the action is the one the current step waits for, so a tap during a placement
// step does not skip it. After the last step there is no current step and the call does nothing.
void GameControllerNormal::TryNextGuide(EGuideType handled) {
    const GuideData* step = GetCurrentGuideData();
    if (step && step->guideType == handled) RunNextGuide();
}

bool GameControllerNormal::CheckGuideDiceOn(const std::vector<glm::ivec2>& coords) const {
    const GuideData* step = GetCurrentGuideData();
    if (!step || step->guideType != EGuideType::PutDice) return false;
    for (std::size_t i = 0; i < step->targetCoords.size(); ++i) {
        // Both the cells and their order must match. For the targets (2, 2) and (3, 2), a piece
        // lying on (3, 2) and (2, 2) is refused, and so is one with fewer dice than targets.
        if (i >= coords.size() || coords[i] != step->targetCoords[i]) return false;
    }
    return true;
}

bool GameControllerNormal::CheckGuideDiceRotate(const GDirection& direction) const {
    const GuideData* step = GetCurrentGuideData();
    // Outside a rotate step the answer is false whatever the direction, so a turn made during a
    // placement step does not count.
    return step && step->guideType == EGuideType::RotateDice && direction == step->targetDirection;
}

}  // namespace quell
