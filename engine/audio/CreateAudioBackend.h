#pragma once

#include <memory>

#include "engine/audio/IAudioBackend.h"

namespace engine {

// The backend for a run: silent when headless; otherwise the mixer, or silent with one log line
// when no sound device can be opened. The caller owns it and makes it current.
std::unique_ptr<IAudioBackend> CreateAudioBackend(bool headless);

}  // namespace engine
