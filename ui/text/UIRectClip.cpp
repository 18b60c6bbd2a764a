/*
 * Keeps a renderer's clip rectangle on the area of the nearest mask. Awake gives the renderer its
 * own material, finds the mask, listens to the enclosing scroll view and sets the rectangle once;
 * each scroll event then runs setClip again. OnDestroy removes the listener, because it captures
 * this component.
 */
#include "ui/text/UIRectClip.h"

#include "core/log/QLog.h"
#include "engine/anim/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace quell {

namespace {

// The search starts at the object itself, so a mask beside the component counts too.
engine::RectTransform* NearestMask(engine::GameObject* go) {
    for (; go; go = go->parent())
        if (go->GetComponent<engine::Mask>() || go->GetComponent<engine::RectMask2D>())
            return go->rectTransform();
    return nullptr;
}

}  // namespace

void UIRectClip::Awake() {
    if (auto* renderer = GetComponent<engine::Renderer>()) {
        const auto& shared = renderer->material() ? renderer->material() : engine::Material::DefaultUI();
        // Writing the clip values into a shared material would clip every other object drawn with
        // it.
        mt = shared->Instantiate();
        renderer->SetMaterial(mt);
    }
    maskRtf = engine::Ref<engine::RectTransform>(NearestMask(&gameObject()));
    if (!maskRtf) QLog::Warning("UIRectClip: no mask above " + gameObject().name() + ", nothing to clip to");
    if (auto* scroll = gameObject().GetComponentInParent<engine::ScrollRect>(true)) {
        scroll_ = engine::Ref<engine::ScrollRect>(scroll);
        scrolled_ = scroll->onValueChanged.AddListener([this](glm::vec2) { setClip(); });
    }
    setClip();
}

void UIRectClip::setClip() {
    const engine::RectTransform* mask = maskRtf.get();
    if (!mask || !mt) return;
    const auto corners = mask->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    // Two opposite corners describe an unrotated mask: (1, 2) and (5, 6) give {1, 2, 5, 6}, lower
    // corner first.
    mt->SetVector("_ClipRect", {corners[0].x, corners[0].y, corners[2].x, corners[2].y});
    mt->SetFloat("_UseClipRect", 1.0f);
}

void UIRectClip::OnDestroy() {
    if (engine::ScrollRect* scroll = scroll_.get()) scroll->onValueChanged.RemoveListener(scrolled_);
}

}  // namespace quell
