#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UIController.h"

namespace quell {

// Wires a control to a page's handler. The handler runs only while the page is alive, so a control
// that outlives its page (the page manager torn down first) does nothing.
template <class P>
void WireClick(P* page, engine::Button* button, void (P::*handler)()) {
    if (!button) return;
    engine::Ref<UIController> self(page);
    button->onClick.AddListener([self, handler] {
        if (auto* alive = dynamic_cast<P*>(self.get())) (alive->*handler)();
    });
}

template <class P>
void WireToggle(P* page, engine::Toggle* toggle, void (P::*handler)(bool)) {
    if (!toggle) return;
    engine::Ref<UIController> self(page);
    toggle->onValueChanged.AddListener([self, handler](bool on) {
        if (auto* alive = dynamic_cast<P*>(self.get())) (alive->*handler)(on);
    });
}

}  // namespace quell
