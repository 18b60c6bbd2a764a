#pragma once

#include "engine/scene/Rect.h"

namespace engine {

// The window's drawable size in pixels. Screen points have their origin at the bottom-left with y
// up, as the game's coordinate maths expects; the window layer flips SDL's coordinates.
struct Screen {
    static int width;
    static int height;
    static float dpi;
    static Rect safeArea;

    static void Set(int w, int h, float dotsPerInch = 160.0f) {
        width = w;
        height = h;
        dpi = dotsPerInch;
        safeArea = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
    }
};

}  // namespace engine
