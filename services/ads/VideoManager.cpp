/*
 * Loads clips by name, caches them and plays the one requested last. LoadVideo records the target
 * and its callback, and the load handler compares its own key with that target to decide whether
 * to play. The service and the player are created at first use if none was set.
 */
#include "services/ads/VideoManager.h"

#include <utility>

#include "core/log/QLog.h"

namespace quell {

engine::IVideoService& VideoManager::service() {
    if (!service_) service_ = std::make_unique<engine::DesktopVideoService>();
    return *service_;
}

engine::IVideoPlayer* VideoManager::videoPlayer() {
    if (!videoPlayer_) videoPlayer_ = std::make_unique<engine::DesktopVideoPlayer>();
    return videoPlayer_.get();
}

void VideoManager::LoadVideo(std::string_view name, std::function<void()> loaded) {
    // A cached clip leaves the player and the current target as they are.
    if (videoClips.contains(name)) {
        if (loaded) loaded();
        return;
    }
    // Target, callback and flag are set before the load starts, because the handler reads them and
    // would see old values if the service answered within the call.
    targetName = std::string(name);
    onVideoLoaded = std::move(loaded);
    resourceRequest = true;
    std::weak_ptr<int> alive = alive_;
    const std::string key(name);
    service().LoadClipAsync(std::string(RELATIVE_PATH) + key,
                            [this, alive, key](std::shared_ptr<const engine::VideoClip> clip) {
                                // OnDestroy replaces alive_, which expires this weak pointer, so a
                                // late result touches no member.
                                if (!alive.lock()) return;
                                if (key == targetName) resourceRequest = false;
                                if (!clip) {
                                    QLog::Error("VideoManager: no clip {0}", key);
                                    return;
                                }
                                // Cached even if another clip was asked for since. With hammer and
                                // then magnet requested, a late hammer is stored but only magnet
                                // plays and calls back.
                                videoClips[key] = clip;
                                // Only the clip asked for last goes on the player.
                                if (key != targetName) return;
                                targetClip = clip;
                                engine::IVideoPlayer* player = videoPlayer();
                                player->SetClip(clip);
                                player->Play();
                                // Emptied before the call, so a callback that starts another load
                                // keeps the new callback it sets.
                                if (auto done = std::exchange(onVideoLoaded, nullptr)) done();
                            });
}

void VideoManager::UnloadVideo(std::string_view name) {
    engine::IVideoPlayer* player = videoPlayer();
    // The player lets go of its clip before the service unloads anything.
    player->Stop();
    player->SetClip(nullptr);
    targetClip = nullptr;
    auto it = videoClips.find(name);
    if (it == videoClips.end()) return;
    // This copy keeps the clip alive after the erase, until UnloadClip has had it.
    std::shared_ptr<const engine::VideoClip> clip = it->second;
    videoClips.erase(it);
    service().UnloadClip(clip);
}

void VideoManager::OnDestroy() {
    alive_ = std::make_shared<int>(0);
    onVideoLoaded = nullptr;
    resourceRequest = false;
    Manager::OnDestroy();
}

}  // namespace quell
