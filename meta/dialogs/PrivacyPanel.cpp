#include "meta/dialogs/PrivacyPanel.h"

#include <algorithm>
#include <cctype>

#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "core/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/PageWiring.h"
#include "services/platform/BasePlatform.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPageManager.h"
#include "ui/text/UILinkText.h"

namespace quell {

namespace {

constexpr std::string_view kPrivacyKey = "privacyPanel";

// Only addresses of the web are handed on: a notice must not start other programs or open files.
bool IsWebAddress(const std::string& address) {
    std::string lower(address.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.starts_with("https://") || lower.starts_with("http://");
}

std::string Unquoted(std::string address) {
    if (address.size() >= 2 && (address.front() == '"' || address.front() == '\'') &&
        address.back() == address.front())
        return address.substr(1, address.size() - 2);
    return address;
}

}  // namespace

void PrivacyPanellView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    LinkText = engine::Ref<UILinkText>(mono->GetValueByKey<UILinkText>("LinkText"));
    Button = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button"));
}

const std::regex& PrivacyPanel::s_HrefRegex() {
    // The dot matches line breaks too, so a link's text may wrap in the source.
    static const std::regex re("<a href=([^>\\n\\s]+)>([\\s\\S]*?)(</a>)");
    return re;
}

bool PrivacyPanel::HasPrivacy() {
    return PlayerPrefs::GetInt(kPrivacyKey, 0) != 0;
}

void PrivacyPanel::OnInit() {
    UIPageRelateView::OnInit();
    WireClick(this, view->Button.get(), &PrivacyPanel::Comfirm);
    if (UILinkText* links = view->LinkText.get()) {
        engine::Ref<UIController> self(this);
        links->onLinkClick.AddListener([self](const std::string& link) {
            if (auto* page = dynamic_cast<PrivacyPanel*>(self.get())) page->OnLinkClick(link);
        });
    }
}

void PrivacyPanel::OnRefresh(const std::any& args) {
    if (UILinkText* links = view->LinkText.get()) {
        // The notice with its link markup, as the template gives it, read before it is first shown.
        if (!sourceRead_) {
            if (auto* text = links->gameObject().GetComponent<engine::Text>()) source_ = text->text();
            sourceRead_ = true;
        }
        links->SetLinkColor(engine::Color{0.16f, 0.42f, 0.86f, 1.0f});
        links->SetLinkText(source_, RegexUrl);
    }
    UIPageRelateView::OnRefresh(args);
}

void PrivacyPanel::OnLinkClick(const std::string& link) {
    for (std::sregex_iterator it(link.begin(), link.end(), s_HrefRegex()), end; it != end; ++it) {
        const std::string address = Unquoted((*it)[1].str());
        if (!IsWebAddress(address)) {
            QLog::Warning("PrivacyPanel: not a web address, not opened: {0}", address);
            continue;
        }
        QLog::Log(LogTag::UI, "open url: " + address);
        BasePlatform::Instance().OpenUrl(address);
    }
}

void PrivacyPanel::Comfirm() {
    // Closed through the page manager, so the close is announced and the page counts as hidden.
    UIPageManager::Instance().ClosePage(ID());
    PlayerPrefs::SetInt(kPrivacyKey, 1);
    EventManager::TriggerEvent("AUTO_IN_GUIDE");
}

}  // namespace quell
