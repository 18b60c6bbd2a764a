/*
 * Finds a tab's toggle and click listener, and lets its owner set the click handler.
 */
#include "ui/widgets/UIToggleCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace quell {

void UIToggleCell::Awake() {
    if (!m_Toggle) m_Toggle = engine::Ref<engine::Toggle>(GetComponent<engine::Toggle>());
    m_Event = engine::Ref<UISimpleEventListener>(UISimpleEventListener::Get(gameObject()));
}

void UIToggleCell::AddListener(ClickHandler handler) {
    // Covers a call made before Awake has filled the listener in.
    if (!m_Event) m_Event = engine::Ref<UISimpleEventListener>(UISimpleEventListener::Get(gameObject()));
    // Clearing first keeps repeated calls from stacking handlers.
    m_Event->onPointerClick.RemoveAllListeners();
    m_Event->onPointerClick.AddListener(std::move(handler));
}

}  // namespace quell
