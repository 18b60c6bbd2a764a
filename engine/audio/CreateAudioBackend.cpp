/*
 * Picks the backend for a run, falling back to silence so that the caller gets a usable backend
 * even when opening the mixer fails.
 */
#include "engine/audio/CreateAudioBackend.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/object/Log.h"

namespace engine {

std::unique_ptr<IAudioBackend> CreateAudioBackend(bool headless) {
    if (headless) return std::make_unique<SilentAudioBackend>();
    Result<std::unique_ptr<MixerAudioBackend>> mixer = MixerAudioBackend::Open();
    // Moves ownership out of the result, converting to the interface pointer.
    if (mixer) return std::move(mixer).value();
    Log::Warning("sound: no sound device ({}); the game goes on without sound", mixer.error().message);
    return std::make_unique<SilentAudioBackend>();
}

}  // namespace engine
