/*
 * Reads a clip's file in full before LoadClipAsync returns and defers just the callback, while the
 * player writes log lines about the clip it holds.
 */
#include "engine/sdk/VideoSdk.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "engine/app/Application.h"
#include "engine/object/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

void DesktopVideoService::LoadClipAsync(std::string_view path,
                                        std::function<void(std::shared_ptr<const VideoClip>)> done) {
    std::shared_ptr<const VideoClip> clip;
    if (auto file = Resources::Resolve(path, {".webm", ".mp4", ".ogv", ".bytes"})) {
        std::ifstream in(*file, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A file that fails to open sets the fail bit without end-of-file, so the clip stays null,
        // as for a missing file.
        if (in || in.eof())
            clip = std::make_shared<const VideoClip>(VideoClip{std::string(path), std::move(bytes)});
    }
    auto finish = [done = std::move(done), clip] {
        if (done) done(clip);
    };
    // Without a current Application there is no queue to post to, so `done` runs before
    // LoadClipAsync returns.
    if (Application* app = Application::Current())
        app->mainThread().Post(std::move(finish));
    else
        finish();
}

void DesktopVideoPlayer::Play() {
    Log::Info("Video: playing {}", clip_ ? clip_->path : std::string("nothing"));
}

void DesktopVideoPlayer::Stop() {
    if (clip_) Log::Info("Video: stopped {}", clip_->path);
}

}  // namespace engine
