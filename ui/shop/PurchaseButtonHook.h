#pragma once

#include <functional>

#include "engine/object/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
}

namespace quell {

// One purchase handler on one button. Connecting again replaces the handler, so an item that is
// filled twice still buys once per press.
class PurchaseButtonHook {
public:
    PurchaseButtonHook() = default;
    PurchaseButtonHook(const PurchaseButtonHook&) = delete;
    PurchaseButtonHook& operator=(const PurchaseButtonHook&) = delete;
    ~PurchaseButtonHook() { Disconnect(); }

    void Connect(engine::Button* button, std::function<void()> onPress);
    void Disconnect();
    bool connected() const { return id_ != 0 && static_cast<bool>(button_); }

private:
    engine::Ref<engine::Button> button_;
    engine::UiEvent<>::ListenerId id_ = 0;
};

}  // namespace quell
