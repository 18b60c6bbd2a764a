/*
 * Stores a clip's header data and paths, and works out its length from frame count and rate.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, AudioClipInfo info, std::string resourcePath,
                     std::filesystem::path file)
    : Object(std::move(name)), info_(info), resourcePath_(std::move(resourcePath)), file_(std::move(file)) {}

float AudioClip::length() const {
    // Without a rate the length is 0; 22050 frames at 44100 Hz give 0.5.
    if (info_.frequency <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(info_.samples) / info_.frequency);
}

}  // namespace engine
