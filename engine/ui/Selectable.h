#pragma once

#include <string>

#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "engine/ui/ControlEnums.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// The tints of a colour-tint transition; the target graphic's own colour is multiplied by the
// tint of the current state (times colorMultiplier), fading over fadeDuration seconds.
struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// Base of the controls: whether it can be used (its own flag and the canvas groups above it), and
// the state a pointer and the event system's selection put it in, shown on its target graphic
// when the transition is a colour tint. The transition is off by default, so a control never
// fights other code over its graphic's colour unless a template asks for the tint.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable() const { return interactable_; }
    // Switching it off also drops the event system's selection of it.
    void SetInteractable(bool on);
    // Interactable and not switched off by a canvas group above it.
    bool IsInteractable() const;

    SelectionTransition transition() const { return transition_; }
    void SetTransition(SelectionTransition transition);
    std::string transitionName() const;
    void SetTransitionName(const std::string& name);

    // Defaults, when it wakes up, to the graphic on the same object.
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    Ref<Graphic> targetGraphicRef() const { return targetGraphic_; }
    void SetTargetGraphic(Ref<Graphic> graphic);

    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    // One tint at a time, as templates set them.
    Color normalColor() const { return colors_.normalColor; }
    void SetNormalColor(Color c);
    Color highlightedColor() const { return colors_.highlightedColor; }
    void SetHighlightedColor(Color c);
    Color pressedColor() const { return colors_.pressedColor; }
    void SetPressedColor(Color c);
    Color selectedColor() const { return colors_.selectedColor; }
    void SetSelectedColor(Color c);
    Color disabledColor() const { return colors_.disabledColor; }
    void SetDisabledColor(Color c);
    float colorMultiplier() const { return colors_.colorMultiplier; }
    void SetColorMultiplier(float m);
    float fadeDuration() const { return colors_.fadeDuration; }
    void SetFadeDuration(float seconds);

    // Disabled when not interactable; else pressed, selected, highlighted (pointer over) or normal.
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return hasSelection_; }
    // Makes it the event system's selected object.
    void Select();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    Selectable() = default;

    // Shows a state; the default runs the colour tint. `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);

private:
    Color TintFor(SelectionState state) const;
    void WriteTint(Color tint);
    void ClearTint();

    bool interactable_ = true;
    SelectionTransition transition_ = SelectionTransition::None;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownValid_ = false;

    // The tint fades from `fadeFrom_` to `fadeTo_`; the graphic shows its base colour times the tint.
    bool tinting_ = false;
    Color base_;
    Color written_;
    Color tint_{1, 1, 1, 1};
    Color fadeFrom_{1, 1, 1, 1};
    Color fadeTo_{1, 1, 1, 1};
    float fadeElapsed_ = 0.0f;
    float fadeLength_ = 0.0f;
};

}  // namespace engine
