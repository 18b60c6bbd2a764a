/*
 * Fills the settings view's widget references by looking each one up in the page's UIMono under a
 * string key equal to the member's name, after the base class has done its own injection.
 */
#include "meta/settings/SettingPanelView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UIMono.h"

namespace quell {

void SettingPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    auto button = [mono](const char* key) {
        return engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>(key));
    };
    // Same lookup for the switches; the key has to match the one the UIMono holds, so rename both
    // together.
    auto toggle = [mono](const char* key) {
        return engine::Ref<engine::Toggle>(mono->GetValueByKey<engine::Toggle>(key));
    };
    Button_Close = button("Button_Close");
    Toggle_Sound = toggle("Toggle_Sound");
    Toggle_Music = toggle("Toggle_Music");
    Toggle_Vibration = toggle("Toggle_Vibration");
    Toggle_Notification = toggle("Toggle_Notification");
    Toggle_Style = toggle("Toggle_Style");
    Button_Restart = button("Button_Restart");
    Button_Resume = button("Button_Resume");
    Button_Home = button("Button_Home");
    Button_Contact = button("Button_Contact");
    Button_Share = button("Button_Share");
}

}  // namespace quell
