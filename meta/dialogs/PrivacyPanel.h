#pragma once

#include <any>
#include <regex>
#include <string>

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class Button;
}

namespace quell {

class UILinkText;

class PrivacyPanellView : public UIViewBase {
public:
    engine::Ref<UILinkText> LinkText;
    // The accept button.
    engine::Ref<engine::Button> Button;

    void InjectMono(UIMono* mono) override;
};

// The privacy notice of the first starts, until the player accepts it; its links open in the
// browser. Accepting it starts the first round.
class PrivacyPanel : public UIPageRelateView<PrivacyPanellView> {
public:
    static constexpr const char* RegexUrl = "<a href=([^>\\n\\s]+)>(.*?)(</a>)";
    static const std::regex& s_HrefRegex();

    // Whether the notice was accepted on this device.
    static bool HasPrivacy();

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void Comfirm();
    // A tap on a link of the notice: every address in it that is a web address is opened.
    void OnLinkClick(const std::string& link);

private:
    std::string source_;
    bool sourceRead_ = false;
};

}  // namespace quell
