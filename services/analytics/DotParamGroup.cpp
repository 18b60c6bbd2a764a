/*
 * Collects the parameters of an event by drawing each one from the pool and filling it in place.
 * The handles own what they hold, so clearing the list is enough to return it all.
 */
#include "services/analytics/DotParamGroup.h"

#include "services/analytics/DotFactory.h"

namespace quell {

// The reference points at the pooled object, not into the vector, so it stays valid when the
// vector grows.
DotParam& DotParamGroup::Append() {
    dotParams.push_back(DotFactory::GetParam());
    return *dotParams.back();
}

DotParamGroup& DotParamGroup::SetInt(std::string_view key, int value) {
    Append().SetInt(key, value);
    return *this;
}

DotParamGroup& DotParamGroup::SetLong(std::string_view key, std::int64_t value) {
    Append().SetLong(key, value);
    return *this;
}

DotParamGroup& DotParamGroup::SetDouble(std::string_view key, double value) {
    Append().SetDouble(key, value);
    return *this;
}

DotParamGroup& DotParamGroup::SetBoolean(std::string_view key, bool value) {
    Append().SetBoolean(key, value);
    return *this;
}

DotParamGroup& DotParamGroup::SetString(std::string_view key, std::string_view value) {
    Append().SetString(key, value);
    return *this;
}

DotParamGroup& DotParamGroup::AddParam(DotParamPtr param) {
    // Null is skipped here, which lets ToString dereference each entry unchecked.
    if (param) dotParams.push_back(std::move(param));
    return *this;
}

std::string DotParamGroup::ToString() const {
    std::string text;
    for (const DotParamPtr& param : dotParams) {
        text += param->ToString();
        text += "  ";
    }
    return text;
}

void DotParamGroup::Release() {
    dotParams.clear();
}

}  // namespace quell
