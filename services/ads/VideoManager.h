#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/manager/Manager.h"
#include "engine/sdk/VideoSdk.h"

namespace quell {

// Clip names.
struct VideoDefine {
    static constexpr std::string_view HAMMER = "hammer";
    static constexpr std::string_view MAGNET = "magnet";
};

// Loads local video clips ("Video/" + name) and plays them on the scene's player; a loaded clip
// is kept until unloaded. Nothing in the game plays one yet.
class VideoManager : public Manager<VideoManager> {
public:
    static constexpr std::string_view RELATIVE_PATH = "Video/";

    std::map<std::string, std::shared_ptr<const engine::VideoClip>, std::less<>> videoClips;
    std::function<void()> onVideoLoaded;
    std::shared_ptr<const engine::VideoClip> targetClip;
    std::string targetName;
    // A load is on its way.
    bool resourceRequest = false;

    // The desktop's until set otherwise.
    void SetVideoService(std::unique_ptr<engine::IVideoService> service) { service_ = std::move(service); }
    void SetVideoPlayer(std::unique_ptr<engine::IVideoPlayer> player) { videoPlayer_ = std::move(player); }
    engine::IVideoPlayer* videoPlayer();

    // A cached clip only calls back; otherwise the clip is loaded, played, then `loaded` is called.
    void LoadVideo(std::string_view name, std::function<void()> loaded);
    void UnloadVideo(std::string_view name);

    void OnDestroy() override;

private:
    engine::IVideoService& service();

    std::unique_ptr<engine::IVideoService> service_;
    std::unique_ptr<engine::IVideoPlayer> videoPlayer_;
    // Lets a load that ends after a reset be dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace quell
