/*
 * Binds string names to C++ accessors in the type registry, so that layout components and controls
 * can be created and have their fields set by name. RegisterControlTypes is the single entry
 * point: it makes sure the drawing types are present, then runs the layout, selectable and scroll
 * rect helpers against the one shared registry. Within the helpers a base type is registered
 * before the types that name it in Base, and shared fields are bound once on that base. Enum
 * fields go through accessors that deal in names, and fields pointing at other objects pair a
 * getter ending in Ref with a plain setter.
 */
#include "engine/ui/ControlTypes.h"

#include "engine/object/TypeRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiDrawingTypes.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// The quoted names are what templates refer to, so changing one breaks the templates that use it.
// Renaming a C++ accessor only means changing the pointer beside its string.
void RegisterLayoutTypes(TypeRegistry& r) {
    // There is no Factory call here, because this entry serves as the base of the groups below.
    // The four sizes are bound without setters, so they can be read by name but not assigned;
    // LayoutElement binds the same four names with setters, so which of the two types is addressed
    // decides whether a write is possible.
    r.Register<LayoutGroup>("LayoutGroup")
        .Base<UIBehaviour>()
        .Property("padding", &LayoutGroup::paddingVector, &LayoutGroup::SetPaddingVector)
        .Property("childAlignment", &LayoutGroup::childAlignmentName, &LayoutGroup::SetChildAlignmentName)
        .ReadOnly("minWidth", &LayoutGroup::minWidth)
        .ReadOnly("preferredWidth", &LayoutGroup::preferredWidth)
        .ReadOnly("minHeight", &LayoutGroup::minHeight)
        .ReadOnly("preferredHeight", &LayoutGroup::preferredHeight);

    using HV = HorizontalOrVerticalLayoutGroup;
    // Also registered without a factory: it holds the settings the row and column groups share, so
    // a new shared setting needs adding only here. Like the other entries, each line pairs a
    // getter with its setter.
    r.Register<HV>("HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>()
        .Property("spacing", &HV::spacing, &HV::SetSpacing)
        .Property("childForceExpandWidth", &HV::childForceExpandWidth, &HV::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &HV::childForceExpandHeight, &HV::SetChildForceExpandHeight)
        .Property("childControlWidth", &HV::childControlWidth, &HV::SetChildControlWidth)
        .Property("childControlHeight", &HV::childControlHeight, &HV::SetChildControlHeight);
    // The two concrete groups bind no property of their own; the fields that apply to them sit on
    // HV and, above it, on LayoutGroup.
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HV>().Factory();
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HV>().Factory();

    // The grid derives from LayoutGroup directly and not from HV, so it has to bind its own
    // spacing and has none of the childControl or childForceExpand fields. Corner, axis and
    // constraint are exchanged as names, while constraintCount is bound as a separate property
    // beside the constraint that gives it meaning.
    r.Register<GridLayoutGroup>("GridLayoutGroup")
        .Base<LayoutGroup>()
        .Factory()
        .Property("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::SetSpacing)
        .Property("startCorner", &GridLayoutGroup::startCornerName, &GridLayoutGroup::SetStartCornerName)
        .Property("startAxis", &GridLayoutGroup::startAxisName, &GridLayoutGroup::SetStartAxisName)
        .Property("constraint", &GridLayoutGroup::constraintName, &GridLayoutGroup::SetConstraintName)
        .Property("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::SetConstraintCount);

    // Each axis has its own fit mode, exchanged by name: horizontalFit can be "preferredSize"
    // while verticalFit stays at another mode.
    r.Register<ContentSizeFitter>("ContentSizeFitter")
        .Base<UIBehaviour>()
        .Factory()
        .Property("horizontalFit", &ContentSizeFitter::horizontalFitName,
                  &ContentSizeFitter::SetHorizontalFitName)
        .Property("verticalFit", &ContentSizeFitter::verticalFitName, &ContentSizeFitter::SetVerticalFitName);

    // Unlike the sizes of a layout group, every size here has a setter. The flexible sizes and
    // layoutPriority are bound on this type alone among those registered here.
    r.Register<LayoutElement>("LayoutElement")
        .Base<UIBehaviour>()
        .Factory()
        .Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority);
}

void RegisterSelectableTypes(TypeRegistry& r) {
    // Base entry of the four controls below, so state, transition and colour fields are bound once
    // for all of them. The interactable property and the IsInteractable method are bound to
    // different members and are not interchangeable.
    r.Register<Selectable>("Selectable")
        .Base<UIBehaviour>()
        .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Property("transition", &Selectable::transitionName, &Selectable::SetTransitionName)
        .Property("targetGraphic", &Selectable::targetGraphicRef, &Selectable::SetTargetGraphic)
        .Property("normalColor", &Selectable::normalColor, &Selectable::SetNormalColor)
        .Property("highlightedColor", &Selectable::highlightedColor, &Selectable::SetHighlightedColor)
        .Property("pressedColor", &Selectable::pressedColor, &Selectable::SetPressedColor)
        .Property("selectedColor", &Selectable::selectedColor, &Selectable::SetSelectedColor)
        .Property("disabledColor", &Selectable::disabledColor, &Selectable::SetDisabledColor)
        .Property("colorMultiplier", &Selectable::colorMultiplier, &Selectable::SetColorMultiplier)
        .Property("fadeDuration", &Selectable::fadeDuration, &Selectable::SetFadeDuration)
        .Method("IsInteractable", &Selectable::IsInteractable)
        .Method("Select", &Selectable::Select);

    // A button adds no field or method by name; what a template can set on it comes from
    // Selectable and its bases.
    r.Register<Button>("Button").Base<Selectable>().Factory();

    // The graphic and group fields are references to other objects, where isOn and flipOnClick are
    // plain settings. The state can be set by name in two ways: through the isOn property, bound
    // to SetIsOn, or through the separate method.
    r.Register<Toggle>("Toggle")
        .Base<Selectable>()
        .Factory()
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
        .Property("flipOnClick", &Toggle::flipOnClick, &Toggle::SetFlipOnClick)
        .Property("graphic", &Toggle::graphicRef, &Toggle::SetGraphic)
        .Property("group", &Toggle::groupRef, &Toggle::SetGroup)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);

    // Based on UIBehaviour and not Selectable, so it has no colours, transition or interactable
    // field. Toggles point to their group through their own group property; the group exposes no
    // list of members.
    r.Register<ToggleGroup>("ToggleGroup")
        .Base<UIBehaviour>()
        .Factory()
        .Property("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::SetAllowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff)
        .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn);

    // The range and the value are bound to the setters ending in Field, whereas Scrollbar binds
    // its value to SetValue. The normalized value is derived from no template field of its own and
    // can only be read.
    r.Register<Slider>("Slider")
        .Base<Selectable>()
        .Factory()
        .Property("fillRect", &Slider::fillRectRef, &Slider::SetFillRect)
        .Property("handleRect", &Slider::handleRectRef, &Slider::SetHandleRect)
        .Property("direction", &Slider::directionName, &Slider::SetDirectionName)
        .Property("minValue", &Slider::minValue, &Slider::SetMinValueField)
        .Property("maxValue", &Slider::maxValue, &Slider::SetMaxValueField)
        .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::value, &Slider::SetValueField)
        .ReadOnly("normalizedValue", &Slider::normalizedValue)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);

    r.Register<Scrollbar>("Scrollbar")
        .Base<Selectable>()
        .Factory()
        .Property("handleRect", &Scrollbar::handleRectRef, &Scrollbar::SetHandleRect)
        .Property("direction", &Scrollbar::directionName, &Scrollbar::SetDirectionName)
        .Property("value", &Scrollbar::value, &Scrollbar::SetValue)
        .Property("size", &Scrollbar::size, &Scrollbar::SetSize)
        .Method("SetValueWithoutNotify", &Scrollbar::SetValueWithoutNotify);
}

void RegisterScrollRect(TypeRegistry& r) {
    // The position can be read as one normalizedPosition but is written one axis at a time through
    // the two methods at the end. Likewise velocity has no setter here, and StopMovement is the
    // only entry by name that acts on the motion.
    r.Register<ScrollRect>("ScrollRect")
        .Base<UIBehaviour>()
        .Factory()
        .Property("content", &ScrollRect::contentRef, &ScrollRect::SetContent)
        .Property("viewport", &ScrollRect::viewportRef, &ScrollRect::SetViewport)
        .Property("horizontal", &ScrollRect::horizontal, &ScrollRect::SetHorizontal)
        .Property("vertical", &ScrollRect::vertical, &ScrollRect::SetVertical)
        .Property("movementType", &ScrollRect::movementTypeName, &ScrollRect::SetMovementTypeName)
        .Property("elasticity", &ScrollRect::elasticity, &ScrollRect::SetElasticity)
        .Property("inertia", &ScrollRect::inertia, &ScrollRect::SetInertia)
        .Property("decelerationRate", &ScrollRect::decelerationRate, &ScrollRect::SetDecelerationRate)
        .Property("scrollSensitivity", &ScrollRect::scrollSensitivity, &ScrollRect::SetScrollSensitivity)
        .Property("horizontalScrollbar", &ScrollRect::horizontalScrollbarRef,
                  &ScrollRect::SetHorizontalScrollbar)
        .Property("verticalScrollbar", &ScrollRect::verticalScrollbarRef, &ScrollRect::SetVerticalScrollbar)
        .ReadOnly("normalizedPosition", &ScrollRect::normalizedPosition)
        .ReadOnly("velocity", &ScrollRect::velocity)
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

}  // namespace

void RegisterControlTypes() {
    auto& r = TypeRegistry::Instance();
    // Graphic stands for the whole set of drawing types: finding it in the registry means they
    // were registered earlier, so they are not registered again. This comes first because controls
    // refer to graphics, for example through targetGraphic.
    if (!r.Get<Graphic>()) RegisterUiDrawingTypes();
    RegisterLayoutTypes(r);
    RegisterSelectableTypes(r);
    RegisterScrollRect(r);
}

}  // namespace engine
