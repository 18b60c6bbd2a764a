/*
 * Animates UI colours, alpha and fill through tweens::To, with the component itself as both the
 * captured object and the target.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::tweens {

Tween Tint(Graphic& graphic, Color to, float duration) {
    Graphic* g = &graphic;
    return To([g] { return g->color(); }, [g](const Color& c) { g->SetColor(c); }, to, duration, g);
}

// Shares the colour with Tint, so running both on one graphic makes them compete for alpha.
Tween Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return To([g] { return g->color().a; },
              [g](const float& a) {
                  // Rereads the colour on each write, so changes made to red, green and blue
                  // meanwhile survive.
                  Color c = g->color();
                  c.a = a;
                  g->SetColor(c);
              },
              alpha, duration, g);
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return To([g] { return g->alpha(); }, [g](const float& a) { g->SetAlpha(a); }, alpha, duration, g);
}

Tween Fill(Image& image, float fillAmount, float duration) {
    Image* i = &image;
    return To([i] { return i->fillAmount(); }, [i](const float& f) { i->SetFillAmount(f); }, fillAmount,
              duration, i);
}

}  // namespace engine::tweens
