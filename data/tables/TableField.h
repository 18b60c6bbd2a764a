#pragma once

#include <string_view>

namespace quell {

// Ties a member name of the table files to the record field it fills.
template <class Record, class Value>
struct TableField {
    std::string_view name;
    Value Record::*member;
};

template <class Record, class Value>
TableField(std::string_view, Value Record::*) -> TableField<Record, Value>;

}  // namespace quell
