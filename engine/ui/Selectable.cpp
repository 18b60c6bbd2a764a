/*
 * Reduces the interactable flags, pointer flags and selection to one state and shows it by
 * multiplying the target graphic's colour. Event handlers change a flag and call
 * EvaluateAndTransition, which calls DoStateTransition only if the state differs from shown_ or
 * shownValid_ has been cleared. A tint is then written at once or faded in by Update. WriteTint
 * and ClearTint share base_ and written_, which separate the graphic's own colour from the tinted
 * one.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/object/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// The flag changes before the selection is dropped, so a state evaluated during that call already
// comes out as Disabled.
void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    EventSystem* es = EventSystem::current();
    if (!on && es && es->currentSelectedGameObject() == &gameObject()) es->SetSelectedGameObject(nullptr);
    EvaluateAndTransition();
}

// Walks from this object up to the root. The stop flag takes effect only after all components of
// an object are seen, so a second group on the same object still counts. Disabled groups are
// skipped, including their wish to ignore parents.
bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (const GameObject* g = &gameObject(); g; g = g->parent()) {
        bool stop = false;
        for (const auto& c : g->components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->enabled()) continue;
            if (!group->interactable()) return false;
            if (group->ignoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    return true;
}

void Selectable::SetTransition(SelectionTransition transition) {
    if (transition_ == transition) return;
    // Must happen while the old transition ends: once it is no longer a colour tint, Update and
    // DoStateTransition leave the graphic alone and the tint would stay on it.
    if (transition_ == SelectionTransition::ColorTint) ClearTint();
    transition_ = transition;
    shownValid_ = false;
    EvaluateAndTransition(true);
}

std::string Selectable::transitionName() const {
    return std::string(ToString(transition_));
}

void Selectable::SetTransitionName(const std::string& name) {
    if (auto v = ParseSelectionTransition(name))
        SetTransition(*v);
    else
        Log::Warning("selectable: unknown transition '{}'", name);
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
    if (targetGraphic_ == graphic) return;
    // Works on the old graphic, so it has to come before the assignment; otherwise the old one
    // would keep its tint.
    ClearTint();
    targetGraphic_ = std::move(graphic);
    shownValid_ = false;
    EvaluateAndTransition(true);
}

// The state is the same but its tint may not be, hence the cleared shownValid_. The new tint fades
// in from the current one unless the fade duration is zero.
void Selectable::SetColors(const ColorBlock& colors) {
    if (colors_ == colors) return;
    colors_ = colors;
    shownValid_ = false;
    EvaluateAndTransition();
}

// Edits a copy, as do the setters below: changing colors_ in place would make the comparison in
// SetColors see no difference and skip the refresh.
void Selectable::SetNormalColor(Color c) {
    ColorBlock b = colors_;
    b.normalColor = c;
    SetColors(b);
}
void Selectable::SetHighlightedColor(Color c) {
    ColorBlock b = colors_;
    b.highlightedColor = c;
    SetColors(b);
}
void Selectable::SetPressedColor(Color c) {
    ColorBlock b = colors_;
    b.pressedColor = c;
    SetColors(b);
}
void Selectable::SetSelectedColor(Color c) {
    ColorBlock b = colors_;
    b.selectedColor = c;
    SetColors(b);
}
void Selectable::SetDisabledColor(Color c) {
    ColorBlock b = colors_;
    b.disabledColor = c;
    SetColors(b);
}
void Selectable::SetColorMultiplier(float m) {
    ColorBlock b = colors_;
    b.colorMultiplier = m;
    SetColors(b);
}
void Selectable::SetFadeDuration(float seconds) {
    ColorBlock b = colors_;
    b.fadeDuration = std::max(0.0f, seconds);
    SetColors(b);
}

// The order of the tests is the priority. A control that is both selected and under the pointer
// shows Selected, and a held press shows Pressed even after the pointer leaves, because
// OnPointerExit does not clear pointerDown_.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(&gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    EventSystem* es = EventSystem::current();
    // OnDisable cleared this flag and the selection may have changed since, so it is read back
    // from the event system.
    hasSelection_ = es && es->currentSelectedGameObject() == &gameObject();
    shownValid_ = false;
    EvaluateAndTransition(true);
}

// Forgets pointer and selection so that the control does not come back looking pressed or hovered,
// and gives the graphic its own colour back.
void Selectable::OnDisable() {
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    ClearTint();
    shownValid_ = false;
}

void Selectable::Update() {
    if (transition_ != SelectionTransition::ColorTint) return;
    // Canvas groups above can change without telling anyone: look every frame.
    EvaluateAndTransition();
    // With a length of 0.1 and frames of 0.04 the ratios are 0.4, 0.8 and 1: the cap makes the
    // last step land on the target. A length of zero fails the test, so nothing is divided by it.
    if (fadeElapsed_ < fadeLength_) {
        fadeElapsed_ = std::min(fadeLength_, fadeElapsed_ + Time::unscaledDeltaTime());
        WriteTint(Color::Lerp(fadeFrom_, fadeTo_, fadeElapsed_ / fadeLength_));
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    EventSystem* es = EventSystem::current();
    if (IsInteractable() && es && !es->alreadySelecting())
        es->SetSelectedGameObject(&gameObject(), &eventData);
    // Set even when the control is not interactable. Disabled wins in currentSelectionState, but
    // if the control becomes usable while the button is held, it shows Pressed.
    pointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

// Does nothing while inactive; OnEnable evaluates afresh. The state is recorded before
// DoStateTransition runs, so a nested evaluation that finds the same state returns at once.
void Selectable::EvaluateAndTransition(bool instant) {
    if (!isActiveAndEnabled()) return;
    const SelectionState state = currentSelectionState();
    if (shownValid_ && state == shown_) return;
    shown_ = state;
    shownValid_ = true;
    DoStateTransition(state, instant);
}

Color Selectable::TintFor(SelectionState state) const {
    Color c = colors_.normalColor;
    switch (state) {
        case SelectionState::Normal:
            c = colors_.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
    }
    // The multiplier scales alpha as well and nothing is capped here: the default disabled tint
    // times 2 gives 1.56 for the colour channels and 1 for alpha.
    const float m = colors_.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition_ != SelectionTransition::ColorTint || !targetGraphic_) return;
    const Color target = TintFor(state);
    if (instant || colors_.fadeDuration <= 0.0f) {
        // Ends a running fade, which Update would otherwise write over this tint on the next
        // frame.
        fadeElapsed_ = fadeLength_ = 0.0f;
        WriteTint(target);
        return;
    }
    // Starting from the tint now shown lets a fade that is interrupted halfway turn without a
    // jump. Nothing is written here; Update does the steps.
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeElapsed_ = 0.0f;
    fadeLength_ = colors_.fadeDuration;
}

// A base of 0.5 with tint 0.78 shows 0.39. If other code then sets 0.8, the colour no longer
// equals written_, so 0.8 becomes the base and the same tint shows 0.624. Multiplying the shown
// colour instead of the base would darken it further with each write.
void Selectable::WriteTint(Color tint) {
    Graphic* g = targetGraphic_.get();
    if (!g) return;
    // A colour someone else wrote since the last tint is the new untinted colour.
    if (!tinting_ || g->color() != written_) base_ = g->color();
    tinting_ = true;
    tint_ = tint;
    written_ = base_ * tint;
    g->SetColor(written_);
}

// Puts the base colour back only if the graphic still shows what was last written, so a colour set
// by other code survives.
void Selectable::ClearTint() {
    if (Graphic* g = targetGraphic_.get(); g && tinting_ && g->color() == written_) g->SetColor(base_);
    tinting_ = false;
    tint_ = fadeFrom_ = fadeTo_ = Color::White();
    fadeElapsed_ = fadeLength_ = 0.0f;
}

}  // namespace engine
