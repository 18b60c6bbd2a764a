#pragma once

#include <string_view>

namespace quell {

class BinarySerializer;

// What every table can be asked to load, whatever its record type. Both do nothing here.
class ITableData {
public:
    virtual ~ITableData() = default;
    virtual void LoadData(BinarySerializer& serializer) { (void)serializer; }
    virtual void LoadData(std::string_view text) { (void)text; }
};

}  // namespace quell
