/*
 * Makes the panel classes known to the type registry, so that they can be created from a name. One
 * entry function first sees to the framework's own types and then passes the classes one by one
 * through a small helper.
 */
#include "meta/panels/StandInPanelTypes.h"

#include "engine/object/TypeRegistry.h"
#include "meta/panels/AchievedScorePanel.h"
#include "meta/panels/AchievementPanel.h"
#include "meta/panels/AchievementTipPanel.h"
#include "meta/panels/ChallengesPanel.h"
#include "meta/panels/CongratsPanel.h"
#include "meta/panels/ExtraRevivePanel.h"
#include "meta/panels/GameOverPanel.h"
#include "meta/panels/GetItemsAnimPanel.h"
#include "meta/panels/GetPropPanel.h"
#include "meta/panels/NewRecordPanel.h"
#include "meta/panels/NextScorePanel.h"
#include "meta/panels/ReachScorePanel.h"
#include "meta/panels/RevivalPanel.h"
#include "meta/panels/RvWarnPanel.h"
#include "ui/framework/UIFrameworkTypes.h"

namespace quell {

namespace {

// Enters T with UIPage as its base and with a factory that can create it.
template <class T>
void RegisterPage(const char* name) {
    engine::TypeRegistry::Instance().Register<T>(name).template Base<UIPage>().Factory();
}

}  // namespace

void RegisterStandInPanelTypes() {
    // UIPage serves as the sign that the framework types are registered. The entries below name it
    // as their base, so it has to be there first.
    if (!engine::TypeRegistry::Instance().Get<UIPage>()) RegisterUIFrameworkTypes();
    // The names are plain strings, not derived from the classes: renaming a class does not change
    // the name its page is opened by.
    RegisterPage<RevivalPanel>("RevivalPanel");
    RegisterPage<ExtraRevivePanel>("ExtraRevivePanel");
    RegisterPage<GameOverPanel>("GameOverPanel");
    RegisterPage<GetPropPanel>("GetPropPanel");
    RegisterPage<NewRecordPanel>("NewRecordPanel");
    RegisterPage<NextScorePanel>("NextScorePanel");
    RegisterPage<ReachScorePanel>("ReachScorePanel");
    RegisterPage<AchievedScorePanel>("AchievedScorePanel");
    RegisterPage<AchievementTipPanel>("AchievementTipPanel");
    RegisterPage<CongratsPanel>("CongratsPanel");
    RegisterPage<ChallengesPanel>("ChallengesPanel");
    RegisterPage<RvWarnPanel>("RvWarnPanel");
    RegisterPage<GetItemsAnimPanel>("GetItemsAnimPanel");
    RegisterPage<AchievementPanel>("AchievementPanel");
}

}  // namespace quell
