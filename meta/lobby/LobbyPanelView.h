/*
 * Holds the lobby's buttons, groups, images and sweep effects as references that stay unset until
 * InjectMono fills them from the page's UIMono.
 */
#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
// Forward declarations are enough here because the header only names these types inside Ref. A
// source file that calls into a button or an image has to include its full header.
class Button;
class CanvasGroup;
class GameObject;
class GridLayoutGroup;
class Image;
}  // namespace engine

namespace quell {

class UGUIFlowlight;

// The lobby's nodes by key.
class LobbyPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Setting;
    engine::Ref<engine::Button> Button_Play;
    engine::Ref<engine::Button> Button_Challenge;
    engine::Ref<engine::Button> Button_Achievement;
    engine::Ref<engine::Button> Button_Lottery;
    engine::Ref<engine::Button> Button_Skin;
    engine::Ref<engine::Button> Button_Facebook;
    engine::Ref<engine::Button> Button_VIP;
    engine::Ref<engine::CanvasGroup> BtnRoot;
    engine::Ref<engine::CanvasGroup> LoadingRoot;
    engine::Ref<engine::GameObject> LotteryIcon;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<UGUIFlowlight> LightPlay;
    engine::Ref<UGUIFlowlight> LightChallenge;
    engine::Ref<UGUIFlowlight> LightAchievements;
    engine::Ref<engine::GameObject> ChallengesLock;
    engine::Ref<engine::Image> Logo;
    engine::Ref<engine::GridLayoutGroup> TopRightLayout;
    engine::Ref<engine::Image> Img_NewBottom;
    engine::Ref<engine::GameObject> Text1;
    engine::Ref<engine::GameObject> Text2;
    engine::Ref<engine::GameObject> Text3;
    engine::Ref<engine::GameObject> Text4;

    // Must run before a field is used, as nothing else in this class assigns them.
    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
