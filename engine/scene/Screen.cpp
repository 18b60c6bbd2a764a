/*
 * Defines the screen's starting values, which stand until Screen::Set replaces them.
 */
#include "engine/scene/Screen.h"

namespace engine {

int Screen::width = 1080;
int Screen::height = 1920;
float Screen::dpi = 160.0f;
Rect Screen::safeArea = Rect(0, 0, 1080, 1920);

}  // namespace engine
