#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/DotParam.h"
#include "services/analytics/DotPointers.h"

namespace quell {

// The parameters of one analytics event, in the order they were added; a key may occur twice.
// Pooled (DotFactory); its parameters go back to their pool with it.
class DotParamGroup {
public:
    DotParamGroup& SetInt(std::string_view key, int value);
    DotParamGroup& SetLong(std::string_view key, std::int64_t value);
    DotParamGroup& SetDouble(std::string_view key, double value);
    DotParamGroup& SetBoolean(std::string_view key, bool value);
    DotParamGroup& SetString(std::string_view key, std::string_view value);
    DotParamGroup& AddParam(DotParamPtr param);

    const std::vector<DotParamPtr>& DotParams() const { return dotParams; }
    // Each parameter's text followed by two blanks.
    std::string ToString() const;
    // Gives every parameter back to its pool.
    void Release();

private:
    DotParam& Append();

    std::vector<DotParamPtr> dotParams;
};

}  // namespace quell
