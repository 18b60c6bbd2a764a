#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "data/records/GameRecorder.h"
#include "data/records/IRoundBoard.h"
#include "data/types/GameType.h"
#include "data/types/SealType.h"
#include "engine/object/Ref.h"
#include "game/machine/MachineParam.h"
#include "game/rules/ICombineOwner.h"
#include "game/startup/GDirection.h"

namespace engine {
class Transform;
}  // namespace engine

namespace quell {

class CombineLogic;
class DiceItem;
class GameGraphic;
class MachineFsmController;
class MachinePanelX;
class PropItem;
class SlotItem;

// The round controller every game mode derives from. It owns the round's board grid, state
// machine, merge logic and recorder, answers where a dragged piece lands, carries out one merge
// step, applies the boosters to the board and draws the dice of new pieces. PlayLogic makes one
// per round start and ticks it every frame. Main thread only.
class BaseGameController : public IRoundBoard, public ICombineOwner {
public:
    BaseGameController();
    ~BaseGameController() override;
    BaseGameController(const BaseGameController&) = delete;
    BaseGameController& operator=(const BaseGameController&) = delete;

    std::unique_ptr<GameGraphic> mGraphic;
    // The board page belongs to the page manager.
    engine::Ref<MachinePanelX> mPanel;
    std::unique_ptr<MachineFsmController> mFsmController;
    std::unique_ptr<CombineLogic> matchLogic;
    std::unique_ptr<GameRecorder> mRecorder;
    // Merge rounds of the running placement; picks the merge sound.
    int lines = 0;
    // Single-die pieces in a row from the generator.
    int singleDiceCounter = 0;
    // Written by the hand after each turn of a pair; nothing in the round reads it.
    GDirection handDir;
    // The score and gem flights of the board page.
    MachineParam animParams;

    GameRecorder* Recorder() const { return mRecorder.get(); }
    MachinePanelX* Panel() const { return mPanel.get(); }
    MachineFsmController* FsmController() const { return mFsmController.get(); }
    GameGraphic* Graphic() const override { return mGraphic.get(); }
    CombineLogic* MatchLogic() const { return matchLogic.get(); }
    // Set by PlayLogic before OnGameInit.
    GameType gameType() const override { return gameType_; }
    void SetGameType(GameType type) { gameType_ = type; }

    // Expires with the controller: delayed calls of the round check it before they touch it, as a
    // later round start drops the controller with its timers still pending.
    std::weak_ptr<void> AliveToken() const { return alive_; }

    // A drop or a booster acts only while the board waits in Ready with no switch requested.
    bool IsAcceptingBoardActions() const;

    virtual bool InGuide() const { return false; }
    virtual std::string GetSlotPath() const { return {}; }
    virtual void OnGameInit();
    virtual void OnGameStart(bool isSwitched);
    virtual void OnGameFinish() {}
    virtual void OnGameResume() {}
    virtual void OnGameDestroy() {}
    virtual void OnUpdate(float dt);
    int GetHandDicesCount() const override { return 0; }
    std::vector<int> GetHandDicesNumbers() const override { return {}; }
    virtual void RevivalGame();
    virtual void GrayGame();
    virtual void ResetGame();
    // Whether the dragged piece lies over free slots; existing gets the dice lying under it.
    virtual bool CheckDiceOn(const std::vector<DiceItem*>& dices, std::vector<SlotItem*>& slots,
                             std::vector<DiceItem*>& existing, bool shouldFireScale);
    virtual DiceItem* CreateInDice(int number) {
        (void)number;
        return nullptr;
    }
    virtual DiceItem* CreateInDice(int number, bool isFrozen, SealType seal) {
        (void)number;
        (void)isFrozen;
        (void)seal;
        return nullptr;
    }
    void DeleteHandDices() override {}
    void DeleteNextHandDices() override {}
    virtual void RefreshHandDices() {}
    virtual void PlayDiceFlyInEffect(const std::vector<DiceItem*>& dices);
    virtual void PlayFullShakeEffect(SlotItem* slot) { (void)slot; }
    virtual void PlayFullScoreEffect(SlotItem* slot, int score) {
        (void)slot;
        (void)score;
    }
    virtual void PlayGemScoreEffect(SlotItem* slot, int score) {
        (void)slot;
        (void)score;
    }
    virtual void PlayGemShakeEffect(SlotItem* slot) { (void)slot; }
    virtual void PlayScoreEffect() {}
    virtual void PlayScoreEffect(SlotItem* slot, int level, int score) {
        (void)slot;
        (void)level;
        (void)score;
    }
    virtual void PlayRewardSliderEffect(int score) { (void)score; }
    virtual void PlayEmojiShake(SlotItem* slot) { (void)slot; }
    virtual void PlayEmojiFly(SlotItem* slot) { (void)slot; }
    virtual void BindHandDices(const std::vector<DiceItem*>& dices) { (void)dices; }
    virtual void BindNextHandDices(const std::vector<DiceItem*>& dices) { (void)dices; }
    // At 6 or above a merge into the die removes it.
    virtual bool IsMaxNumber(const DiceItem* dice) const;
    virtual std::vector<int> GetRandomHandDices();
    virtual int GetRandomNumber();
    virtual bool ResetToRecord(int layer);
    virtual void PropErrorHandle(PropItem* prop) { (void)prop; }
    virtual void RemoveToLobby() {}
    // Set when the player leaves this round for the lobby; its pending page openings then do
    // nothing.
    bool leftToLobby = false;
    virtual int GetShapeType() const { return -1; }

    void RecordItemUsed(int propType, int useCount);
    void RecordComboCount(int comboCount) override;
    void SetHandData(const GDirection& direction);
    // The first slot, row by row, whose area holds the point: an empty slot is returned, an
    // occupied one gives null and reports its die in existing.
    SlotItem* CheckDiceOnByPosition(glm::vec3 point, DiceItem*& existing) const;
    SlotItem* CheckDiceOn(const DiceItem* dice) const;
    DiceItem* CheckDiceOn(const engine::Transform* node) const;
    DiceItem* CheckDiceOn(glm::vec3 point) const;
    void PlayNextDiceFlyInEffect(const std::vector<DiceItem*>& dices);
    // One merge step of the merge job: the merge slots go into the center slot.
    void CombineDice(const std::vector<SlotItem*>& mergeSlots, SlotItem* centerSlot);
    void PlayWillOnEffect(const std::vector<SlotItem*>& slots);
    void PlayHammerWillOnEffect(DiceItem* dice);
    void StopHammerWillOnEffect();
    void PlayMagnetWillOnEffect(const std::vector<DiceItem*>& dices, DiceItem* target);
    void StopMagnetWillOnEffect();
    // The hammer on a die: an ice seal breaks, an unsealed die goes. False when nothing happened
    // (a busy board, a chained die), so no hammer is spent.
    bool HandleBreakDice(DiceItem* dice);
    // The magnet on an isolated pair: the partner merges into `dice`. False when refused.
    bool HandleMagnetDice(const std::vector<DiceItem*>& targets, DiceItem* dice);
    // 1.5 s after every hammer drop, hit or miss, on the controller running by then. The chain
    // mode settles its board here.
    virtual void OnHammerDropSettled() {}
    void ShowDiceMask(const std::vector<DiceItem*>& dices);
    void HideDiceMask();
    void OnUndoFinish();
    void SwitchResetState();
    std::vector<int> GetRandomNumbers();
    // The highest die on the board, capped at 6; 0 on an empty board.
    int GetMaxNumber() const;
    DiceItem* GetRandomDiamondDiceItem() const;

    // The round's score and records, for the merge jobs.
    void AddScore(int score, bool isGemScore);
    int CurrentScore() const;
    int GenerateRewardValue() const;
    void RecordOneRoundMerge(int count);
    int GetOneRoundMergeRecord() const;

    // The round records' view of the board.
    std::vector<DiceData> UsedDices() const override;
    std::optional<DiceData> DiceAt(int row, int col) const override;
    bool HasSlot(int row, int col) const override;
    void ClearAll() override;
    int CrowdedShapeId() const override;

protected:
    // Fresh merge logic for a restarted or revived board; the old one is cleared first.
    void RenewMatchLogic();
    // The mode's ResetGame at a round start, which keeps the saved round: the init state that
    // follows reads it to resume the round.
    void ResetGameKeepingRecord();

private:
    GameType gameType_ = GameType::None;
    bool keepRoundRecord_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace quell
