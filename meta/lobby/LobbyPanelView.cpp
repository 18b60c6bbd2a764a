/*
 * Resolves the lobby's nodes from string keys into the typed references that the view holds. The
 * base class's injection runs first, then one helper looks up a node per field and wraps the
 * result in a Ref.
 */
#include "meta/lobby/LobbyPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "ui/effects/UGUIFlowlight.h"
#include "ui/framework/UIMono.h"

namespace quell {

namespace {

// T sets both the component type that is looked up and the type of the Ref, so
// Bind<engine::Image>(mono, "Logo") can only be assigned to a reference to an Image.
template <class T>
engine::Ref<T> Bind(UIMono* mono, const char* key) {
    return engine::Ref<T>(mono->GetValueByKey<T>(key));
}

}  // namespace

// Keys are spelled exactly like their fields. They are plain strings, so the compiler does not
// notice a mismatch: rename a key here only together with the key stored in the UIMono.
void LobbyPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Setting = Bind<engine::Button>(mono, "Button_Setting");
    Button_Play = Bind<engine::Button>(mono, "Button_Play");
    Button_Challenge = Bind<engine::Button>(mono, "Button_Challenge");
    Button_Achievement = Bind<engine::Button>(mono, "Button_Achievement");
    Button_Lottery = Bind<engine::Button>(mono, "Button_Lottery");
    Button_Skin = Bind<engine::Button>(mono, "Button_Skin");
    Button_Facebook = Bind<engine::Button>(mono, "Button_Facebook");
    Button_VIP = Bind<engine::Button>(mono, "Button_VIP");
    BtnRoot = Bind<engine::CanvasGroup>(mono, "BtnRoot");
    LoadingRoot = Bind<engine::CanvasGroup>(mono, "LoadingRoot");
    LotteryIcon = Bind<engine::GameObject>(mono, "LotteryIcon");
    hand = Bind<engine::GameObject>(mono, "hand");
    LightPlay = Bind<UGUIFlowlight>(mono, "LightPlay");
    LightChallenge = Bind<UGUIFlowlight>(mono, "LightChallenge");
    LightAchievements = Bind<UGUIFlowlight>(mono, "LightAchievements");
    ChallengesLock = Bind<engine::GameObject>(mono, "ChallengesLock");
    Logo = Bind<engine::Image>(mono, "Logo");
    TopRightLayout = Bind<engine::GridLayoutGroup>(mono, "TopRightLayout");
    Img_NewBottom = Bind<engine::Image>(mono, "Img_NewBottom");
    Text1 = Bind<engine::GameObject>(mono, "Text1");
    Text2 = Bind<engine::GameObject>(mono, "Text2");
    Text3 = Bind<engine::GameObject>(mono, "Text3");
    Text4 = Bind<engine::GameObject>(mono, "Text4");
}

}  // namespace quell
