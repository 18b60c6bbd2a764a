#pragma once

#include <any>

#include "meta/panels/StandInPanel.h"

namespace quell {

// The player's switches and the resume, restart and home actions. The same page serves the
// lobby and a running round; whether the lobby is shown decides what the actions mean.
class SettingPanel : public StandInPanel {
public:
    void OnInit() override;
    void OnRefresh(const std::any& args) override;

    void OnToggleMusicValueChanged(bool on);
    void OnToggleSoundValueChanged(bool on);
    void OnToggleVibrationValueChanged(bool on);
    void OnToggleNotificationValueChanged(bool on);
    void OnToggleStyleValueChanged(bool on);

    void ClickButtonResume();
    void ClickButtonRestart();
    void ClickButtonHome();
    void ClickButtonShare();
    void ClickButtonClose();

private:
    static bool IsLobbyShown();
};

}  // namespace quell
