/*
 * Holds the typed references to the settings page's buttons and switches, which InjectMono fills
 * and SettingPanel wires to its handlers and reads when it refreshes.
 */
#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
// Names are enough for the Ref members; code that uses the widgets includes their headers.
class Button;
class Toggle;
}  // namespace engine

namespace quell {

class SettingPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<engine::Toggle> Toggle_Sound;
    engine::Ref<engine::Toggle> Toggle_Music;
    engine::Ref<engine::Toggle> Toggle_Vibration;
    engine::Ref<engine::Toggle> Toggle_Notification;
    engine::Ref<engine::Toggle> Toggle_Style;
    engine::Ref<engine::Button> Button_Restart;
    engine::Ref<engine::Button> Button_Resume;
    engine::Ref<engine::Button> Button_Home;
    engine::Ref<engine::Button> Button_Contact;
    engine::Ref<engine::Button> Button_Share;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
