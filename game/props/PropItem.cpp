/*
 * Runs a booster button: count badge, add button, shine and shake. Awake wires the listeners, and
 * from then on inventory events lead to Refresh, which caches the count and passes it to
 * SetNumber. The shine loops from the moment the board machine is ready until a die is handled.
 * Two static helpers, one for the offer page and one for the usage events, serve booster items
 * such as the hammer without needing a button.
 */
#include "game/props/PropItem.h"

#include <string>

#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "data/records/GameRecorder.h"
#include "data/user/UserDataManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/controllers/BaseGameController.h"
#include "game/controllers/ItemsManager.h"
#include "game/rules/EffectDefine.h"
#include "game/rules/EffectManager.h"
#include "game/rules/MatObject.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "meta/panels/GetPropPanelData.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "ui/effects/UGUIFlowlight.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

void PropItem::Awake() {
    // The click callback holds a Ref instead of this, so a click after the button is gone does
    // nothing.
    engine::Ref<PropItem> self(this);
    if (engine::Button* add = btnAdd.get())
        addListener_ = (add->onClick.AddListener([self] {
            if (PropItem* p = self.get()) p->OnAddClick();
        }));
    if (!animator) animator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    // Emptied first, so running Awake again does not list the same lights twice.
    effectFlowLights.clear();
    std::shared_ptr<engine::Material> shine;
    // Without the shared material the lights keep their own and are still collected for the
    // animations.
    if (MatObject* mat = EffectManager::Instance().GetMat(MatDefine::LIGHT_FLOW)) shine = mat->mat;
    for (UGUIFlowlight* light : gameObject().GetComponentsInChildren<UGUIFlowlight>(true)) {
        if (shine) light->SetMat(shine);
        effectFlowLights.emplace_back(light);
    }
    // Fills the count at once, since the event reports only later changes.
    Refresh();
    EventManager::AddEventListener(ItemsManager::PROP_NUMBER_CHANGED, this, &PropItem::OnNumberChanged);
    EventManager::AddEventListener("ON_MACHINE_FSM_READY", this, &PropItem::OnMachineReady);
    EventManager::AddEventListener(HANDLE_ANY_DICE, this, &PropItem::OnAnyDice);
    listening_ = true;
}

void PropItem::OnDestroy() {
    if (listening_) {
        EventManager::RemoveEventListener(ItemsManager::PROP_NUMBER_CHANGED, this,
                                          &PropItem::OnNumberChanged);
        EventManager::RemoveEventListener("ON_MACHINE_FSM_READY", this, &PropItem::OnMachineReady);
        EventManager::RemoveEventListener(HANDLE_ANY_DICE, this, &PropItem::OnAnyDice);
        listening_ = false;
    }
    // An id of 0 means that no listener was added. It is reset after removal so that a second call
    // does nothing.
    if (engine::Button* add = btnAdd.get(); add && addListener_ != 0)
        add->onClick.RemoveListener(addListener_);
    addListener_ = 0;
}

void PropItem::OnNumberChanged(EPropType kind) {
    // The event goes to the buttons of all kinds, so each one skips changes that are not its own.
    if (kind == Kind()) Refresh();
}

void PropItem::OnMachineReady() {
    PlayLoopFlowLight();
}

void PropItem::OnAnyDice() {
    StopLoopFlowLight();
}

void PropItem::Refresh() {
    // count is a copy, and OnPropClick decides by it. Code that spends boosters has to bring about
    // a Refresh, by the event or directly as the hammer does, or a tap would act on the old
    // number.
    count = ItemsManager::Instance().GetCount(Kind());
    SetNumber(count);
}

// Badge and add button take turns: 3 shows the badge with "3" and hides the add button, while 0
// hides the badge and shows the add button.
void PropItem::SetNumber(int num) {
    if (engine::Text* text = number.get()) {
        text->SetText(std::to_string(num));
        if (engine::GameObject* badge = text->gameObject().parent()) badge->SetActive(num > 0);
    }
    if (engine::Button* add = btnAdd.get()) add->gameObject().SetActive(num <= 0);
}

// A single sweep of each light together with the shake, used by the hammer to answer its hint
// event.
void PropItem::Shake() {
    for (const engine::Ref<UGUIFlowlight>& ref : effectFlowLights)
        if (UGUIFlowlight* light = ref.get()) light->PlayAnim(kShineTime, {});
    if (engine::Animator* anim = animator.get()) anim->SetTrigger("Shake");
}

void PropItem::PlayLoopFlowLight() {
    for (const engine::Ref<UGUIFlowlight>& ref : effectFlowLights)
        if (UGUIFlowlight* light = ref.get()) light->PlayLoopAnim(kShineTime, kShineDelay, {});
}

void PropItem::StopLoopFlowLight() {
    for (const engine::Ref<UGUIFlowlight>& ref : effectFlowLights)
        if (UGUIFlowlight* light = ref.get()) light->StopLoopAnim();
}

// Does nothing once the add button of this kind counts as clicked, so callers need no check of
// their own.
void PropItem::OpenAddOffer(EPropType kind) {
    if (UserDataManager::Instance().IsPropAddClicked(kind)) return;
    GetPropPanelData data;
    data.PropType = kind;
    data.OpenSource = "game";
    UIPageManager::Instance().OpenPage("GetPropPanel", data);
}

void PropItem::OnAddClick() {
    OpenAddOffer(Kind());
}

void PropItem::OnPropClick() {
    // With boosters in hand a tap on the button itself does nothing; the booster is dragged or
    // tapped through its own item.
    if (count <= 0) OnAddClick();
}

void PropItem::OnPointerClick(engine::PointerEventData& /*event*/) {
    OnPropClick();
}

void PropItem::OnErrorHandle() {
    QLog::Log(LogTag::UI, "OnErrorHandle  " + std::to_string(propType));
    if (BaseGameController* ctrl = PlayLogic::Instance().Controller()) ctrl->PropErrorHandle(this);
}

// Sends up to two events: one named by the caller, skipped when the name is empty, and then
// "usebooster" in every case. Their GameType values come from different calls,
// GetReallyCurrentGameType and CurrentType, so the two need not match.
void PropItem::SendUseEvents(EPropType kind, std::string_view eventName) {
    const int nextScore = AchievementManager::Instance().nextScore;
    PlayLogic& play = PlayLogic::Instance();
    if (!eventName.empty()) {
        auto own = DotFactory::GetParamGroup();
        own->SetInt("NextScore", nextScore).SetInt("GameType", play.GetReallyCurrentGameType());
        // The group is moved away here, which is why the second event builds a new one.
        DotManager::Dot(eventName, std::move(own));
    }
    const DotManager& dots = DotManager::Instance();
    const BaseGameController* ctrl = play.Controller();
    // Without a controller or recorder, EasyLevel and UseStep are sent as 0, so a 0 in the data
    // can also mean that no round was found.
    const GameRecorder* recorder = ctrl ? ctrl->Recorder() : nullptr;
    auto use = DotFactory::GetParamGroup();
    // UseTotal is read at the time of sending. The hammer calls UseProp before this method, and a
    // new caller should keep that order so that the totals stay comparable.
    use->SetInt("CohortRound", dots.GetCohortRound())
        .SetInt("CohortDay", dots.GetAnalyseDays())
        .SetInt("NextScore", nextScore)
        .SetInt("GameType", static_cast<int>(play.CurrentType()))
        .SetInt("booster", static_cast<int>(kind))
        .SetInt("EasyLevel", recorder ? recorder->easyLevel : 0)
        .SetInt("UseStep", recorder ? recorder->diceStep : 0)
        .SetInt("UseTotal", ChallengeManager::Instance().GetTotalPropUsed());
    DotManager::Dot("usebooster", std::move(use));
}

}  // namespace quell
