#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads the format and length of a WAV or Ogg Vorbis file from its bytes. On failure returns
// nothing and says why in `error`. The bytes come from outside: every read is bounds-checked.
std::optional<AudioClipInfo> ReadAudioClipInfo(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
