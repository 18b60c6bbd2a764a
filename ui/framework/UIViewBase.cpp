/*
 * Ties a view to the scene through a Ref to its UIMono; object and rectangle are looked up on each
 * call, not cached.
 */
#include "ui/framework/UIViewBase.h"

#include "engine/scene/GameObject.h"
#include "ui/framework/UIMono.h"

namespace quell {

void UIViewBase::InjectMono(UIMono* mono) {
    uiMono = engine::Ref<UIMono>(mono);
}

engine::GameObject* UIViewBase::gameObject() const {
    UIMono* mono = uiMono.get();
    return mono ? &mono->gameObject() : nullptr;
}

engine::RectTransform* UIViewBase::rectTransform() const {
    engine::GameObject* go = gameObject();
    return go ? go->rectTransform() : nullptr;
}

}  // namespace quell
