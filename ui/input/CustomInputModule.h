#pragma once

#include "engine/ui/StandaloneInputModule.h"

namespace quell {

// The game's one input module. Touches come first, each finger its own pointer; the mouse only in
// frames without touches; then navigation to the selected control. Every move of the game is a
// drag, so the order of the events at a release is part of the contract: for a finger up, click,
// drop and end-drag; for the mouse up, then click or drop, then end-drag.
//
// FoceDeleteInput lets go of every drag in progress at once, for the moments (pause, a full-screen
// advert) when the finger's release would never reach the game.
class CustomInputModule : public engine::StandaloneInputModule {
public:
    enum class InputMode { Mouse = 0, Buttons = 1 };

    InputMode inputMode() const { return InputMode::Mouse; }
    bool allowActivationOnMobileDevice() const { return forceModuleActive; }
    void SetAllowActivationOnMobileDevice(bool allow) { forceModuleActive = allow; }
    bool ForceAutoSelect() const { return false; }

    // Each dragging pointer is released where it is (up, click or drop, end-drag, hover moved on),
    // and the last pointer event is forgotten. The finger's own release later sends nothing, and
    // it drags nothing more until it is lifted. Safe at any time.
    void FoceDeleteInput();

    // The pointer record of the last press or release; null after a forced release.
    engine::PointerEventData* lastInputPointerEvent() const { return inputPointerEvent_.get(); }

    // Without focus on a desktop, a held drag is released here, as FoceDeleteInput does.
    void UpdateModule() override;

protected:
    // Only desktop windows ignore input without focus; on a phone the game never loses touches so.
    bool ShouldIgnoreEventsOnNoFocus() const override;
};

}  // namespace quell
