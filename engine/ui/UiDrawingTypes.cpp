/*
 * Describes the UI drawing components to the type registry in a single function: for each class
 * its base, a factory where one is given, and string keys bound to accessors. Within the function
 * a base is registered ahead of the classes that name it, UIBehaviour first and Graphic before
 * Image and Text. The keys are what templates write, so renaming one breaks the templates that use
 * it, while renaming a C++ member only needs its pointer here changed.
 */
#include "engine/ui/UiDrawingTypes.h"

#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUiDrawingTypes() {
    RegisterSceneTypes();
    auto& r = TypeRegistry::Instance();
    // No factory: it is entered as the common base that the types below name directly or through
    // Graphic.
    r.Register<UIBehaviour>("UIBehaviour").Base<Component>();

    // renderMode travels as text through the name accessors, so a template writes camera rather
    // than a number. scaleFactor has no setter in this entry, so its key can be read but not
    // assigned.
    r.Register<Canvas>("Canvas")
        .Base<UIBehaviour>()
        .Factory()
        .Property("renderMode", &Canvas::renderModeName, &Canvas::SetRenderModeName)
        .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
        .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
        .Property("planeDistance", &Canvas::planeDistance, &Canvas::SetPlaneDistance)
        .Property("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit,
                  &Canvas::SetReferencePixelsPerUnit)
        .Property("additionalShaderChannels", &Canvas::additionalShaderChannels,
                  &Canvas::SetAdditionalShaderChannels)
        .ReadOnly("scaleFactor", &Canvas::scaleFactor);

    // Here scaleFactor is writable, unlike the key of the same name on Canvas.
    r.Register<CanvasScaler>("CanvasScaler")
        .Base<UIBehaviour>()
        .Factory()
        .Property("uiScaleMode", &CanvasScaler::uiScaleModeName, &CanvasScaler::SetUiScaleModeName)
        .Property("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::SetScaleFactor)
        .Property("referenceResolution", &CanvasScaler::referenceResolution,
                  &CanvasScaler::SetReferenceResolution)
        .Property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight,
                  &CanvasScaler::SetMatchWidthOrHeight)
        .Property("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit,
                  &CanvasScaler::SetReferencePixelsPerUnit);

    r.Register<CanvasGroup>("CanvasGroup")
        .Base<UIBehaviour>()
        .Factory()
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups,
                  &CanvasGroup::SetIgnoreParentGroups);

    // Registers no keys of its own, just a base and a factory.
    r.Register<RectMask2D>("RectMask2D").Base<UIBehaviour>().Factory();
    r.Register<Mask>("Mask").Base<UIBehaviour>().Factory().Property("showMaskGraphic", &Mask::showMaskGraphic,
                                                                    &Mask::SetShowMaskGraphic);

    // No factory here either. color and raycastTarget are declared once on this entry, and Image
    // and Text refer to it as their base instead of repeating them.
    r.Register<Graphic>("Graphic")
        .Base<UIBehaviour>()
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget)
        .Method("SetAllDirty", &Graphic::SetAllDirty);

    // type, imageType and fillMethod are names parsed in their setters; an unknown one logs a
    // warning and keeps the current value.
    r.Register<Image>("Image")
        .Base<Graphic>()
        .Factory()
        .Property("sprite", &Image::spritePath, &Image::SetSpritePath)
        .Property("type", &Image::typeName, &Image::SetTypeName)
        // A component's "type" key names the component in a template; this is the name it can set.
        .Property("imageType", &Image::typeName, &Image::SetTypeName)
        .Property("fillMethod", &Image::fillMethodName, &Image::SetFillMethodName)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
        .Method("SetNativeSize", &Image::SetNativeSize);

    // Several keys are shorter than the members behind them: size is fontSize, align is
    // alignmentName and font is fontPath. The two preferred sizes can only be read.
    r.Register<Text>("Text")
        .Base<Graphic>()
        .Factory()
        .Property("text", &Text::text, &Text::SetText)
        .Property("size", &Text::fontSize, &Text::SetFontSize)
        .Property("align", &Text::alignmentName, &Text::SetAlignmentName)
        .Property("font", &Text::fontPath, &Text::SetFontPath)
        .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Property("richText", &Text::supportRichText, &Text::SetSupportRichText)
        .Property("horizontalOverflow", &Text::horizontalOverflowName, &Text::SetHorizontalOverflowName)
        .Property("verticalOverflow", &Text::verticalOverflowName, &Text::SetVerticalOverflowName)
        .ReadOnly("preferredWidth", &Text::preferredWidth)
        .ReadOnly("preferredHeight", &Text::preferredHeight);
}

}  // namespace engine
