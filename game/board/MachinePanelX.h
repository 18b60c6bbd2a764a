#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/pool/ObjectPool.h"
#include "data/types/GameType.h"
#include "data/types/SealType.h"
#include "engine/object/Ref.h"
#include "game/board/DiceItem.h"
#include "game/board/IDiceHost.h"
#include "game/board/MachinePanelViewNew.h"
#include "game/board/SlotItem.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace quell {

class BaseGameController;
class ComboItem;
class EffectComponent;
class GameControllerNormal;
class HandItem;
class MachineGuideMask;
class MachineGuideMaskHoles;
class MachineSkin;
class PropDiamondItem;
class PropItem;
class SlotItem;
class SlotPanel;
class UIMono;

// The board page of every round ("MachinePanelX"): the board layout and its slots, the pool of
// dice, the hand and the next-dice preview, the score label and bars, the mode's header, the combo
// labels, the guide mask and the score effects. The round's controller opens and drives it.
// Main thread only.
class MachinePanelX : public UIPageRelateView<MachinePanelViewNew>, public IDiceHost {
public:
    static constexpr const char* ON_MACHINE_SKIN_CHANGED = "ON_MACHINE_SKIN_CHANGED";
    static constexpr const char* kDefaultSlotPath = "UI/SlotPanel/SlotPanel_MainGameX";

    MachinePanelX();
    ~MachinePanelX() override;

    // The dice template of the loaded board layout.
    engine::Ref<UIMono> diceTemplate;
    // Owns every die of the page.
    std::unique_ptr<ObjectPool<DiceItem>> dicePool;
    // Combo levels 1, 2, 3... in the order they stand under "ComboRoot".
    std::vector<engine::Ref<ComboItem>> comboItems;
    engine::Ref<engine::RectTransform> SlotLayer;
    // The slot items of the current board; they belong to the page's item tree.
    std::vector<SlotItem*> oldSlots;
    engine::Ref<SlotPanel> slotPanel;
    std::vector<engine::Ref<MachineSkin>> machineSkins;
    glm::vec3 rewardBoxPosition{0.0f};
    std::optional<std::vector<DiceItem*>> preNextSlotItems;
    std::vector<engine::Ref<EffectComponent>> mergeEffects;
    std::vector<engine::Ref<EffectComponent>> tailEffects;

    // The controller of the running round, or null.
    static BaseGameController* controller();
    // The same when it is a main-game controller.
    static GameControllerNormal* gameControllerNormal();

    // Page set-up.
    void OnInit() override;
    void OnDestroyed() override;
    // Rebuilds board, pool, effects, combos and skins for a new round.
    void Init();
    // Builds the board from the controller's layout template.
    void InitSlot();

    // Dice.
    DiceItem* GetDice();
    DiceItem* CreateInDice(int number, SealType seal);
    DiceItem* CreateInDice(int number, bool isFrozen, SealType seal);
    void RemoveDice(DiceItem* diceItem) override;

    // Hand and preview.
    quell::HandItem* HandItem() const;
    engine::RectTransform* AnimLayer() const;
    void BindHandDices(const std::vector<DiceItem*>& dices);
    void ResetHand();
    void DeleteHandDices();
    int GetHandDicesCount() const;
    int GetHandDicesNumber() const;
    std::vector<int> GetHandDicesNumbers() const;
    void BindNextHandDices(const std::vector<DiceItem*>& dices);
    void DeleteNextHandDices();
    void ClickNextDices();

    // Score and bars.
    void SetCurrentScore(int score);
    void RefreshScoreSlider();
    void SetNextScore(int score);
    void SetTargetSliderValue(int val, GameType gameType);
    void SetTargetSliderMaxValue(int maxVal, GameType gameType);
    void SetRewardSliderValue(int val);
    void SetRewardSliderMaxValue(int maxVal);

    // Mode header.
    void RefreshWithGameType(GameType gameType);
    void SetCollectTargetValue(int targetNum);
    void SetCollectSaveValue(int targetNum);
    void ShowLimitTime(float limitSeconds);

    // Buttons and tips.
    void ClickSettingButton();
    void ShowBoxTip();
    void HideBoxTip();
    void OpenRayMask();
    void CloseRayMask();
    void PropErrorHandle(PropItem* prop);

    // Diamond and reward box. ShowGem gives the die the diamond goes to, or null.
    PropDiamondItem* DiamondItem() const;
    DiceItem* ShowGem();
    void RefreshAchievement();
    void ClearAchievement();
    void PlayRewardBoxFly(std::function<void()> callback);
    glm::vec3 GetRewardBoxPosition() const { return rewardBoxPosition; }

    // Combos; level counts from 1.
    ComboItem* GetCombo(int level) const;
    void GetComboLimit(std::array<glm::vec3, 4>& corners) const;
    ComboItem* GetGemCombo() const;
    ComboItem* GetFullCombo() const;

    // Guide.
    quell::MachineGuideMask* GetGuideMask() const;
    MachineGuideMaskHoles* GetGuideHoles() const;
    void AdjustUIWithGuide();
    void ResumeUIWithGuide();

    // Skins.
    void ChangeMachineSkin(int id);
    void ChangeDiceSkin(int skinId);

    // Effects (MachinePanelEffects.cpp).
    void InitEffects();
    EffectComponent* GetMergeEffect() const;
    EffectComponent* GetTailEffect() const;
    void PlayPuffEffect(DiceItem* diceItem) override;
    void PlayTailEffect(SlotItem* targetItem);
    void PlayGemShakeEffect(SlotItem* targetItem);
    void PlayGemScoreEffect(SlotItem* targetItem);
    void PlayFullShakeEffect(SlotItem* targetItem);
    void PlayFullScoreEffect(SlotItem* targetItem);
    void PlayEmojiShake(SlotItem* targetItem);
    void PlayEmojiFly(SlotItem* targetItem);
    void PlayGemGlow();

    // IDiceHost.
    GameGraphic* DiceGraphic() override;

    // The arc height and time of a flight over the distance d.
    static float FlightHeight(float distance) { return 0.3f * distance + 0.8f; }
    static float TailFlightTime(float distance) { return 0.08f * distance + 0.25f; }
    // "mm : ss" of the whole seconds, hours dropped.
    static std::string FormatLimitTime(float limitSeconds);

private:
    void CollectCombos();
    void CollectSkins();
    void ClearBoard();
    void BuildCellNodes();
    std::unique_ptr<DiceItem> MakeDice();
    void PlayShakeOf(engine::Image* picture, SlotItem* targetItem);
    // The gem (true) or full-board (false) flight of a bonus to the score.
    void PlayScoreFlight(SlotItem* targetItem, bool gem);
    void PlayLight(engine::Image* light, float degrees, float turnTime);
    // Destroys the previous round's dice nodes; their items stay one round more (see retiredDicePool_).
    void DropDice();

    bool listening_ = false;
    std::vector<engine::Ref<engine::GameObject>> diceObjects_;
    std::unique_ptr<ObjectPool<DiceItem>> retiredDicePool_;
    std::vector<std::unique_ptr<SlotItem>> retiredSlots_;
    std::uint32_t boxTipTimer_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace quell
