/*
 * Carries out what players and boosters do to the board: it finds the slots under a piece, draws
 * the next hand, merges, breaks or attracts dice, and resets or revives a round. The grid behind
 * mGraphic holds slots and dice, matchLogic the set to merge, mRecorder the history, and
 * mFsmController the phase of play. OnGameInit creates the recorder and the match logic, but not
 * the grid or the state machine, so methods check for those before use. Dropping a piece, the
 * hammer and the magnet also wait until the machine is idle.
 */
#include "game/controllers/BaseGameController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/async/AsyncProcessorManager.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/log/QLog.h"
#include "core/random/SharedRandom.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/board/DiceItem.h"
#include "game/board/SlotItem.h"
#include "game/machine/MachineDefine.h"
#include "game/machine/MachineFsmController.h"
#include "game/machine/MachineParam.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/GameGraphic.h"
#include "game/rules/MatchSet.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/achievements/AchievementSystemManager.h"
#include "meta/challenges/records/ChallengeManager.h"

namespace quell {

namespace {

// The callers here drop the returned timer id, so their timers cannot be cancelled; each callback
// must cope with a die that is gone by then.
std::uint32_t After(double seconds, AsyncProcessorManager::Callback action) {
    return AsyncProcessorManager::AddTimeProcessor(seconds, std::move(action));
}

DiceData ToDiceData(const DiceItem& dice) {
    return DiceData{dice.number, dice.row, dice.col, dice.isFrozen, dice.sealType};
}

// A missing die or transform yields the origin, which is a real point, so callers should pass dice
// that stand in the scene.
glm::vec3 WorldPosition(const DiceItem* dice) {
    const engine::RectTransform* t = dice ? dice->transform() : nullptr;
    return t ? t->position() : glm::vec3(0.0f);
}

}  // namespace

BaseGameController::BaseGameController() = default;

BaseGameController::~BaseGameController() = default;

// Ready alone is not enough: a state that is queued or being switched to would soon act on the
// same dice. Without a state machine the answer is no, so the board then refuses pieces, hammer
// and magnet alike.
bool BaseGameController::IsAcceptingBoardActions() const {
    return mFsmController && mFsmController->IsReady() && !mFsmController->HasTargetState() &&
           !mFsmController->Switching();
}

void BaseGameController::OnGameInit() {
    mRecorder = std::make_unique<GameRecorder>(*this);
    matchLogic = std::make_unique<CombineLogic>(*this);
    animParams = MachineParam::Load();
}

void BaseGameController::OnGameStart(bool isSwitched) {
    (void)isSwitched;
}

void BaseGameController::OnUpdate(float dt) {
    if (mFsmController) mFsmController->UpdateState(dt);
}

// Drops what the last round left behind: the match set, the random numbers already drawn and,
// unless keepRoundRecord_ is set, the recorded steps. ResetGame and RevivalGame both start with
// it.
void BaseGameController::RenewMatchLogic() {
    if (matchLogic) matchLogic->Clear();
    if (mRecorder) {
        mRecorder->randomNumbers.clear();
        mRecorder->nextRandomNumbers.clear();
        if (!keepRoundRecord_) mRecorder->ClearRecordDatas();
    }
    matchLogic = std::make_unique<CombineLogic>(*this);
}

void BaseGameController::ResetGameKeepingRecord() {
    // ResetGame reaches the flag through RenewMatchLogic, so it must be up before the call and
    // down again after it, or the next ordinary reset would keep its record too.
    keepRoundRecord_ = true;
    ResetGame();
    keepRoundRecord_ = false;
}

// Clears the inner cells and leaves the outer ring, so on a 5 x 5 board rows and columns 1 to 3
// are emptied. The slots are free at once, while the dice vanish in a staggered wave.
void BaseGameController::RevivalGame() {
    RenewMatchLogic();
    if (mGraphic) {
        const int rows = mGraphic->RowCount();
        const int cols = mGraphic->ColCount();
        for (int row = 1; row <= rows - 2; ++row) {
            for (int col = 1; col <= cols - 2; ++col) {
                SlotItem* slot = mGraphic->GetSlotItem(row, col);
                if (!slot) continue;
                slot->Kill();
                DiceItem* dice = mGraphic->GetDiceItem(row, col);
                if (!dice) continue;
                // Off the board now, so the cleared cells read empty at once; the die itself only
                // fades and goes back to its pool later, whatever round is running by then.
                mGraphic->RemoveDiceItem(dice);
                engine::Ref<DiceItem> handle(dice);
                // The wave starts at the highest inner row: with 5 rows, the die at row 3, column
                // 1 fades after 0.7 s and the one at row 1, column 3 after 2.1 s.
                const double t = col * 0.1 + (rows - 1 - row) * 0.6;
                After(t, [handle] {
                    if (DiceItem* d = handle.get()) d->SetFadeout();
                });
                // The die is given up one second after its fade begins, through the same checked
                // reference.
                After(t + 1.0, [handle] {
                    if (DiceItem* d = handle.get()) d->KillSelf();
                });
            }
        }
    }
    if (mRecorder) mRecorder->UseReviveCount();
}

// Changes only the look of the dice; numbers, slots and records stay as they are. The wave runs
// from the last row to the first: on a 5 x 5 board the die at row 4, column 0 turns at once and
// the one at row 0, column 4 after 1.4 s.
void BaseGameController::GrayGame() {
    if (!mGraphic) return;
    const int rows = mGraphic->RowCount();
    const int cols = mGraphic->ColCount();
    for (int row = rows - 1; row >= 0; --row) {
        for (int col = cols - 1; col >= 0; --col) {
            SlotItem* slot = mGraphic->GetSlotItem(row, col);
            if (!slot || slot->number <= 0) continue;
            DiceItem* dice = mGraphic->GetDiceItem(row, col);
            if (!dice) continue;
            engine::Ref<DiceItem> handle(dice);
            After(col * 0.05 + (rows - 1 - row) * 0.3, [handle] {
                if (DiceItem* d = handle.get()) d->SetGray();
            });
        }
    }
}

void BaseGameController::ResetGame() {
    RenewMatchLogic();
    // The score is read and handed to the records before ResetScore runs at the end; the other way
    // round, the finished round would be recorded with the cleared score.
    const int score = AchievementManager::Instance().currentScore;
    ChallengeManager::Instance().RecordHighestScore(score);
    ChallengeManager::Instance().RecordTodayScore(score);
    ClearAll();
    if (mRecorder) mRecorder->ResetReviveCount();
    AchievementManager::Instance().ResetScore();
}

// Succeeds only when the whole piece fits; slots then holds one empty slot per die, in the order
// of dices. On failure slots stays empty, but existing may still name the dice in the way. Both
// lists are cleared first, so nothing from an earlier call survives, even on an early return.
bool BaseGameController::CheckDiceOn(const std::vector<DiceItem*>& dices, std::vector<SlotItem*>& slots,
                                     std::vector<DiceItem*>& existing, bool shouldFireScale) {
    slots.clear();
    existing.clear();
    if (dices.empty() || !mGraphic) return false;
    // A piece is one dice or a pair; anything longer could never be placed whole.
    if (dices.size() > 2) {
        QLog::Error("CheckDiceOn: a piece of {0} dice cannot land", std::to_string(dices.size()));
        return false;
    }
    // A piece dropped while the board is busy flies back without shaking anything.
    if (!IsAcceptingBoardActions()) return false;

    if (dices.size() >= 2) {
        glm::vec3 p1 = WorldPosition(dices[0]);
        glm::vec3 p2 = WorldPosition(dices[1]);
        if (shouldFireScale) {
            // The hovering piece is drawn enlarged; test where its dice will lie once dropped.
            const glm::vec3 m = (p1 + p2) * 0.5f;
            // Both points move along the line to their midpoint, which stays put. With a factor of
            // 0.8, say, points at 0 and 200 become 20 and 180.
            p1 = m + (p1 - m) * MachineDefine::HAND_DICE_INTERVAL;
            p2 = m + (p2 - m) * MachineDefine::HAND_DICE_INTERVAL;
        }
        DiceItem* under1 = nullptr;
        DiceItem* under2 = nullptr;
        SlotItem* slot1 = CheckDiceOnByPosition(p1, under1);
        SlotItem* slot2 = CheckDiceOnByPosition(p2, under2);
        // Blocking dice are reported before any test can fail, so the caller learns of them on a
        // refused drop. One die can be listed twice if both points lie on it.
        if (under1) existing.push_back(under1);
        if (under2) existing.push_back(under2);
        if (!slot1 || !slot2 || slot1 == slot2) return false;
        const int dRow = std::abs(slot1->row - slot2->row);
        const int dCol = std::abs(slot1->col - slot2->col);
        // Only two orthogonal neighbours hold a pair.
        if (dRow + dCol != 1) return false;
        slots = {slot1, slot2};
        return true;
    }

    DiceItem* under = nullptr;
    SlotItem* slot = CheckDiceOnByPosition(WorldPosition(dices[0]), under);
    if (under) existing.push_back(under);
    if (!slot) return false;
    slots = {slot};
    return true;
}

void BaseGameController::PlayDiceFlyInEffect(const std::vector<DiceItem*>& dices) {
    for (DiceItem* dice : dices) {
        if (dice && dice->gameObject()) dice->gameObject()->SetActive(true);
    }
}

bool BaseGameController::IsMaxNumber(const DiceItem* dice) const {
    return dice && dice->number > 5;
}

// Decides between one die and a pair, then draws the values. A board without two connected empty
// cells gets a single, since a pair could not land. Otherwise singleDiceCounter, the run of
// singles so far, steers the choice and returns to 0 with each pair.
std::vector<int> BaseGameController::GetRandomHandDices() {
    bool single = false;
    if (!matchLogic || !matchLogic->HasConnectEmptyDice()) {
        single = true;
    } else if (UserDataManager::Instance().groupId == 3) {
        const int r = SharedRandom::Get().Range(0, 100);
        // For this group each single in a row makes the next one less likely. With a probability
        // of 0.5 and a step of 10, say, two singles lower the threshold from 50 to 30.
        single = r < static_cast<int>(100 * MachineDefine::SINGLE_PROBABILITY) -
                         MachineDefine::DOUBLE_DICE_PROB_ADD * singleDiceCounter;
    } else if (singleDiceCounter > MachineDefine::SEQUENCE_RANDOM_NUMBER - 1) {
        // After SEQUENCE_RANDOM_NUMBER singles in a row a pair is due: with a limit of 3, the
        // counter stands at 3, which is above 2.
        single = false;
    } else {
        single = SharedRandom::Get().Range(0.0f, 1.0f) < MachineDefine::SINGLE_PROBABILITY;
    }
    // This comes last because it overrides every branch above: with no die above 1 on the board,
    // two different values cannot be drawn.
    if (!single && GetMaxNumber() < 2) single = true;

    if (single) {
        singleDiceCounter += 1;
        return {GetRandomNumber()};
    }
    singleDiceCounter = 0;
    return GetRandomNumbers();
}

// Draws no value above the highest die on the board, nor above MAX_RANDOM_NUMBER. An empty board,
// where the highest is 0, gives 1.
int BaseGameController::GetRandomNumber() {
    const int m = GetMaxNumber();
    if (m <= 1) return 1;
    // The integer range leaves out its upper end, hence the + 1; with a limit of 4 the draw is
    // from 1 to 4.
    return SharedRandom::Get().Range(1, std::min(m, MachineDefine::MAX_RANDOM_NUMBER) + 1);
}

std::vector<int> BaseGameController::GetRandomNumbers() {
    const int a = GetRandomNumber();
    if (std::min(GetMaxNumber(), MachineDefine::MAX_RANDOM_NUMBER) < 2) {
        // Two different values cannot be drawn from 1 alone; a single die keeps the game going.
        QLog::Error("GetRandomNumbers: a pair asked for on a board whose highest die is below 2");
        return {a};
    }
    // Redraws are bounded so that a generator stuck on one value cannot hold the frame; the
    // fallback is then the next value up, wrapping within the allowed range.
    constexpr int kMaxRedraws = 64;
    int b = GetRandomNumber();
    for (int tries = 1; b == a && tries < kMaxRedraws; ++tries) b = GetRandomNumber();
    // With values up to 3, a 2 is paired with 3 and a 3 wraps round to 1, so the two still differ.
    if (b == a) b = a % std::min(GetMaxNumber(), MachineDefine::MAX_RANDOM_NUMBER) + 1;
    return {a, b};
}

bool BaseGameController::ResetToRecord(int layer) {
    return mRecorder && mRecorder->ResetToRecord(layer);
}

void BaseGameController::RecordItemUsed(int propType, int useCount) {
    if (mRecorder) mRecorder->RecordItemUsed(propType, useCount);
}

void BaseGameController::RecordComboCount(int comboCount) {
    ChallengeManager::Instance().RecordComboCount(comboCount);
}

void BaseGameController::SetHandData(const GDirection& direction) {
    handDir = direction;
}

// The first slot containing the point settles the result. An empty one is returned; an occupied
// one returns null and hands its die back through existing. A point outside all slots leaves both
// null, which is how a caller tells a miss from a blocked cell.
SlotItem* BaseGameController::CheckDiceOnByPosition(glm::vec3 point, DiceItem*& existing) const {
    existing = nullptr;
    if (!mGraphic) return nullptr;
    for (int row = 0; row < mGraphic->RowCount(); ++row) {
        for (int col = 0; col < mGraphic->ColCount(); ++col) {
            SlotItem* slot = mGraphic->GetSlotItem(row, col);
            if (!slot || !slot->IsVecInArea(point)) continue;
            if (slot->number == 0) return slot;
            existing = mGraphic->GetDiceItem(row, col);
            return nullptr;
        }
    }
    return nullptr;
}

// Finds the empty slot under a die and passes over occupied ones. The two overloads below do the
// reverse and return the die of an occupied slot; in all three slot->number decides what counts as
// occupied.
SlotItem* BaseGameController::CheckDiceOn(const DiceItem* dice) const {
    if (!mGraphic || !dice) return nullptr;
    for (int row = 0; row < mGraphic->RowCount(); ++row) {
        for (int col = 0; col < mGraphic->ColCount(); ++col) {
            SlotItem* slot = mGraphic->GetSlotItem(row, col);
            if (slot && slot->number == 0 && slot->IsDiceInArea(dice)) return slot;
        }
    }
    return nullptr;
}

DiceItem* BaseGameController::CheckDiceOn(const engine::Transform* node) const {
    if (!mGraphic || !node) return nullptr;
    for (int row = 0; row < mGraphic->RowCount(); ++row) {
        for (int col = 0; col < mGraphic->ColCount(); ++col) {
            SlotItem* slot = mGraphic->GetSlotItem(row, col);
            if (slot && slot->number > 0 && slot->IsTransfromInArea(node))
                return mGraphic->GetDiceItem(row, col);
        }
    }
    return nullptr;
}

DiceItem* BaseGameController::CheckDiceOn(glm::vec3 point) const {
    if (!mGraphic) return nullptr;
    for (int row = 0; row < mGraphic->RowCount(); ++row) {
        for (int col = 0; col < mGraphic->ColCount(); ++col) {
            SlotItem* slot = mGraphic->GetSlotItem(row, col);
            if (slot && slot->number > 0 && slot->IsVecInArea(point)) return mGraphic->GetDiceItem(row, col);
        }
    }
    return nullptr;
}

// The qualified call runs this class's version even in a derived class with its own
// PlayDiceFlyInEffect.
void BaseGameController::PlayNextDiceFlyInEffect(const std::vector<DiceItem*>& dices) {
    BaseGameController::PlayDiceFlyInEffect(dices);
}

// Merges the dice on mergeSlots into the center's die. Only unsealed dice travel to the center; a
// sealed one plays the change to its next weaker seal instead, from ice and chain to ice, or from
// either alone to none.
void BaseGameController::CombineDice(const std::vector<SlotItem*>& mergeSlots, SlotItem* centerSlot) {
    if (!mGraphic || !centerSlot) return;
    DiceItem* center = mGraphic->GetDiceItem(centerSlot->row, centerSlot->col);
    if (!center) {
        QLog::Error("CombineDice: no die on the center slot");
        return;
    }
    // Taken once, before the number changes, so all effects of this merge agree. A 5 becomes 6
    // below but still plays the ordinary merge; only a center that was already above 5 plays the
    // maximum one.
    const bool isMax = IsMaxNumber(center);
    for (SlotItem* slot : mergeSlots) {
        if (!slot) continue;
        DiceItem* dice = mGraphic->GetDiceItem(slot->row, slot->col);
        if (!dice) continue;
        switch (dice->sealType) {
            case SealType::None:
                dice->PlayMergeToSlot(centerSlot, isMax);
                break;
            case SealType::IceSeal:
                dice->PlaySealIceToNone();
                break;
            case SealType::ChainSeal:
                dice->PlaySealChainToNone();
                break;
            case SealType::IceAndChainSeal:
                dice->PlaySealAllToIce();
                break;
        }
    }
    // A center at the maximum does not count up, nor does one held by a chain. An iced 3 becomes
    // 4, while a chained 3 stays 3. The seal is read after the loop above, so a change made there
    // counts.
    if (!isMax && (center->sealType == SealType::None || center->sealType == SealType::IceSeal)) {
        center->number += 1;
    }
    center->PlayMergeSelf(isMax);
    // There are four merge sounds, so the line count is held between 1 and 4: 0 plays
    // "dice_merge1" and 6 plays "dice_merge4".
    AudioManager::Instance().PlaySound("dice_merge" + std::to_string(std::clamp(lines, 1, 4)));
    AchievementSystemManager::Instance().RecordAchievement(AchievementType::MergeNum, 1);
    // A merge at the maximum counts for both achievements, as the general one has already been
    // recorded.
    if (isMax) AchievementSystemManager::Instance().RecordAchievement(AchievementType::Merge6, 1);
}

// Brings the highlights in line with the given slots in one pass: listed slots light up and the
// others go out. An empty list therefore turns the whole board's highlight off.
void BaseGameController::PlayWillOnEffect(const std::vector<SlotItem*>& slots) {
    if (!mGraphic) return;
    for (int row = 0; row < mGraphic->RowCount(); ++row) {
        for (int col = 0; col < mGraphic->ColCount(); ++col) {
            SlotItem* slot = mGraphic->GetSlotItem(row, col);
            if (!slot) continue;
            if (std::find(slots.begin(), slots.end(), slot) != slots.end()) {
                slot->PlayDiceWillOnEffect();
            } else {
                slot->StopDiceWilOnEffect();
            }
        }
    }
}

// At most one die is lit; passing null matches none and so turns all of them off.
void BaseGameController::PlayHammerWillOnEffect(DiceItem* dice) {
    if (!mGraphic) return;
    for (DiceItem* d : mGraphic->UsedDices()) {
        if (d == dice) {
            d->PlayHammerWillOnEffect();
        } else {
            d->StopHammerWillOnEffect();
        }
    }
}

void BaseGameController::StopHammerWillOnEffect() {
    if (!mGraphic) return;
    for (DiceItem* d : mGraphic->UsedDices()) d->StopHammerWillOnEffect();
}

void BaseGameController::PlayMagnetWillOnEffect(const std::vector<DiceItem*>& dices, DiceItem* target) {
    if (!mGraphic) return;
    for (DiceItem* d : mGraphic->UsedDices()) {
        // Only dice that left the selection are stopped; those still in it go straight to the play
        // call below, with the target marked by true.
        if (std::find(dices.begin(), dices.end(), d) == dices.end()) d->StopMagnetWillOnEffect();
    }
    for (DiceItem* d : dices) {
        if (d) d->PlayMagnetWillOnEffect(d == target);
    }
}

void BaseGameController::StopMagnetWillOnEffect() {
    if (!mGraphic) return;
    for (DiceItem* d : mGraphic->UsedDices()) d->StopMagnetWillOnEffect();
}

// Applies one hammer blow and returns true only if it changed something, so a caller can tell a
// spent blow from a refused one. Ice takes the first blow and leaves the die in place; a second
// one removes it. A die with a chain, alone or over ice, is refused.
bool BaseGameController::HandleBreakDice(DiceItem* dice) {
    if (!dice || !mGraphic) return false;
    if (!IsAcceptingBoardActions()) {
        QLog::Warning("HandleBreakDice: the board is busy; the hammer does nothing");
        return false;
    }
    // The die must still be the one the grid holds at its row and column; one already taken off
    // the board is refused.
    if (mGraphic->GetDiceItem(dice->row, dice->col) != dice) return false;
    if (dice->sealType == SealType::IceSeal) {
        dice->sealType = SealType::None;
        dice->SetValue(dice->number, SealType::None, SealType::IceSeal, 0.65f);
    } else if (dice->sealType == SealType::None) {
        dice->PlayBreakEffect();
        mGraphic->RemoveDiceItem(dice);
    } else {
        return false;
    }
    // Recorded after the change, so the step holds the new board; refusals return earlier and
    // leave no step behind.
    if (mRecorder) mRecorder->RecordDatas();
    return true;
}

// Builds a match set by hand, centered on dice, and lets the Combine state carry out the merge.
// True means that the merge was handed over, not that it has finished.
bool BaseGameController::HandleMagnetDice(const std::vector<DiceItem*>& targets, DiceItem* dice) {
    if (!dice || !mGraphic || !matchLogic || !mFsmController) return false;
    if (!IsAcceptingBoardActions()) {
        QLog::Warning("HandleMagnetDice: the board is busy; the magnet does nothing");
        return false;
    }
    // A set left from an earlier match goes first, so that only the magnet's dice are merged.
    matchLogic->Clear();
    AudioManager::Instance().PlaySound(AudioConst::MAGNET);
    auto set = std::make_unique<MatchSet>(dice->number, dice->row, dice->col);
    for (DiceItem* target : targets) {
        if (!target) continue;
        if (SlotItem* slot = mGraphic->GetSlotItem(target->row, target->col)) set->AddTileData(slot);
    }
    // Ownership of the set moves to matchLogic here, before the switch, so the set is in place
    // when the Combine state takes over.
    matchLogic->SetCurrentMatchSet(std::move(set));
    mFsmController->SwitchState(EMachineState::Combine, true);
    return true;
}

// Leaves only the given dice unmasked: the other dice and all slots are covered. HideDiceMask
// takes every mask off again.
void BaseGameController::ShowDiceMask(const std::vector<DiceItem*>& dices) {
    if (!mGraphic) return;
    for (DiceItem* d : mGraphic->UsedDices()) {
        d->SetMask(std::find(dices.begin(), dices.end(), d) == dices.end());
    }
    for (int row = 0; row < mGraphic->RowCount(); ++row) {
        for (int col = 0; col < mGraphic->ColCount(); ++col) {
            if (SlotItem* slot = mGraphic->GetSlotItem(row, col)) slot->SetMask(true);
        }
    }
}

void BaseGameController::HideDiceMask() {
    if (!mGraphic) return;
    for (DiceItem* d : mGraphic->UsedDices()) d->SetMask(false);
    for (int row = 0; row < mGraphic->RowCount(); ++row) {
        for (int col = 0; col < mGraphic->ColCount(); ++col) {
            if (SlotItem* slot = mGraphic->GetSlotItem(row, col)) slot->SetMask(false);
        }
    }
}

void BaseGameController::OnUndoFinish() {
    if (mFsmController) mFsmController->SwitchState(EMachineState::Prepare, true);
}

void BaseGameController::SwitchResetState() {
    if (mFsmController) mFsmController->SwitchState(EMachineState::Reset);
}

// Gives 0 for an empty or absent board and never more than MAX_DICE_POINTS, however high a die
// counts. The random draws take their upper limit from it.
int BaseGameController::GetMaxNumber() const {
    if (!mGraphic) return 0;
    int best = 0;
    for (const DiceItem* d : mGraphic->UsedDices()) best = std::max(best, d->number);
    return std::min(best, MachineDefine::MAX_DICE_POINTS);
}

// Picks among the dice that are neither frozen nor above MAX_DICE_POINTS, each equally likely, and
// returns null when there are none. Collecting them first avoids redrawing on a board full of
// unsuitable dice.
DiceItem* BaseGameController::GetRandomDiamondDiceItem() const {
    if (!mGraphic) return nullptr;
    std::vector<DiceItem*> candidates;
    for (DiceItem* d : mGraphic->UsedDices()) {
        if (!d->isFrozen && d->number <= MachineDefine::MAX_DICE_POINTS) candidates.push_back(d);
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(
        SharedRandom::Get().Range(0, static_cast<int>(candidates.size())))];
}

void BaseGameController::AddScore(int score, bool isGemScore) {
    AchievementManager::Instance().AddScore(score, isGemScore);
}

// The score lives in AchievementManager alone; this class keeps no copy, so a read after ResetGame
// sees the reset value.
int BaseGameController::CurrentScore() const {
    return AchievementManager::Instance().currentScore;
}

int BaseGameController::GenerateRewardValue() const {
    return AchievementManager::Instance().GenerateRewardValue();
}

void BaseGameController::RecordOneRoundMerge(int count) {
    ChallengeManager::Instance().RecordOneRoundMerge(count);
}

int BaseGameController::GetOneRoundMergeRecord() const {
    return ChallengeManager::Instance().GetOneRoundMergeRecord();
}

// Returns copies, so the result stays valid after dice move or leave the board, but it does not
// follow later changes.
std::vector<DiceData> BaseGameController::UsedDices() const {
    std::vector<DiceData> out;
    if (!mGraphic) return out;
    for (const DiceItem* d : mGraphic->UsedDices()) out.push_back(ToDiceData(*d));
    return out;
}

// An empty cell and an absent board both give nullopt; HasSlot tells whether a cell exists there
// at all.
std::optional<DiceData> BaseGameController::DiceAt(int row, int col) const {
    const DiceItem* d = mGraphic ? mGraphic->GetDiceItem(row, col) : nullptr;
    if (!d) return std::nullopt;
    return ToDiceData(*d);
}

bool BaseGameController::HasSlot(int row, int col) const {
    return mGraphic && mGraphic->GetSlotItem(row, col) != nullptr;
}

void BaseGameController::ClearAll() {
    if (mGraphic) mGraphic->ClearAll();
}

int BaseGameController::CrowdedShapeId() const {
    return 0;
}

}  // namespace quell
