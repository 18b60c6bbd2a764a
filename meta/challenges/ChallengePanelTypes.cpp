/*
 * Registers the pages of the challenge rounds and daily challenges with the engine's type
 * registry, each with UIPage as its base and with a factory. The names are the strings pages are
 * opened by, as DailyChallengeManager does with "DailyChallengeChestPanel", so a renamed page must
 * change in both places.
 */
#include "meta/challenges/ChallengePanelTypes.h"

#include "engine/object/TypeRegistry.h"
#include "game/board/ChainGuidePanel.h"
#include "game/board/CollectGoalPanel.h"
#include "game/board/LimitGameOverPanel.h"
#include "game/board/LimitGameRewardPanel.h"
#include "game/board/ShapeGameOverPanel.h"
#include "meta/challenges/DailyChallengeChestPanel.h"
#include "meta/challenges/DailyChallengeRewardPanel.h"
#include "meta/challenges/DailyChallengeSigningPanel.h"
#include "meta/challenges/DailyChallengeWinPanel.h"
#include "meta/challenges/MiniGamePanel.h"
#include "ui/framework/UIFrameworkTypes.h"

namespace quell {

namespace {

template <class T>
void RegisterPage(const char* name) {
    // The word template is needed because the result of Register<T> depends on T; without it
    // Base<UIPage> would not parse as a template call.
    engine::TypeRegistry::Instance().Register<T>(name).template Base<UIPage>().Factory();
}

}  // namespace

void RegisterChallengePanelTypes() {
    // UIPage must be known before it is named as a base, so the framework types are registered
    // first if they aren't there yet.
    if (!engine::TypeRegistry::Instance().Get<UIPage>()) RegisterUIFrameworkTypes();
    RegisterPage<ChainGuidePanel>("ChainGuidePanel");
    RegisterPage<CollectGoalPanel>("CollectGoalPanel");
    RegisterPage<LimitGameOverPanel>("LimitGameOverPanel");
    RegisterPage<ShapeGameOverPanel>("ShapeGameOverPanel");
    RegisterPage<LimitGameRewardPanel>("LimitGameRewardPanel");
    RegisterPage<DailyChallengeSigningPanel>("DailyChallengeSigningPanel");
    RegisterPage<DailyChallengeRewardPanel>("DailyChallengeRewardPanel");
    RegisterPage<DailyChallengeChestPanel>("DailyChallengeChestPanel");
    RegisterPage<DailyChallengeWinPanel>("DailyChallengeWinPanel");
    RegisterPage<MiniGamePanel>("MiniGamePanel");
}

}  // namespace quell
