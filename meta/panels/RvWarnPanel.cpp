#include "meta/panels/RvWarnPanel.h"

#include <string>

#include "core/async/AsyncProcessorManager.h"

namespace quell {

void RvWarnPanel::OnRefresh(const std::any& args) {
    std::string text;
    if (const auto* given = std::any_cast<std::string>(&args))
        text = *given;
    else if (const auto* literal = std::any_cast<const char*>(&args))
        text = *literal ? *literal : "";
    else if (const auto* view = std::any_cast<std::string_view>(&args))
        text = std::string(*view);
    if (!text.empty()) SetText("TxtWarn", text);
    // A restarted notice lives its full time again.
    if (closeTask_ != 0) AsyncProcessorManager::RemoveProcessor(closeTask_);
    closeTask_ = CloseAfter(kShowSeconds);
    StandInPanel::OnRefresh(args);
}

}  // namespace quell
