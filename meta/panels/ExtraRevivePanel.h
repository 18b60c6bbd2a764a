#pragma once

#include <any>
#include <cstdint>

#include "meta/panels/StandInPanel.h"

namespace quell {

// A score target granted an extra revival: the notice stays 3.5 seconds unless closed first.
class ExtraRevivePanel : public StandInPanel {
public:
    std::uint32_t _closeTaskId = 0;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void ClosePanel();
};

}  // namespace quell
