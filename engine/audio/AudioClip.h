#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/object/Object.h"

namespace engine {

// What a clip's header tells: enough to time it without decoding the samples.
struct AudioClipInfo {
    int frequency = 0;  // sample frames per second
    int channels = 0;
    std::int64_t samples = 0;  // sample frames, per channel
};

// A sound asset. It carries its format and length; the samples are decoded by the backend that
// plays it (once per clip and backend), so a silent run never decodes anything.
class AudioClip : public Object {
public:
    // `resourcePath` names the clip in the resource store ("Audio/sound_click"); `file` is what a
    // backend decodes. Both are empty for a clip that does not come from a file.
    AudioClip(std::string name, AudioClipInfo info, std::string resourcePath = {},
              std::filesystem::path file = {});

    float length() const;  // seconds
    int frequency() const { return info_.frequency; }
    int channels() const { return info_.channels; }
    std::int64_t samples() const { return info_.samples; }
    const AudioClipInfo& info() const { return info_; }
    const std::string& resourcePath() const { return resourcePath_; }
    const std::filesystem::path& file() const { return file_; }

private:
    AudioClipInfo info_;
    std::string resourcePath_;
    std::filesystem::path file_;
};

}  // namespace engine
