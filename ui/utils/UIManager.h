#pragma once

#include <functional>
#include <string>

#include "core/singleton/Singleton.h"

namespace quell::LoomFramework {

// The framework's one entry for asking for the common message pop-up. It shows nothing itself:
// the request is logged and sent on the typed event bus, where a presenter may take it.
class UIManager : public Singleton<UIManager> {
public:
    void ShowCommonPopup(const std::string& popupMsg, const std::string& title,
                         std::function<void()> confirmAction);

private:
    friend class Singleton<UIManager>;
    UIManager() = default;
};

}  // namespace quell::LoomFramework
