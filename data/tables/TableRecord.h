#pragma once

#include <optional>
#include <string_view>
#include <tuple>

#include "data/tables/TableBase.h"

namespace quell {

// Gives a record its field lookup by name from the list its Fields() returns, the same list the
// table files are read with:
//   struct TableItem : TableRecord<TableItem> {
//       int id = 0;
//       static constexpr auto Fields() { return std::tuple{TableField{"id", &TableItem::id}}; }
//   };
template <class Record>
class TableRecord : public TableBase {
public:
    std::optional<TableValue> GetFiledValue(std::string_view fieldName) const override {
        std::optional<TableValue> value;
        const auto& self = static_cast<const Record&>(*this);
        std::apply(
            [&](const auto&... field) {
                ((!value && field.name == fieldName ? void(value.emplace(self.*field.member)) : void()), ...);
            },
            Record::Fields());
        return value;
    }
};

}  // namespace quell
