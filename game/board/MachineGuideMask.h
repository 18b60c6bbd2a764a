#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace quell {

class MachineGuideMaskHoles;
class MachineGuideMaskImage;

// The dark mask of the first-play guide: the step's text, a pointing hand, the continue line, and
// holes through which touches reach the board. A tap on the mask advances a tap step.
//
// Template fields: TextGuide (Text), CgGuide (CanvasGroup), MaskImage (MachineGuideMaskImage),
// HandAnimator (Animator with the triggers "Click" and "Put"), TextContinue (Text), HandRoot
// (node above the mask where the hand piece is put).
class MachineGuideMask : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr const char* kContinueText = "Tap to continue";

    engine::Ref<engine::Text> TextGuide;
    engine::Ref<engine::CanvasGroup> CgGuide;
    engine::Ref<MachineGuideMaskImage> MaskImage;
    engine::Ref<engine::Animator> HandAnimator;
    engine::Ref<engine::Text> TextContinue;
    engine::Ref<engine::RectTransform> HandRoot;

    void Show();
    void Hide();
    void SetText(const std::string& guideContent);
    void SetText(const std::string& guideContent, glm::vec2 textPosition);
    // The mask picture lets touches through these rectangles; null drops the list.
    void SetHoles(const std::vector<engine::Ref<engine::RectTransform>>* holeList);
    // Follows the hole grid's list as the guide opens and closes holes.
    void SetHoles(MachineGuideMaskHoles* holes);
    void PlayHandClikAnimation();
    void PlayHandPutAnimation();
    void StopHandAnimation();
    void ShowContinueText();
    void HideContinueText();

    void OnPointerClick(engine::PointerEventData& event) override;

private:
    int showCount_ = 0;
};

}  // namespace quell
