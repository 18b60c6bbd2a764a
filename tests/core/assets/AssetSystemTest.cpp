/*
 * Exercises the asset layer from the path handling up to finished objects: the loader,
 * AssetManager, AtlasManager and AssetSystem. Most tests write small files into a private resource
 * root, load them through the public calls and check both the result and the number of log lines.
 * Results arrive through callbacks, and the tests read them right after the call because delivery
 * happens before it returns. The recurring rule is that a failed load gives an empty result and,
 * except for tables, one error in the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetManager.h"
#include "core/assets/AssetSystem.h"
#include "core/assets/AtlasManager.h"
#include "core/assets/ResourcesLoader_Origin.h"
#include "core/assets/SpriteAtlas.h"
#include "core/log/QLog.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "tests/core/assets/AssetTestRoot.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

class AssetSystemTest : public testing::AppFixture {
protected:
    AssetSystemTest() : root(dataDir / "resources") {
        // Logging is set up first and the captured lines are cleared after it, so a test can
        // demand an empty log without tripping over lines from the setup.
        QLog::Init("-1", "Info|Warning|Error", "-1");
        log.lines.clear();
    }

    int Errors(const std::string& text) const { return log.Count(engine::LogLevel::Error, text); }

    testing::AssetTestRoot root;
    AssetSystem& assets = AssetSystem::Instance();
};

TEST(ResourcesLoader_Origin, GetResourcesPathStripsOnlyTheLastSegmentsExtension) {
    // Only a dot after the last slash counts, and only the last such dot: "UI.v2/Lobby" stays
    // whole, while "Effect.tar.gz" loses just ".gz".
    const std::pair<const char*, const char*> cases[] = {
        {"Tables/Item.json", "Tables/Item"}, {"Tables/Item", "Tables/Item"},  {"UI.v2/Lobby", "UI.v2/Lobby"},
        {"UI.v2/Lobby.json", "UI.v2/Lobby"}, {"Effect.tar.gz", "Effect.tar"}, {"", ""},
    };
    for (const auto& [path, stripped] : cases)
        EXPECT_EQ(ResourcesLoader_Origin::GetResourcesPath(path), stripped) << path;
}

class CountingLoader : public IResourcesLoader {
public:
    void LoadAsync(std::string_view path, AssetType type, const LoadAssetFinished& onFinish) override {
        ++asyncLoads;
        if (onFinish) onFinish(Load(path, type));
        // The asynchronous path delivers through Load, which counts itself; taking that one off
        // again keeps loads to direct calls.
        --loads;
    }
    Asset Load(std::string_view, AssetType) override {
        ++loads;
        return {};
    }
    int loads = 0, asyncLoads = 0;
};

TEST(AssetManager, LoadsFromFileOnlyForACallbackAndNothingForOtherLoadTypes) {
    auto& manager = Wend::AssetManager::Instance();
    auto fake = std::make_unique<CountingLoader>();
    // Ownership moves to the manager on the next line; this raw pointer stays valid until the
    // manager's loader is replaced at the end.
    CountingLoader* loader = fake.get();
    // The manager is a singleton shared with other tests, so its own loader is kept here and put
    // back afterwards.
    std::unique_ptr<IResourcesLoader> previous = std::exchange(manager.resourcesloader, std::move(fake));
    int delivered = 0;
    const LoadAssetFinished count = [&](const Asset&) { ++delivered; };

    // With no callback there is nobody to receive the asset, so the loader is not even called.
    manager.LoadAsset("Tables/Item.json", AssetType::Text, LoadType::LoadFromFile, nullptr);
    EXPECT_EQ(loader->loads, 0);
    manager.LoadAsset("Tables/Item.json", AssetType::Text, LoadType::LoadFromFile, count);
    manager.LoadAsset("Tables/Item.json", AssetType::Text, LoadType::LoadFromFileAsync, count);
    manager.LoadAsset("Tables/Item.json", AssetType::Text, LoadType::WWW, count);
    // Of the three calls with a callback, the first reaches Load, the second LoadAsync, and the
    // WWW one neither. That is why only two deliveries are counted.
    EXPECT_EQ(loader->loads, 1);
    EXPECT_EQ(loader->asyncLoads, 1);
    EXPECT_EQ(delivered, 2) << "both deliver before returning";
    manager.resourcesloader = std::move(previous);
}

TEST_F(AssetSystemTest, TablesAreReadByTheirFileNameAndAMissingOneIsNotReported) {
    root.Write("Tables/Item.json", R"([{"id": 1}])");
    EXPECT_EQ(assets.LoadTableText("Tables/Item.json"), R"([{"id": 1}])");
    // The text [{"id": 1}] is 11 bytes long, the space included.
    EXPECT_EQ(assets.LoadTableBytes("Tables/Item.json")->size(), 11u);
    EXPECT_EQ(assets.LoadTableText("Tables/Missing.json"), std::nullopt);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AssetSystemTest, AtlasesAreLoadedOnceAndAMissingOneIsReportedOnce) {
    // A folder under Atlas forms the atlas, and each image in it becomes a sprite named after its
    // file without the extension.
    root.Copy("Test/Sprites/blue.png", "Atlas/AssetTestItems/coin.png");
    root.Copy("Test/Sprites/blue.png", "Atlas/AssetTestItems/gem.png");
    AtlasManager& atlases = AtlasManager::Instance();
    auto atlas = atlases.GetSpriteAtlas("AssetTestItems");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->spriteCount(), 2);
    // The same pointer twice shows that the second lookup did not build another atlas.
    EXPECT_EQ(atlases.GetSpriteAtlas("AssetTestItems"), atlas);
    ASSERT_TRUE(atlases.GetSprite("AssetTestItems", "gem"));
    EXPECT_EQ(atlases.GetSprite("AssetTestItems", "gem")->name(), "gem");
    EXPECT_EQ(atlases.GetSprite("AssetTestItems", "ruby"), nullptr);

    // Six lookups through two functions must give one error, so the failure has to be remembered
    // as well as a success.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(atlases.GetSpriteAtlas("AssetTestMissing"), nullptr);
        EXPECT_EQ(atlases.GetSprite("AssetTestMissing", "coin"), nullptr);
    }
    EXPECT_EQ(Errors("LoadAtlas Error:load asset return null. path:Atlas/AssetTestMissing"), 1);
}

TEST_F(AssetSystemTest, SoundsAreLoadedFromTheAudioFolderAndOnlyClipsCount) {
    root.Copy("Test/Audio/sine_100ms.wav", "Audio/sound_asset_test.wav");
    // The file exists under the requested name but holds no sound, so the kind of the asset
    // decides, not merely its presence.
    root.Write("Audio/sound_not_a_clip.json", "{}");
    auto clip = assets.LoadAudio("sound_asset_test");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.1f, 1e-3);
    EXPECT_EQ(assets.LoadAudio("sound_not_a_clip"), nullptr);
    EXPECT_EQ(Errors("LoadAudio Error:load asset return null. path:Audio/sound_not_a_clip"), 1);
}

TEST_F(AssetSystemTest, TheKindAskedForIsLoadedAndANameClashIsWarnedOfOnce) {
    // Both files answer to the resource path "Audio/asset_clash" once their extensions are gone,
    // so only the requested type can tell them apart.
    root.Copy("Test/Audio/sine_100ms.wav", "Audio/asset_clash.wav");
    root.Write("Audio/asset_clash.prefab.json", R"({ "name": "asset_clash" })");
    EXPECT_NE(assets.LoadAudio("asset_clash"), nullptr) << "the template does not shadow the sound";
    EXPECT_NE(assets.LoadAudio("asset_clash"), nullptr);
    // Two loads met the clash, yet the warning may appear only once.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "resource 'Audio/asset_clash': a template has the same name as the sound asked "
                        "for; the sound is loaded"),
              1);

    ResourcesLoader_Origin loader;
    EXPECT_TRUE(loader.Load("Audio/asset_clash", AssetType::GameObject).As<engine::Template>());
    EXPECT_FALSE(loader.Load("Audio/asset_clash", AssetType::Text)) << "no text of that name";
    EXPECT_TRUE(loader.Load("Audio/asset_clash", AssetType::Other)) << "any kind: the first found";
}

TEST_F(AssetSystemTest, LoadUIMakesANamedActiveObjectOrReportsAndStillAnswers) {
    root.Write("UI/AssetTestPanel.prefab.json",
               R"({ "name": "AssetTestPanel", "children": [ { "name": "Title" } ] })");
    std::vector<engine::GameObject*> answers;
    const AssetSystem::OnNewUIFinished collect = [&](engine::GameObject* go) { answers.push_back(go); };

    // The callback runs before LoadUI returns, so the answers can be counted at once.
    assets.LoadUI("UI/AssetTestPanel", collect);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_NE(answers[0], nullptr);
    EXPECT_EQ(answers[0]->name(), "AssetTestPanel") << "no copy suffix";
    EXPECT_TRUE(answers[0]->activeInHierarchy());
    EXPECT_NE(answers[0]->FindChild("Title"), nullptr);

    assets.LoadUI("UI/AssetTestMissing", collect);
    // A failure still calls back, with a null object. A caller that waits for the callback would
    // otherwise wait for ever.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], nullptr);
    EXPECT_EQ(Errors("NewUI Error:load asset return null. path:UI/AssetTestMissing"), 1);
}

TEST_F(AssetSystemTest, NewObjectMakesTemplatesOnlyAndSetsTheActiveFlag) {
    root.Write("Effect/AssetTestGlow.prefab.json", R"({ "name": "Glow" })");
    root.Write("Effect/AssetTestNotes.txt", "not a template");
    Asset glow, notes;
    // The path ends in ".prefab" while the file ends in ".prefab.json": the loader drops the last
    // extension before it looks the resource up.
    assets.LoadStaticAsset("Effect/AssetTestGlow.prefab", AssetType::GameObject, AssetsPoolType::EFFECT,
                           LoadType::LoadFromFile, AssetsLife::Scene, [&](const Asset& a) { glow = a; });
    assets.LoadStaticAsset("Effect/AssetTestNotes", AssetType::GameObject, AssetsPoolType::EFFECT,
                           LoadType::LoadFromFile, AssetsLife::Scene, [&](const Asset& a) { notes = a; });
    engine::GameObject* hidden = assets.NewObject("Effect/AssetTestGlow", glow, false);
    ASSERT_NE(hidden, nullptr);
    // The name comes from inside the template, not from the file, which is called AssetTestGlow.
    EXPECT_EQ(hidden->name(), "Glow");
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(notes) << "a text is no template";
    // An empty asset makes no object, whatever path is passed along with it.
    EXPECT_EQ(assets.NewObject("Effect/AssetTestNotes", notes, true), nullptr);
    EXPECT_EQ(assets.NewObject("none", Asset(), true), nullptr);
}

}  // namespace
}  // namespace quell
