#pragma once

#include "engine/object/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Graphic;
class Image;
class CanvasGroup;

// Shortcuts for UI components, made and targeted like those of Tweens.h.
namespace tweens {

// The whole colour (alpha included) of an image or a text.
Tween Tint(Graphic& graphic, Color to, float duration);
// Only the alpha of an image or a text.
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fill(Image& image, float fillAmount, float duration);

}  // namespace tweens
}  // namespace engine
