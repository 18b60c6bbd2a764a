#include "engine/audio/CreateAudioBackend.h"

#include <string>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/object/Log.h"

namespace engine {

std::unique_ptr<IAudioBackend> CreateAudioBackend(bool headless) {
    if (headless) return std::make_unique<SilentAudioBackend>();
    std::string error;
    if (auto mixer = MixerAudioBackend::Open(error)) return mixer;
    Log::Warning("sound: no sound device ({}); the game goes on without sound", error);
    return std::make_unique<SilentAudioBackend>();
}

}  // namespace engine
