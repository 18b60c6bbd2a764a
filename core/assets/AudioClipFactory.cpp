/*
 * Hands the base class the clip folder and loader, so GetSingleResources("hit") loads
 * "AudioClip/hit" on its first call.
 */
#include "core/assets/AudioClipFactory.h"

#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"

namespace quell {

AudioClipFactory::AudioClipFactory()
    : SingleResourceFactory("AudioClip/",
                            [](std::string_view path) { return engine::Resources::LoadAudioClip(path); }) {}

}  // namespace quell
