#pragma once

#include <string>
#include <tuple>

#include "data/tables/TableField.h"
#include "data/tables/TableRecord.h"

namespace quell {

// Where an analytics event goes, "Tables/Dot.json", found by the event name. A flag of 1 sends
// the event to that service.
struct TableDot : TableRecord<TableDot> {
    std::string name;
    std::string key;  // carried in the file, not used
    int firebase = 0;
    int thinkingdata = 0;
    int flyer = 0;
    int facebook = 0;

    static constexpr auto Fields() {
        return std::tuple{
            TableField{"name", &TableDot::name},         TableField{"key", &TableDot::key},
            TableField{"firebase", &TableDot::firebase}, TableField{"thinkingdata", &TableDot::thinkingdata},
            TableField{"flyer", &TableDot::flyer},       TableField{"facebook", &TableDot::facebook}};
    }
};

}  // namespace quell
