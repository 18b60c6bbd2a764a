#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/types/EPropType.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace quell {

class UGUIFlowlight;

// A booster button beside the board: its count badge from the inventory, the add button while the
// count is 0, the shine sweeps and the shake. The drag and tap behaviour of each booster lives in
// its own item; this button only opens the offer page when the count is 0.
//
// Template fields: propType (the EPropType value), number (the badge's Text; its parent is the
// badge), btnAdd (Button). The Animator on the node takes the trigger "Shake"; the shines are the
// UGUIFlowlight components below the node.
class PropItem : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr const char* HANDLE_ANY_DICE = "HANDLE_ANY_DICE";
    static constexpr float kShineTime = 0.917f;
    static constexpr float kShineDelay = 3.0f;

    int count = 0;
    int propType = 0;
    engine::Ref<engine::Text> number;
    engine::Ref<engine::Button> btnAdd;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<UGUIFlowlight>> effectFlowLights;

    EPropType Kind() const { return static_cast<EPropType>(propType); }

    void Refresh();
    void SetNumber(int num);
    void Shake();
    void PlayLoopFlowLight();
    void StopLoopFlowLight();
    void OnAddClick();
    void OnPropClick();
    void OnErrorHandle();

    // The offer page for a kind, opened only until the player has used its add button once.
    static void OpenAddOffer(EPropType kind);
    // "use<name>" and "usebooster" for one booster spent in the running round.
    static void SendUseEvents(EPropType kind, std::string_view eventName);

    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(engine::PointerEventData& event) override;

private:
    void OnNumberChanged(EPropType kind);
    void OnMachineReady();
    void OnAnyDice();

    bool listening_ = false;
    std::uint64_t addListener_ = 0;
};

}  // namespace quell
