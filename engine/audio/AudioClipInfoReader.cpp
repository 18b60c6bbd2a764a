#include "engine/audio/AudioClipInfoReader.h"

#include <climits>
#include <cstring>

#include <SDL.h>

namespace engine {

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t at, const char* magic, std::size_t n) {
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, magic, n) == 0;
}

std::uint64_t ReadLE(std::span<const std::uint8_t> bytes, std::size_t at, int n) {
    std::uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | bytes[at + static_cast<std::size_t>(i)];
    return v;
}

// SDL reads every WAV flavour it can play (PCM, float, ADPCM, A-law, mu-law); it decodes to get
// the length, which is cheap for the short files a game ships as WAV.
Result<AudioClipInfo> ReadWav(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return Error{"file too large"};
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &length)) {
        return Error{std::string("unreadable WAV: ") + SDL_GetError()};
    }
    SDL_FreeWAV(buffer);
    const int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    if (wav.freq <= 0 || frameBytes <= 0) {
        return Error{"WAV without a usable format"};
    }
    return AudioClipInfo{wav.freq, wav.channels, static_cast<std::int64_t>(length / frameBytes)};
}

// Ogg pages: "OggS", version, flags, granule position (8), serial (4), sequence (4), CRC (4),
// segment count, segment table, payload. The first packet of a Vorbis stream is its identification
// header (channels, rate); the granule position of the stream's last page is its length in frames.
Result<AudioClipInfo> ReadOggVorbis(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kHeader = 27;
    constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};
    std::optional<AudioClipInfo> info;
    std::uint32_t serial = 0;
    std::uint64_t lastGranule = kNoGranule;
    std::size_t at = 0;
    while (StartsWith(bytes, at, "OggS", 4) && bytes.size() >= at + kHeader) {
        const std::size_t segments = bytes[at + 26];
        if (bytes.size() < at + kHeader + segments) break;
        std::size_t payloadSize = 0;
        for (std::size_t i = 0; i < segments; ++i) payloadSize += bytes[at + kHeader + i];
        const std::size_t payload = at + kHeader + segments;
        if (bytes.size() < payload + payloadSize) break;  // truncated: keep what the whole pages said
        const auto pageSerial = static_cast<std::uint32_t>(ReadLE(bytes, at + 14, 4));
        if (!info) {
            if (payloadSize < 16 || !StartsWith(bytes, payload, "\x01vorbis", 7)) {
                return Error{"not an Ogg Vorbis stream"};
            }
            const int channels = bytes[payload + 11];
            const auto rate = ReadLE(bytes, payload + 12, 4);
            if (channels == 0 || rate == 0 || rate > INT_MAX) {
                return Error{"Vorbis header without a usable format"};
            }
            info = AudioClipInfo{static_cast<int>(rate), channels, 0};
            serial = pageSerial;
        } else if (pageSerial == serial) {
            const std::uint64_t granule = ReadLE(bytes, at + 6, 8);
            if (granule != kNoGranule) lastGranule = granule;
        }
        at = payload + payloadSize;
    }
    if (!info) {
        return Error{"unreadable Ogg page"};
    }
    if (lastGranule == kNoGranule || lastGranule > static_cast<std::uint64_t>(INT64_MAX)) {
        return Error{"Ogg stream without audio pages"};
    }
    info->samples = static_cast<std::int64_t>(lastGranule);
    return *info;
}

}  // namespace

Result<AudioClipInfo> ReadAudioClipInfo(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, 0, "RIFF", 4) && StartsWith(bytes, 8, "WAVE", 4)) return ReadWav(bytes);
    if (StartsWith(bytes, 0, "OggS", 4)) return ReadOggVorbis(bytes);
    return Error{"neither WAV nor Ogg"};
}

}  // namespace engine
