#pragma once

#include <any>
#include <cstdint>
#include <string_view>

#include "meta/panels/StandInPanel.h"

namespace quell {

// A short floating notice that closes itself after 2.6 seconds; opening it again restarts it
// with the new text. Opened with the text, or without one to show the last text again.
class RvWarnPanel : public StandInPanel {
public:
    static constexpr std::string_view RV_WARN = "Ad is not ready. Please watch it later.";
    static constexpr std::string_view NET_WARN =
        "Something wrong with your Internet, please try again later.";
    static constexpr float kShowSeconds = 2.6f;

    void OnRefresh(const std::any& args) override;

private:
    std::uint32_t closeTask_ = 0;
};

}  // namespace quell
