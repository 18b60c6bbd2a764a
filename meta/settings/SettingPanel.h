#pragma once

#include <any>
#include <string>

#include "meta/settings/SettingPanelView.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// The player's switches and the resume, restart, home, contact and share actions. The same page
// serves the lobby and a running round; whether the lobby is shown decides what the actions mean.
class SettingPanel : public UIPageRelateView<SettingPanelView> {
public:
    static constexpr const char* kMailSubject = "Pipforge's Player FeedBack";
    static constexpr const char* kMailBody =
        "My suggestion/feedback is:\n\n***please don't delete the information "
        "below.****\n\nUserId:{0}\nVersion:{1}\n"
        "PackageName:{2}\nADVersion:{3}\nDevice "
        "Model:{4}\nPlatform:{5}\nOSVersion:{6}\nRegion:{7}\n\n***Please "
        "don't delete the information above***";

    // The support address, a setting of the deployment.
    std::string supportMail = "support@pipforge.example";
    std::string appVersion = "1.0.0";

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
    void ClickButtonContact();
    void ClickButtonShare();
    void ClickButtonClose();

    // The feedback mail's body, as the contact button sends it.
    std::string MailBody() const;

private:
    static bool IsLobbyShown();
    void CloseSelf();
};

}  // namespace quell
