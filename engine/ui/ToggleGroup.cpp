/*
 * Keeps a list of member toggles and enforces how many may be on. Toggles register themselves and
 * report being switched on; the group answers by switching the others off through their setters,
 * which lead back into Toggle::Set and its check of allowSwitchOff and AnyTogglesOn.
 * EnsureValidState repairs the whole list when the group starts or is enabled.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Prune() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&toggle)) == toggles_.end()) {
        Log::Warning("toggle group {}: {} is not one of its toggles", gameObject().name(),
                     toggle.gameObject().name());
        return;
    }
    // Their callbacks may change the group: walk a snapshot.
    const std::vector<Ref<Toggle>> snapshot = toggles_;
    for (const auto& ref : snapshot) {
        Toggle* other = ref.get();
        if (!other || other == &toggle) continue;
        // The reporting toggle is already on when Toggle calls this, so switching the others off
        // passes the last-one-on check.
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    Prune();
    // Registering twice keeps the one entry and its place in the order.
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&toggle)) == toggles_.end())
        toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& ref : toggles_)
        if (Toggle* t = ref.get(); t && t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const auto& ref : toggles_)
        if (Toggle* t = ref.get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allow = allowSwitchOff_;
    // Otherwise the last toggle on would turn itself back on in Toggle::Set.
    allowSwitchOff_ = true;
    const std::vector<Ref<Toggle>> snapshot = toggles_;
    for (const auto& ref : snapshot) {
        if (Toggle* t = ref.get()) {
            if (sendCallback)
                t->SetIsOn(false);
            else
                t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = allow;
}

void ToggleGroup::EnsureValidState() {
    // Prune first, since front() below is dereferenced and must not be an empty ref.
    Prune();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
    std::vector<Toggle*> on = ActiveToggles();
    if (on.size() <= 1) return;
    // The earliest joined wins: with A off, B and C on, B stays and C goes off.
    Toggle* keep = on.front();
    for (Toggle* t : on)
        if (t != keep) t->SetIsOn(false);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnEnable() {
    EnsureValidState();
}

}  // namespace engine
