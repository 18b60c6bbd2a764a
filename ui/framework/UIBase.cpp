/*
 * Implements the untyped side of the property bag and its teardown.
 */
#include "ui/framework/UIBase.h"

namespace quell {

std::any UIBase::Get(const std::string& key) const {
    auto it = mProperty.find(key);
    return it == mProperty.end() ? std::any() : it->second;
}

void UIBase::Set(const std::string& key, std::any value) {
    mProperty[key] = std::move(value);
}

void UIBase::RemoveObject(const std::string& key) {
    mProperty.erase(key);
}

void UIBase::OnDestroy() {
    for (auto& [key, value] : mProperty) {
        // The pointer form of any_cast gives null for values of other types, so ordinary
        // properties are passed over and simply destroyed by the clear below.
        if (auto* entry = std::any_cast<PooledListener>(&value)) {
            *entry->bound = false;
            LambdaObjectPool<>::Release(entry->holder);
        }
    }
    mProperty.clear();
}

}  // namespace quell
