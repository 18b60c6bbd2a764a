#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false also at least one (the first,
// when it starts with none on).
class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // Switches every other toggle of the group off, raising their onValueChanged when asked.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;  // those on, in the order they joined
    Toggle* GetFirstActiveToggle() const;
    // Also when switching off is not allowed.
    void SetAllTogglesOff(bool sendCallback = true);
    // At most one on, and one when switching off is not allowed.
    void EnsureValidState();
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

    void Start() override;
    void OnEnable() override;

private:
    void Prune();

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
