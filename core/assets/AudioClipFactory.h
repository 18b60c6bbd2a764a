#pragma once

#include "core/assets/SingleResourceFactory.h"

namespace engine {
class AudioClip;
}

namespace quell {

// Sound clips under "AudioClip/".
class AudioClipFactory : public SingleResourceFactory<engine::AudioClip> {
public:
    AudioClipFactory();
};

}  // namespace quell
