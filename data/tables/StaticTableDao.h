#pragma once

#include <memory>

#include "data/tables/TableTypes.h"

namespace quell {

// The registry: for each record type, the record list and key maps of the table registered last.
// Empty until a table of that type is registered. Main thread only.
template <class T>
class StaticTableDao {
public:
    static inline std::shared_ptr<const TableList<T>> list;
    static inline std::shared_ptr<const TableIntMap<T>> dicKeyInt;
    static inline std::shared_ptr<const TableTextMap<T>> dicKeyString;
};

}  // namespace quell
