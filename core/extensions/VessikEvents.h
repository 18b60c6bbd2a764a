#pragma once

#include <functional>
#include <string>

namespace quell::LoomFramework {

// Payloads of the framework's class-based events.
class VessikEvents {
public:
    // Shows or hides the common message popup.
    struct CommonMessagePanel {
        CommonMessagePanel() = default;
        CommonMessagePanel(bool isShow, std::string title, std::string content,
                           std::function<void()> callback)
            : IsShow(isShow),
              Title(std::move(title)),
              Content(std::move(content)),
              Callback(std::move(callback)) {}

        bool IsShow = false;
        std::string Title;
        std::string Content;
        std::function<void()> Callback = [] {};
    };
};

}  // namespace quell::LoomFramework
