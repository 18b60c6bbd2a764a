#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace quell {

// The next-dice booster button: a tap spends one booster and deals new pieces to the hand. Usable
// once the board has been ready at least once.
class NextDiceItem : public engine::Component,
                     public engine::IPointerClickHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    static constexpr const char* ON_MACHINE_FSM_READY = "ON_MACHINE_FSM_READY";

    bool canProp = false;

    void OnMachineReady();
    void OnClick();

    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(engine::PointerEventData& event) override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

private:
    bool listening_ = false;
};

}  // namespace quell
