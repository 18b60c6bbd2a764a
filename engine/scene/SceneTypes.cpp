/*
 * Registers the scene's component types with the type registry under their names, each after the
 * base it refers to.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/object/TypeRegistry.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"

namespace engine {

void RegisterSceneTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<Component>("Component");
    r.Register<Transform>("Transform").Base<Component>();
    // The properties go through the accessors rather than the fields, so a value written by name
    // also advances the change counter and cached rectangles and matrices are recomputed.
    r.Register<RectTransform>("RectTransform")
        .Base<Transform>()
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
    Camera::Register();
    TypeRegistry::Instance().Register<Camera>("Camera").Base<Component>();
}

}  // namespace engine
