#pragma once

#include <string>
#include <tuple>

#include "data/tables/TableField.h"
#include "data/tables/TableRecord.h"

namespace quell {

// A local notification text, "Tables/Notification.json", found by its id "1", "2", ... without gaps.
struct TableNotification : TableRecord<TableNotification> {
    std::string id;
    std::string title;
    std::string content;

    static constexpr auto Fields() {
        return std::tuple{TableField{"id", &TableNotification::id},
                          TableField{"title", &TableNotification::title},
                          TableField{"content", &TableNotification::content}};
    }
};

}  // namespace quell
