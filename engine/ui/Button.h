#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Raises onClick for a left click (or a submit) while it is active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
};

}  // namespace engine
