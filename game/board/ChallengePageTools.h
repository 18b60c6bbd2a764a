#pragma once

#include <cstdint>

#include "core/async/AsyncProcessorManager.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIController.h"

namespace quell::PageTools {

// A tap on the button runs the page's handler while the page is alive.
template <class P>
void OnClick(engine::Button* button, P* page, void (P::*handler)()) {
    if (!button) return;
    engine::Ref<UIController> self(page);
    button->onClick.AddListener([self, handler] {
        if (auto* target = dynamic_cast<P*>(self.get())) (target->*handler)();
    });
}

// The handler runs after that many seconds of game time unless the page is gone by then.
template <class P>
std::uint32_t After(P* page, float seconds, void (P::*handler)()) {
    engine::Ref<UIController> self(page);
    return AsyncProcessorManager::AddTimeProcessor(seconds, [self, handler] {
        if (auto* target = dynamic_cast<P*>(self.get())) (target->*handler)();
    });
}

}  // namespace quell::PageTools
