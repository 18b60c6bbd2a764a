#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/controllers/BaseGameController.h"
#include "game/controllers/EGuideType.h"

namespace quell {

struct MatchResult;
struct GuideData;

// The controller of the main game and the base of every challenge controller: builds the board
// grid, the main-game state machine and the board page, carries out a placement, refills the
// hand, lays out the start boards and runs the first-play guide.
class GameControllerNormal : public BaseGameController {
public:
    // Row by row; a value > 0 is a die, 0 an empty cell, a negative value a random die.
    using IntGrid = std::vector<std::vector<int>>;
    using SealGrid = std::vector<std::vector<SealType>>;

    static constexpr const char* kPreArrayKey = "preArrayRandomness";
    static constexpr int kGuideStepCount = 4;

    GameControllerNormal();
    ~GameControllerNormal() override;

    // The start layouts of new main-game rounds, taken in list order.
    static const std::vector<IntGrid>& preArray2Ds();

    engine::Ref<MachinePanelX> machinePanel;
    bool inGuide = false;
    int currentGuideIndex = -1;
    std::vector<GuideData> guideDatas;

    MachinePanelX* MachinePanel() const { return machinePanel.get(); }

    bool InGuide() const override { return inGuide; }
    std::string GetSlotPath() const override;
    void OnGameInit() override;
    void OnGameStart(bool isSwitched) override;
    int GetHandDicesCount() const override;
    std::vector<int> GetHandDicesNumbers() const override;
    void ResetGame() override;
    bool CheckDiceOn(const std::vector<DiceItem*>& dices, std::vector<SlotItem*>& slots,
                     std::vector<DiceItem*>& existing, bool shouldFireScale) override;
    using BaseGameController::CheckDiceOn;
    DiceItem* CreateInDice(int number) override;
    DiceItem* CreateInDice(int number, bool isFrozen, SealType seal) override;
    void DeleteHandDices() override;
    void DeleteNextHandDices() override;
    void RefreshHandDices() override;
    void PlayDiceFlyInEffect(const std::vector<DiceItem*>& dices) override;
    void PlayFullShakeEffect(SlotItem* slot) override;
    void PlayFullScoreEffect(SlotItem* slot, int score) override;
    void PlayGemScoreEffect(SlotItem* slot, int score) override;
    void PlayGemShakeEffect(SlotItem* slot) override;
    void PlayScoreEffect() override;
    void PlayScoreEffect(SlotItem* slot, int level, int score) override;
    void PlayRewardSliderEffect(int score) override;
    void BindHandDices(const std::vector<DiceItem*>& dices) override;
    void BindNextHandDices(const std::vector<DiceItem*>& dices) override;

    void PlaceDices(const std::vector<DiceData>& dices) override;
    void SetCurrentScore(int score) override;

    virtual void InitFSM();
    virtual void InitPanel();

    void ResetPreArray();
    // The start layout the last new round used, counted from 1; 0 before the first.
    static int GetStartRandomness();
    void ResetByArray(const IntGrid& grid, const SealGrid* seals);
    // A placement by the player: the dice glide into their slots, the score is credited and the
    // merge check follows 0.2 s later. False when refused: nothing changed and the caller keeps
    // the dice.
    bool HandleDiceOn(const std::vector<SlotItem*>& slots, const std::vector<DiceItem*>& dices);
    // Lays the dice on their slots at once: no score, sound or merge check.
    void ImmeDiatelyDiceOn(const std::vector<SlotItem*>& slots, const std::vector<DiceItem*>& dices);
    // The proposal's values, or nothing when they do not fit the board.
    std::optional<std::vector<int>> TryRefreshHandDicesByMatchResult(const MatchResult& result) const;
    void OnDicesOnComplete();
    void StopWillOnEffect();
    void PlayDiceBrightEffect(const std::vector<DiceItem*>& dices);
    void StopDiceBrightEffect();
    void OpenRayMask();
    void CloseRayMask();
    void PlayRewardBoxFly(std::function<void()> callback);

    void StartGuide();
    void InitGuideDatas();
    void RunNextGuide();
    void CompleteGuide();
    const GuideData* GetCurrentGuideData() const;
    void InitPutDiceGuide(const GuideData& step);
    void InitRotateDiceGuide(const GuideData& step);
    void InitClickGuide(const GuideData& step);
    void TryNextGuide(EGuideType handled);
    // x = row, y = column, in piece order.
    bool CheckGuideDiceOn(const std::vector<glm::ivec2>& coords) const;
    bool CheckGuideDiceRotate(const GDirection& direction) const;
};

}  // namespace quell
