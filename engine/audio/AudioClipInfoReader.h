#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/object/Result.h"

namespace engine {

// Reads the format and length of a WAV or Ogg Vorbis file from its bytes. The bytes come from
// outside: every read is bounds-checked.
Result<AudioClipInfo> ReadAudioClipInfo(std::span<const std::uint8_t> bytes);

}  // namespace engine
