/*
 * Finds the text of a type-erased value by trying a fixed list of types in turn.
 */
#include "core/text/ToText.h"

namespace quell {

namespace {

template <class T>
bool TryText(const std::any& value, std::string& out) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches
    // the exact type only.
    if (const T* p = std::any_cast<T>(&value)) {
        out = ToText(*p);
        return true;
    }
    return false;
}

}  // namespace

std::string AnyToText(const std::any& value) {
    if (!value.has_value()) return {};
    std::string out;
    if (TryText<std::string>(value, out) || TryText<const char*>(value, out) || TryText<int>(value, out) ||
        TryText<std::int64_t>(value, out) || TryText<double>(value, out) || TryText<float>(value, out) ||
        TryText<bool>(value, out) || TryText<unsigned>(value, out) || TryText<std::uint64_t>(value, out) ||
        TryText<std::string_view>(value, out)) {
        return out;
    }
    // A held type outside the list shows its name: a short gives "short", not its number.
    return DemangledName(value.type());
}

}  // namespace quell
