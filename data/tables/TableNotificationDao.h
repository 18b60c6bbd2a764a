#pragma once

#include <string_view>

#include "data/tables/TableDataBase.h"
#include "data/tables/TableNotification.h"

namespace quell {

// "Tables/Notification.json": notification texts by their text id.
class TableNotificationDao : public TableDataBase<TableNotification> {
protected:
    using TableDataBase<TableNotification>::Deserialize;
    void Deserialize(std::string_view text) override;
};

}  // namespace quell
