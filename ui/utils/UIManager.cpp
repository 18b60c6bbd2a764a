/*
 * Logs the message text, then sends one event with title, text and confirm action; the action is
 * moved into the event and not kept here.
 */
#include "ui/utils/UIManager.h"

#include "core/events/loom/EventManager.h"
#include "core/extensions/VessikEvents.h"
#include "core/log/LogManager.h"

namespace quell::LoomFramework {

void UIManager::ShowCommonPopup(const std::string& popupMsg, const std::string& title,
                                std::function<void()> confirmAction) {
    LogManager::Log("显示通用提示窗 :", popupMsg);
    EventManager::Send(VessikEvents::CommonMessagePanel(true, title, popupMsg, std::move(confirmAction)));
}

}  // namespace quell::LoomFramework
