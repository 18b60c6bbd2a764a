/*
 * Checks how video clips are loaded, cached, played and unloaded, first through a fake service and
 * player, then with the desktop service reading a real file. With the fakes, LoadVideo leaves a
 * request in the service's pending list, and nothing more happens until the test calls FinishLoad.
 * The video manager is a singleton, so the fixture empties it after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/sdk/VideoSdk.h"
#include "services/ads/VideoManager.h"
#include "tests/support/TempFolder.h"

namespace quell {
namespace {

class VideoManagerTest : public ::testing::Test {
protected:
    VideoManagerTest() {
        auto serviceOwned = std::make_unique<engine::FakeVideoService>();
        service = serviceOwned.get();
        auto playerOwned = std::make_unique<engine::FakeVideoPlayer>();
        player = playerOwned.get();
        manager.SetVideoService(std::move(serviceOwned));
        manager.SetVideoPlayer(std::move(playerOwned));
    }
    // The cache is cleared so that a clip loaded by one test can't be served to the next, which
    // would then find no pending request.
    ~VideoManagerTest() override {
        manager.OnDestroy();
        manager.videoClips.clear();
        manager.SetVideoService(nullptr);
        manager.SetVideoPlayer(nullptr);
    }

    VideoManager& manager = VideoManager::Instance();
    engine::FakeVideoService* service = nullptr;
    engine::FakeVideoPlayer* player = nullptr;
};

TEST_F(VideoManagerTest, AClipIsLoadedPlayedOnceAndThenServedFromTheCache) {
    int loaded = 0;
    manager.LoadVideo(VideoDefine::HAMMER, [&loaded] { ++loaded; });
    ASSERT_EQ(service->pending.size(), 1u);
    EXPECT_EQ(service->pending[0].path, "Video/hammer");
    EXPECT_EQ(loaded, 0) << "the load is asynchronous";
    service->FinishLoad();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(player->trace, std::vector<std::string>{"play Video/hammer"});

    manager.LoadVideo(VideoDefine::HAMMER, [&loaded] { ++loaded; });
    EXPECT_EQ(loaded, 2) << "cached: called back at once";
    EXPECT_TRUE(service->pending.empty());
    EXPECT_EQ(player->trace.size(), 1u) << "and not played again";

    // Unloading undoes all three effects of a load: the player stops, its clip is dropped and the
    // service is told the path. The cache entry goes too, so the next load has to ask the service
    // again.
    manager.UnloadVideo(VideoDefine::HAMMER);
    EXPECT_EQ(player->trace.back(), "stop");
    EXPECT_EQ(player->clip, nullptr);
    EXPECT_EQ(service->unloaded, std::vector<std::string>{"Video/hammer"});
    manager.LoadVideo(VideoDefine::HAMMER, {});
    EXPECT_EQ(service->pending.size(), 1u) << "unloaded: loaded anew";
}

TEST_F(VideoManagerTest, AMissingClipIsLoggedAndPlaysNothing) {
    int loaded = 0;
    manager.LoadVideo("nothing", [&loaded] { ++loaded; });
    // A load that fails doesn't call back, and it leaves no empty entry under the name that could
    // pass for a cached clip.
    service->FinishLoad(false);
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(player->trace.empty());
    EXPECT_FALSE(manager.videoClips.contains("nothing"));
}

TEST(DesktopVideo, ReadsAClipFromTheResourcesFolder) {
    const std::filesystem::path previous = engine::Resources::root();
    const testing::TempFolder temp;
    const std::filesystem::path root = temp.path();
    std::filesystem::create_directories(root / "Video");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // service reads it. The request leaves out the ".webm" ending.
    std::ofstream(root / "Video" / "magnet.webm", std::ios::binary) << "clip";
    engine::Resources::SetRoot(root);
    std::vector<std::shared_ptr<const engine::VideoClip>> got;
    engine::DesktopVideoService service;
    auto keep = [&got](std::shared_ptr<const engine::VideoClip> clip) { got.push_back(std::move(clip)); };
    service.LoadClipAsync("Video/magnet", keep);
    service.LoadClipAsync("Video/hammer", keep);
    // The resource root is global. It is put back before the first ASSERT, which would otherwise
    // leave the test early with the root still on the temporary folder.
    engine::Resources::SetRoot(previous);
    ASSERT_EQ(got.size(), 2u) << "no application: handed over at once";
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(std::string(got[0]->data.begin(), got[0]->data.end()), "clip");
    // A missing file still calls back, with null, so the caller isn't left waiting.
    EXPECT_EQ(got[1], nullptr);
}

}  // namespace
}  // namespace quell
