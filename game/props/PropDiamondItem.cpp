/*
 * Keeps the diamond gauge in step with the score and flies a diamond onto a die. DiamondAchieved
 * picks the die and waits, DiamondFly animates the arc, and Land checks the die again before
 * freezing it. The board stays in play throughout, so each delayed step looks its objects up again
 * and gives up quietly if they are gone. Timers and tween callbacks that use this component first
 * test a weak pointer to alive_, which expires when the component is destroyed.
 */
#include "game/props/PropDiamondItem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/async/AsyncProcessorManager.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "data/records/GameRecorder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/board/DiceItem.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/BaseGameController.h"
#include "game/rules/EffectComponent.h"
#include "game/rules/GameGraphic.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementManager.h"
#include "services/analytics/DotManager.h"
#include "ui/utils/UIUtils.h"

namespace quell {

namespace {

BaseGameController* Controller() {
    return PlayLogic::Instance().Controller();
}

// Switches the effect's node on before playing, since it may have been left inactive. Null is
// accepted, so callers pass their references unchecked.
void Play(EffectComponent* effect) {
    if (!effect) return;
    effect->gameObject().SetActive(true);
    effect->Play();
}

}  // namespace

void PropDiamondItem::Awake() {
    EventManager::AddEventListener(AchievementManager::ON_ACHIEVEMENT_CHANGED, this,
                                   &PropDiamondItem::RefreshAchievement);
    listening_ = true;
    if (engine::CanvasGroup* flying = diamond.get()) flying->gameObject().SetActive(false);
    RefreshAchievement();
}

// The flag keeps this from removing a listener that Awake never added.
void PropDiamondItem::OnDestroy() {
    if (listening_)
        EventManager::RemoveEventListener(AchievementManager::ON_ACHIEVEMENT_CHANGED, this,
                                          &PropDiamondItem::RefreshAchievement);
    listening_ = false;
}

void PropDiamondItem::RefreshAchievement() {
    engine::Image* fill = slider.get();
    if (!fill) return;
    const BaseGameController* ctrl = Controller();
    const GameType type = ctrl ? ctrl->gameType() : GameType::None;
    // These two modes have no gems, so the gauge is held at empty whatever the score.
    if (type == GameType::Mini_Collect || type == GameType::Mini_Chain) {
        ClearAchievement();
        return;
    }
    const AchievementManager& scores = AchievementManager::Instance();
    const float interval = static_cast<float>(AchievementManager::kGemInterval);
    // The gauge shows how much of the current interval is done. With an interval of 500,
    // nearlyMaxCount 1000 and currentScore 800, 200 points remain and the fill is 1 - 200/500 =
    // 0.6. The clamp covers scores past the target or more than one interval away.
    const float target = std::clamp(
        1.0f - static_cast<float>(scores.nearlyMaxCount - scores.currentScore) / interval, 0.0f, 1.0f);
    // A gain glides up over 0.3 seconds, while an equal or lower target is set at once, so the bar
    // never runs backwards on screen. The old tween is killed in both cases, or it would go on
    // writing its own value.
    if (fill->fillAmount() < target) {
        engine::tweens::Kill(fill);
        engine::tweens::Fill(*fill, target, 0.3f);
    } else {
        engine::tweens::Kill(fill);
        fill->SetFillAmount(target);
    }
}

void PropDiamondItem::ClearAchievement() {
    if (engine::Image* fill = slider.get()) {
        engine::tweens::Kill(fill);
        fill->SetFillAmount(0.0f);
    }
}

// The returned die is only the chosen target. It is not frozen until Land accepts it, so a caller
// must not treat it as carrying the diamond yet.
DiceItem* PropDiamondItem::DiamondAchieved() {
    BaseGameController* ctrl = Controller();
    DiceItem* dice = ctrl ? ctrl->GetRandomDiamondDiceItem() : nullptr;
    if (!dice) return nullptr;
    if (MachinePanelX* panel = ctrl->Panel()) panel->PlayGemGlow();
    std::weak_ptr<int> alive = alive_;
    // The die may go away during the delay, so the timer keeps a Ref and DiamondFly tests the
    // result for null.
    engine::Ref<DiceItem> target(dice);
    AsyncProcessorManager::AddTimeProcessor(kFlyDelay, [this, alive, target] {
        if (!alive.expired()) DiamondFly(target.get());
    });
    return dice;
}

void PropDiamondItem::DiamondFly(DiceItem* dice) {
    engine::CanvasGroup* flying = diamond.get();
    if (!flying || !dice || !dice->transform()) return;
    engine::Transform& t = flying->gameObject().transform();
    // A previous flight may still be running: its movement and scaling are tied to the transform,
    // its fade to the canvas group, so both are stopped before the diamond is reset.
    engine::tweens::Kill(&t);
    engine::tweens::Kill(flying);
    flying->gameObject().SetActive(true);
    flying->SetAlpha(1.0f);
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalScale(glm::vec3(1.0f));

    // Read after the local position has been zeroed, so the arc starts from the rest spot and not
    // from where the last flight ended.
    const glm::vec3 start = t.position();
    const glm::vec3 end = dice->transform()->position();
    const float d = glm::distance(start, end);
    // At a distance of 10 the arc height is 10 * 0.3 + 0.8 = 3.8 and the time 10 * 0.045 + 0.1 =
    // 0.55 seconds. The tail then stops at 0.55, the diamond starts to shrink at 0.65 and it lands
    // at 0.70.
    const float h = FlightHeight(d);
    const float time = FlightTime(d);
    // Where and what the die was when the diamond set off: the flight lands only on that die.
    const int row = dice->row;
    const int col = dice->col;
    const int number = dice->number;

    engine::tweens::Scale(t, glm::vec3(1.7f, 1.7f, 1.0f), 0.35f);
    std::weak_ptr<int> alive = alive_;
    AsyncProcessorManager::AddTimeProcessor(time, [this, alive] {
        if (!alive.expired())
            if (EffectComponent* tail = tailEffect.get()) tail->StopParticle();
    });
    engine::Ref<engine::Transform> tref(&t);
    AsyncProcessorManager::AddTimeProcessor(time + 0.1f, [tref] {
        if (engine::Transform* x = tref.get()) engine::tweens::Scale(*x, glm::vec3(1.3f, 1.3f, 1.0f), 0.1f);
    });
    AudioManager::Instance().PlaySound(AudioConst::DICE_DIAMOND_ON1);
    Play(tailEffect.get());

    engine::EaseFunction ease = [](float x) { return x; };
    if (BaseGameController* ctrl = Controller()) {
        // The curve is copied into the easing function, so the flight does not depend on the
        // controller staying alive. Without keys the linear easing above remains.
        engine::AnimationCurve curve = ctrl->animParams.GemFlyParam.AnimationCurve;
        if (!curve.keys().empty()) ease = [curve](float x) { return curve.Evaluate(x); };
    }
    engine::Ref<DiceItem> target(dice);
    engine::tweens::Progress(
        time + 0.15f,
        [tref, start, end, h](float p) {
            if (engine::Transform* x = tref.get()) x->SetPosition(UIUtils::ParabolaY(start, end, h, p));
        },
        &t)
        .SetEase(ease)
        .OnComplete([this, alive, target, row, col, number] {
            if (!alive.expired()) Land(target.get(), row, col, number);
        });

    DotManager::Dot("firstuseruby");
    RefreshAchievement();
}

// Fades the diamond out in every case, then freezes the die only if it is still the one the flight
// set off for.
void PropDiamondItem::Land(DiceItem* dice, int row, int col, int number) {
    engine::CanvasGroup* flying = diamond.get();
    if (!flying) return;
    engine::tweens::Fade(*flying, 0.0f, 0.15f);
    engine::Ref<engine::CanvasGroup> ref(flying);
    auto hideLater = [ref](float after) {
        AsyncProcessorManager::AddTimeProcessor(after, [ref] {
            if (engine::CanvasGroup* g = ref.get()) g->gameObject().SetActive(false);
        });
    };
    // The next piece may be dropped while the diamond flies: a die merged or replaced meanwhile
    // gets no diamond, and the diamond just fades.
    BaseGameController* ctrl = Controller();
    GameGraphic* graphic = ctrl ? ctrl->Graphic() : nullptr;
    // The same pointer is not proof enough: the die may have moved, changed its number or been
    // frozen during the flight, so the cell, number and state are compared too.
    const bool stillThere = dice && graphic && graphic->GetDiceItem(row, col) == dice && dice->row == row &&
                            dice->col == col && dice->number == number && !dice->isFrozen;
    if (!stillThere) {
        // Matches the length of the fade, so the node goes inactive once it is invisible.
        hideLater(0.15f);
        return;
    }
    // Frozen before RecordValues, so the record is taken with the diamond already on the die.
    dice->SetFrozen(true);
    if (GameRecorder* recorder = ctrl->Recorder()) recorder->RecordValues();
    if (EffectComponent* on = onEffect.get())
        if (dice->transform()) on->transform().SetPosition(dice->transform()->position());
    Play(onEffect.get());
    AudioManager::Instance().PlaySound(AudioConst::DICE_DIAMOND_ON2);
    std::weak_ptr<int> alive = alive_;
    AsyncProcessorManager::AddTimeProcessor(1.5f, [this, alive, ref] {
        if (alive.expired()) return;
        if (EffectComponent* on = onEffect.get()) on->StopParticle();
        if (engine::CanvasGroup* g = ref.get()) g->gameObject().SetActive(false);
    });
}

}  // namespace quell
