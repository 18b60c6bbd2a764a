/*
 * Gathers the type registration of the engine, the UI and the game into one call, made before
 * templates load. The engine's own types go in first, then the groups of the ui folder, then the
 * pages and the board. Each group function fills the registry with its own types, so a new
 * component belongs in its group's function, and a new group needs a line here.
 */
#include "game/startup/GameTypes.h"

#include "engine/runtime/EngineRuntime.h"
#include "game/board/BoardPieceTypes.h"
#include "game/board/PanelTypes.h"
#include "game/rules/EffectTypes.h"
#include "game/startup/UtilityTypes.h"
#include "meta/HomePages.h"
#include "meta/challenges/ChallengePanelTypes.h"
#include "meta/panels/StandInPanelTypes.h"
#include "meta/panels/account/AccountPanels.h"
#include "ui/ToolkitTypes.h"
#include "ui/anim/WidgetAnimTypes.h"
#include "ui/delegates/DelegateTypes.h"
#include "ui/framework/UIFrameworkTypes.h"
#include "ui/loading/LoadingTypes.h"
#include "ui/look/LookTypes.h"
#include "ui/play/PlayTypes.h"
#include "ui/shop/ShopTypes.h"
#include "ui/text/TextTypes.h"
#include "ui/tween/TweenTypes.h"
#include "ui/wheel/WheelTypes.h"
#include "ui/widgets/WidgetTypes.h"

namespace quell {

void RegisterGameTypes() {
    engine::EngineRuntime::RegisterEngineTypes();
    RegisterTweenTypes();
    RegisterDelegateTypes();
    RegisterUiToolkitTypes();
    RegisterWidgetAnimTypes();
    RegisterTextTypes();
    RegisterLookTypes();
    RegisterWidgetTypes();
    RegisterPlayTypes();
    RegisterShopTypes();
    RegisterWheelTypes();
    // The home pages are registered with UIPage as their base, so the framework goes ahead of
    // them.
    RegisterUIFrameworkTypes();
    RegisterLoadingTypes();
    RegisterStandInPanelTypes();
    RegisterAccountPanelTypes();
    RegisterHomePages();
    RegisterChallengePanelTypes();
    RegisterBoardPieceTypes();
    RegisterEffectTypes();
    RegisterUtilityTypes();
    RegisterPanelTypes();
}

}  // namespace quell
