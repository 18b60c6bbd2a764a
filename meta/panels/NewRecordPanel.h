#pragma once

#include <any>

#include "meta/panels/StandInPanel.h"

namespace quell {

// A new best score, for 2.5 seconds. Opened with the score as an int.
class NewRecordPanel : public StandInPanel {
public:
    void OnRefresh(const std::any& args) override;
};

}  // namespace quell
