#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A loaded video clip: its resource path and its bytes, as the player takes them.
struct VideoClip {
    std::string path;
    std::vector<std::uint8_t> data;
};

// Loads clips from the game's resources.
class IVideoService {
public:
    virtual ~IVideoService() = default;

    // `done` runs later on the main thread, with the clip or null when there is none.
    virtual void LoadClipAsync(std::string_view path,
                               std::function<void(std::shared_ptr<const VideoClip>)> done) = 0;
    virtual void UnloadClip(const std::shared_ptr<const VideoClip>& clip) = 0;
};

// The scene's video player.
class IVideoPlayer {
public:
    virtual ~IVideoPlayer() = default;

    virtual void SetClip(std::shared_ptr<const VideoClip> clip) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

// The desktop's: clips are read from the resources folder and handed over on the next frame;
// the player cannot decode video, so playing only logs the clip.
class DesktopVideoService final : public IVideoService {
public:
    void LoadClipAsync(std::string_view path,
                       std::function<void(std::shared_ptr<const VideoClip>)> done) override;
    void UnloadClip(const std::shared_ptr<const VideoClip>&) override {}
};

class DesktopVideoPlayer final : public IVideoPlayer {
public:
    void SetClip(std::shared_ptr<const VideoClip> clip) override { clip_ = std::move(clip); }
    void Play() override;
    void Stop() override;

private:
    std::shared_ptr<const VideoClip> clip_;
};

// Scriptable ones for tests: loads wait until the test finishes them; the player records.
class FakeVideoService final : public IVideoService {
public:
    struct Load {
        std::string path;
        std::function<void(std::shared_ptr<const VideoClip>)> done;
    };
    std::vector<Load> pending;
    std::vector<std::string> unloaded;

    void LoadClipAsync(std::string_view path,
                       std::function<void(std::shared_ptr<const VideoClip>)> done) override {
        pending.push_back({std::string(path), std::move(done)});
    }
    void UnloadClip(const std::shared_ptr<const VideoClip>& clip) override {
        unloaded.push_back(clip ? clip->path : std::string());
    }
    // Finishes the oldest load, with a clip unless `found` is false.
    void FinishLoad(bool found = true) {
        if (pending.empty()) return;
        Load load = std::move(pending.front());
        pending.erase(pending.begin());
        load.done(found ? std::make_shared<const VideoClip>(VideoClip{load.path, {1, 2, 3}}) : nullptr);
    }
};

class FakeVideoPlayer final : public IVideoPlayer {
public:
    std::shared_ptr<const VideoClip> clip;
    std::vector<std::string> trace;  // "play <path>", "stop"

    void SetClip(std::shared_ptr<const VideoClip> given) override { clip = std::move(given); }
    void Play() override { trace.push_back("play " + (clip ? clip->path : std::string("<none>"))); }
    void Stop() override { trace.push_back("stop"); }
};

}  // namespace engine
