/*
 * Loads sound files as shared AudioClip objects and keeps them in a cache keyed by the requested
 * path. A first request resolves the file, reads it whole, has its clip information parsed and
 * hands the new clip to the current audio backend, if there is one. Later requests return the same
 * object until the unload hook drops it.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipInfoReader.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/object/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

using ClipCache = std::unordered_map<std::string, std::shared_ptr<const AudioClip>>;

ClipCache& Cache() {
    static ClipCache cache;
    // The static initialiser registers the hook once, on first use. The hook calls Cache() again
    // only when it runs, after both statics are ready. A use count of 1 means the cache is the
    // sole owner.
    static const bool hooked = [] {
        Resources::AddUnloadHook(
            [] { std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; }); });
        return true;
    }();
    (void)hooked;
    return cache;
}

std::string ClipName(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::shared_ptr<const AudioClip> Resources::LoadAudioClip(std::string_view path) {
    ClipCache& cache = Cache();
    const std::string key(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    // A failure here or below returns before the emplace, so it is not cached and the next call
    // goes to the disk again.
    const auto file = Resolve(path, {".ogg", ".wav"});
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("audio clip {}: cannot open {}", key, file->string());
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    const Result<AudioClipInfo> info = ReadAudioClipInfo(bytes);
    if (!info) {
        Log::Error("audio clip {}: {}", key, info.error().message);
        return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(ClipName(path), *info, key, *file);
    // Decoded now rather than at its first play, which would stall that frame.
    if (IAudioBackend* backend = CurrentAudioBackend()) backend->Prepare(clip);
    cache.emplace(key, clip);
    return clip;
}

}  // namespace engine
