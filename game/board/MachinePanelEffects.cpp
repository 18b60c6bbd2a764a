// The board page's score and merge effects: puffs, score tails, gem, full-board and emoji flights.
#include <glm/geometric.hpp>

#include "core/async/AsyncProcessorManager.h"
#include "core/audio/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/board/MachinePanelX.h"
#include "game/board/ShowNode.h"
#include "game/board/SlotItem.h"
#include "game/controllers/BaseGameController.h"
#include "game/rules/EffectComponent.h"
#include "meta/achievements/AchievementManager.h"
#include "ui/text/UITextNumberAnimation.h"
#include "ui/utils/UIUtils.h"

namespace quell {

namespace {

// A missing part reads as the world origin, so callers can work out distances and arcs without a
// null check of their own.
glm::vec3 WorldPosition(const engine::Component* part) {
    return part ? part->gameObject().transform().position() : glm::vec3(0.0f);
}

// The fly curve of the round's animation parameters; straight without a round.
engine::EaseFunction FlyCurve() {
    BaseGameController* ctrl = MachinePanelX::controller();
    if (!ctrl) return [](float t) { return t; };
    // The curve is copied here and captured by value below, so a flight already under way keeps
    // its easing even when the round is replaced.
    engine::AnimationCurve curve = ctrl->animParams.ScoreFlyParam.AnimationCurve;
    // A curve without keys eases like a missing round: 0.25 in gives 0.25 out.
    if (curve.keys().empty()) return [](float t) { return t; };
    return [curve](float t) { return curve.Evaluate(t); };
}

void SetAlpha(engine::Graphic& graphic, float alpha) {
    engine::Color c = graphic.color();
    c.a = alpha;
    graphic.SetColor(c);
}

// Idle means that the effect's node is inactive. With three effects of which the first two are
// showing, the third is returned; with all three showing, the first is reused. Null entries are
// skipped, and the result is null only when the list holds no effect at all.
EffectComponent* FirstIdle(const std::vector<engine::Ref<EffectComponent>>& list) {
    EffectComponent* first = nullptr;
    for (const engine::Ref<EffectComponent>& ref : list) {
        EffectComponent* effect = ref.get();
        if (!effect) continue;
        if (!first) first = effect;
        if (!effect->gameObject().activeSelf()) return effect;
    }
    return first;
}

// Switches the part off `seconds` from now, if it is still there.
void HideLater(engine::Component* part, float seconds) {
    if (!part) return;
    engine::Ref<engine::Component> ref(part);
    AsyncProcessorManager::AddTimeProcessor(seconds, [ref] {
        // Hiding the node is also what makes an effect idle again for FirstIdle.
        if (engine::Component* p = ref.get()) ShowNode(p, false);
    });
}

// Touches the front animator alone; others in the list are left as they are. An empty list or a
// null entry is accepted.
void DisableFirstAnimator(EffectComponent& effect) {
    if (!effect.animators.empty())
        if (engine::Animator* animator = effect.animators.front().get()) animator->SetEnabled(false);
}

}  // namespace

// Clearing first lets Init run again for each round without listing an effect twice. Unbound
// effects are added too, since FirstIdle skips them. Hiding them all makes every one idle at the
// start.
void MachinePanelX::InitEffects() {
    mergeEffects.clear();
    tailEffects.clear();
    for (const engine::Ref<EffectComponent>* ref :
         {&view->SmokePuffs, &view->SmokePuffs1, &view->SmokePuffs2}) {
        mergeEffects.push_back(*ref);
        ShowNode(ref->get(), false);
    }
    for (const engine::Ref<EffectComponent>* ref : {&view->ScoreTail, &view->ScoreTail1, &view->ScoreTail2}) {
        tailEffects.push_back(*ref);
        ShowNode(ref->get(), false);
    }
}

// Null until InitEffects has run, or when no puff is bound. The puff returned may still be
// playing.
EffectComponent* MachinePanelX::GetMergeEffect() const {
    return FirstIdle(mergeEffects);
}

EffectComponent* MachinePanelX::GetTailEffect() const {
    return FirstIdle(tailEffects);
}

void MachinePanelX::PlayPuffEffect(DiceItem* diceItem) {
    EffectComponent* puff = GetMergeEffect();
    if (!puff || !diceItem || !diceItem->transform()) return;
    // FirstIdle may hand out a busy puff, so its old particles are stopped before it moves;
    // otherwise they would go on at the new place.
    puff->StopParticle();
    ShowNode(puff, true);
    puff->gameObject().transform().SetPosition(diceItem->transform()->position());
    puff->Play();
    HideLater(puff, 1.0f);
}

// Flies a tail from the slot to the score label along an arc. Position and scale are driven by
// separate tweens, and the particles and the node are ended by timers, so the durations below have
// to be changed together.
void MachinePanelX::PlayTailEffect(SlotItem* targetItem) {
    EffectComponent* tail = GetTailEffect();
    if (!tail || !targetItem || !targetItem->transform()) return;
    engine::Transform& t = tail->gameObject().transform();
    // A reused tail may still be in flight; its old tweens would pull against the new start
    // position and scale.
    engine::tweens::Kill(&t);
    tail->StopParticle();
    ShowNode(tail, true);
    t.SetPosition(targetItem->transform()->position());
    tail->Play();
    // The tail pops up from a tenth of its size to full size in 0.15 seconds.
    t.SetLocalScale(glm::vec3(0.1f));
    engine::tweens::Scale(t, 1.0f, 0.15f);
    DisableFirstAnimator(*tail);

    const glm::vec3 start = t.position();
    engine::Ref<UITextNumberAnimation> score = view->TxtScore;
    const glm::vec3 target = WorldPosition(score.get());
    const float d = glm::distance(start, target);
    // Height and flight time come from the distance at launch and stay fixed, even if the label
    // moves later; only the end point is followed.
    const float h = FlightHeight(d);
    const float T = TailFlightTime(d);
    engine::Ref<EffectComponent> ref(tail);

    // With T = 0.6 the swelling starts at 0.45, peaks at 0.55 and the shrinking ends at 0.8. That
    // is 0.2 seconds after landing, which is when the particles are stopped; the node is hidden at
    // 1.1.
    AsyncProcessorManager::AddTimeProcessor(T - 0.15f, [ref] {
        EffectComponent* e = ref.get();
        if (!e) return;
        DisableFirstAnimator(*e);
        engine::Transform& et = e->gameObject().transform();
        engine::Ref<engine::Transform> tref(&et);
        engine::tweens::Scale(et, glm::vec3(1.25f, 1.25f, 1.0f), 0.1f).OnComplete([tref] {
            if (engine::Transform* x = tref.get())
                engine::tweens::Scale(*x, glm::vec3(0.1f, 0.1f, 1.0f), 0.25f);
        });
    });
    engine::tweens::Progress(
        T,
        [ref, score, start, h](float p) {
            EffectComponent* e = ref.get();
            if (!e) return;
            // The score label may move while the tail flies: aim at where it is now.
            const glm::vec3 end = score ? WorldPosition(score.get()) : start;
            e->gameObject().transform().SetPosition(UIUtils::ParabolaY(start, end, h, p));
        },
        &t)
        .SetEase(FlyCurve())
        .OnComplete([ref] {
            // The particles run on for the 0.2 seconds that the shrinking still takes after
            // landing.
            AsyncProcessorManager::AddTimeProcessor(0.2f, [ref] {
                if (EffectComponent* e = ref.get()) e->StopParticle();
            });
        });
    // The node must outlast the shrinking and the particle stop, which both fall at T + 0.2.
    HideLater(tail, T + 0.5f);
}

// Puts the picture on the slot and fades it in while it punches. It is left there on purpose of
// the flight that follows: PlayScoreFlight starts from wherever the picture stands.
void MachinePanelX::PlayShakeOf(engine::Image* picture, SlotItem* targetItem) {
    if (!picture || !targetItem || !targetItem->transform()) return;
    ShowNode(picture, true);
    engine::Transform& t = picture->gameObject().transform();
    t.SetPosition(targetItem->transform()->position());
    // The flights end by fading the picture to zero without hiding its node, so showing the node
    // is not enough and the alpha has to be raised again.
    engine::tweens::Fade(*picture, 1.0f, 0.1f);
    engine::tweens::PunchScale(t, glm::vec3(0.5f, 0.5f, 1.0f), 0.5f, 3, 0.3f);
}

void MachinePanelX::PlayGemShakeEffect(SlotItem* targetItem) {
    PlayShakeOf(view->HeatEffect.get(), targetItem);
}

void MachinePanelX::PlayFullShakeEffect(SlotItem* targetItem) {
    PlayShakeOf(view->FullEffect.get(), targetItem);
    AudioManager::Instance().PlaySound("dice_diamond_finish");
}

// Differs from PlayShakeOf in timing: the punch waits for the 0.1 second fade to finish, and the
// transform is looked up again then because it may be gone.
void MachinePanelX::PlayEmojiShake(SlotItem* targetItem) {
    engine::Image* emoji = view->EmojiEffect.get();
    if (!emoji || !targetItem || !targetItem->transform()) return;
    ShowNode(emoji, true);
    engine::Transform& t = emoji->gameObject().transform();
    t.SetPosition(targetItem->transform()->position());
    engine::Ref<engine::Transform> tref(&t);
    engine::tweens::Fade(*emoji, 1.0f, 0.1f).OnComplete([tref] {
        if (engine::Transform* x = tref.get())
            engine::tweens::PunchScale(*x, glm::vec3(0.5f, 0.5f, 1.0f), 0.5f, 3, 0.3f);
    });
}

void MachinePanelX::PlayGemScoreEffect(SlotItem* targetItem) {
    PlayScoreFlight(targetItem, true);
}

void MachinePanelX::PlayFullScoreEffect(SlotItem* targetItem) {
    PlayScoreFlight(targetItem, false);
}

// Sends the gem or full-board picture to the score label and books the bonus on arrival, not at
// the start. Everything that differs between the two cases is chosen at the top; the flight itself
// is shared.
void MachinePanelX::PlayScoreFlight(SlotItem* targetItem, bool gem) {
    EffectComponent* trail = gem ? view->HartTail.get() : view->FullTail.get();
    engine::Image* picture = gem ? view->HeatEffect.get() : view->FullEffect.get();
    engine::Ref<EffectComponent> burst = gem ? view->HartScore : view->FullScore;
    engine::Ref<engine::Image> light = gem ? view->GemLightEffect : view->FullLightEffect;
    const int bonus = gem ? 300 : 100;

    if (trail) {
        ShowNode(trail, true);
        trail->Play();
    }
    const glm::vec3 scoreTarget = WorldPosition(view->TxtScore.get());
    // Without a slot the distance becomes zero, and the arc height is the one FlightHeight gives
    // for zero.
    const glm::vec3 from =
        targetItem && targetItem->transform() ? targetItem->transform()->position() : scoreTarget;
    const float h = FlightHeight(glm::distance(from, scoreTarget));
    // The score is booked by the completion of the picture's flight, so without a picture the
    // method ends here and adds nothing.
    if (!picture) return;

    engine::Transform& t = picture->gameObject().transform();
    engine::Ref<engine::Transform> tref(&t);
    engine::tweens::Scale(t, 2.0f, 0.15f).OnComplete([tref, gem] {
        if (engine::Transform* x = tref.get()) engine::tweens::Scale(*x, 1.0f, 0.25f);
        if (gem) AudioManager::Instance().PlaySound("dice_diamond_finish");
    });

    // The path begins at the picture, not at the slot; the two agree when the matching shake has
    // placed the picture there first.
    const glm::vec3 start = t.position();
    engine::Ref<engine::Image> pictureRef(picture);
    engine::Ref<EffectComponent> trailRef(trail);
    std::weak_ptr<int> alive = alive_;
    engine::tweens::Progress(
        0.5f,
        [tref, start, scoreTarget, h](float p) {
            if (engine::Transform* x = tref.get())
                x->SetPosition(UIUtils::ParabolaY(start, scoreTarget, h, p));
        },
        &t)
        .SetEase(FlyCurve())
        .OnComplete([this, alive, pictureRef, trailRef, burst, light, scoreTarget, bonus, gem] {
            // The callback uses the page through this, so it stops when the page's token has
            // expired. The Refs captured beside it cover the nodes, which can go separately.
            if (alive.expired()) return;
            AchievementManager& scores = AchievementManager::Instance();
            // The score is added first, because both bar updates below read values from
            // AchievementManager.
            scores.AddScore(bonus, gem);
            if (BaseGameController* ctrl = controller()) {
                ctrl->PlayScoreEffect();
                const GameType type = ctrl->gameType();
                // These three modes show the current score on the target bar; in the others the
                // reward bar moves instead.
                if (type == GameType::Mini_Shape || type == GameType::Mini_TimeLimit ||
                    type == GameType::Mini_Crowded)
                    SetTargetSliderValue(scores.currentScore, type);
                else
                    ctrl->PlayRewardSliderEffect(scores.GenerateRewardValue());
            }
            if (engine::Image* pic = pictureRef.get()) engine::tweens::Fade(*pic, 0.0f, 0.1f);
            if (EffectComponent* b = burst.get()) {
                // The burst plays where the label stood at launch, the same point the picture flew
                // to.
                b->gameObject().transform().SetPosition(scoreTarget);
                b->Play();
            }
            if (EffectComponent* tr = trailRef.get()) tr->StopParticle();
            PlayLight(light.get(), 60.0f, 0.6f);
        });
}

// Flashes a light: it fades in over 0.2 seconds, starts to fade out at 0.5 and is dark at 0.7,
// while it turns by the given degrees. A turnTime above 0.7 would go on unseen.
void MachinePanelX::PlayLight(engine::Image* light, float degrees, float turnTime) {
    if (!light) return;
    ShowNode(light, true);
    SetAlpha(*light, 0.0f);
    engine::Transform& t = light->gameObject().transform();
    // The turn runs on the transform and the fade on the image, so each is stopped by its own Kill
    // before alpha and angle start afresh.
    engine::tweens::Kill(&t);
    engine::tweens::Kill(light);
    engine::tweens::Fade(*light, 1.0f, 0.2f);
    t.SetLocalEulerAngles(glm::vec3(0.0f));
    engine::tweens::LocalRotateZ(t, degrees, turnTime, engine::RotateMode::Full);
    engine::Ref<engine::Image> ref(light);
    AsyncProcessorManager::AddTimeProcessor(0.5f, [ref] {
        if (engine::Image* l = ref.get()) engine::tweens::Fade(*l, 0.0f, 0.2f);
    });
}

// Sends the emoji picture to the collect counter in the same way as PlayScoreFlight, but books no
// score; its completion only touches effects and so needs no page token.
void MachinePanelX::PlayEmojiFly(SlotItem* targetItem) {
    EffectComponent* trail = view->EmojiTail.get();
    engine::Image* emoji = view->EmojiEffect.get();
    if (trail) {
        ShowNode(trail, true);
        trail->Play();
    }
    const glm::vec3 collectTarget =
        WorldPosition(view->CollectRoot.get() ? &view->CollectRoot->transform() : nullptr);
    // A missing slot gives a distance of zero here as well, which affects the arc height alone.
    const glm::vec3 from =
        targetItem && targetItem->transform() ? targetItem->transform()->position() : collectTarget;
    const float h = FlightHeight(glm::distance(from, collectTarget));
    if (!emoji) return;

    engine::Transform& t = emoji->gameObject().transform();
    engine::Ref<engine::Transform> tref(&t);
    engine::tweens::Scale(t, 3.0f, 0.15f).OnComplete([tref] {
        if (engine::Transform* x = tref.get()) engine::tweens::Scale(*x, 1.0f, 0.25f);
    });
    // PlayEmojiShake puts the emoji on its slot, so it has to run first for the flight to start
    // there.
    const glm::vec3 start = t.position();
    engine::Ref<engine::Image> emojiRef(emoji);
    engine::Ref<EffectComponent> trailRef(trail);
    // The arrival burst is the one the full-board flight uses, moved to the counter; the two
    // cannot show at different places at once.
    engine::Ref<EffectComponent> burst = view->FullScore;
    engine::tweens::Progress(
        0.5f,
        [tref, start, collectTarget, h](float p) {
            if (engine::Transform* x = tref.get())
                x->SetPosition(UIUtils::ParabolaY(start, collectTarget, h, p));
        },
        &t)
        .SetEase(FlyCurve())
        .OnComplete([emojiRef, trailRef, burst, collectTarget] {
            if (engine::Image* e = emojiRef.get()) engine::tweens::Fade(*e, 0.0f, 0.1f);
            if (EffectComponent* b = burst.get()) {
                b->gameObject().transform().SetPosition(collectTarget);
                b->Play();
            }
            if (EffectComponent* tr = trailRef.get()) tr->StopParticle();
        });
}

// Follows the pattern of PlayLight for a CanvasGroup, but does not activate the node.
void MachinePanelX::PlayGemGlow() {
    engine::CanvasGroup* halo = view->GemHalo.get();
    if (!halo) return;
    engine::Transform& t = halo->gameObject().transform();
    engine::tweens::Kill(&t);
    engine::tweens::Kill(halo);
    halo->SetAlpha(0.0f);
    t.SetLocalEulerAngles(glm::vec3(0.0f));
    engine::tweens::Fade(*halo, 1.0f, 0.2f);
    // The turn ends at 0.7 seconds, together with the fade that starts at 0.5 and takes 0.2.
    engine::tweens::LocalRotateZ(t, -50.0f, 0.7f, engine::RotateMode::Full);
    engine::Ref<engine::CanvasGroup> ref(halo);
    AsyncProcessorManager::AddTimeProcessor(0.5f, [ref] {
        if (engine::CanvasGroup* g = ref.get()) engine::tweens::Fade(*g, 0.0f, 0.2f);
    });
}

}  // namespace quell
