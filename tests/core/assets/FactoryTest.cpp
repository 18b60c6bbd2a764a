/*
 * Tests the object pools and the resource caches behind FactoryManager. A factory creates an
 * object from a template on GetItem, takes it back with PushItem and hands it out again on the
 * next GetItem of that name. Returned objects are parked, inactive, under the collector object
 * given to the factory. Single sprites and sounds are looked up by name, and a failed load is
 * reported once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/assets/BaseFactory.h"
#include "core/assets/FactoryKinds.h"
#include "core/assets/FactoryManager.h"
#include "core/assets/SpriteCollection.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Scene.h"
#include "tests/core/assets/AssetTestRoot.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

class FactoryTest : public testing::AppFixture {
protected:
    FactoryTest() : root(dataDir / "resources") {
        // GameFactory looks under Prefab/Game, so the name "Coin" leads to this file.
        root.Write("Prefab/Game/Coin.prefab.json", R"({ "name": "Coin" })");
        collector = scene().CreateObject("Collector");
    }
    int Errors(const std::string& text) const { return log.Count(engine::LogLevel::Error, text); }

    testing::AssetTestRoot root;
    engine::GameObject* collector = nullptr;
};

TEST_F(FactoryTest, TheFirstGetMakesACopyAndAReturnedCopyIsReusedActivated) {
    GameFactory factory;
    factory.SetItemCollectTrans(&collector->transform());
    engine::GameObject* coin = factory.GetItem("Coin");
    ASSERT_NE(coin, nullptr);
    engine::GameObject* board = scene().CreateObject("Board");
    // Moves the coin away from its first parent, so the check after PushItem proves that it was
    // reparented to the collector.
    coin->transform().SetParent(&board->transform(), false);
    coin->transform().SetLocalPosition({5, 6, 0});

    factory.PushItem("Coin", coin);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(coin->parent(), collector);
    EXPECT_EQ(coin->transform().localPosition(), glm::vec3(5, 6, 0)) << "local placement kept";

    EXPECT_EQ(factory.GetItem("Coin"), coin);
    EXPECT_TRUE(coin->activeSelf());
    // The coin was taken out one line earlier and not returned, so its stack is empty again.
    EXPECT_NE(factory.GetItem("Coin"), coin) << "an empty stack makes a new copy";
}

TEST_F(FactoryTest, MissingTemplatesAreReportedOnceAndUnknownStacksOnPush) {
    UIFactory factory;
    EXPECT_EQ(factory.GetItem("Nothing"), nullptr);
    EXPECT_EQ(factory.GetItem("Nothing"), nullptr);
    // Two failed requests give one report of the failed load but two of the missing instance: the
    // load result is remembered, while each request still says that it got nothing.
    EXPECT_EQ(Errors("Nothing的资源获取失败"), 1);
    EXPECT_EQ(Errors("失败路径：Prefab/UI/Nothing"), 1);
    EXPECT_EQ(Errors("Nothing的实例获取失败"), 2);

    engine::GameObject* stray = scene().CreateObject("Stray");
    // No GetItem has created a stack for this name. The push is reported as an error, yet the
    // object is still deactivated.
    factory.PushItem("Stray", stray);
    EXPECT_EQ(Errors("当前字典没有Stray的栈"), 1);
    EXPECT_FALSE(stray->activeSelf());
}

TEST_F(FactoryTest, TheManagerRoutesByKindAndSingleResourcesAreLoadedOnce) {
    root.Copy("Test/Sprites/blue.png", "Sprite/Icons/blue.png");
    root.Copy("Test/Sprites/blue.png", "Sprite/Sheet/left.png");
    FactoryManager* manager = FactoryManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Set through the manager, the collector has to reach the factory of the chosen kind; the
    // coin's parent below shows that it did.
    manager->SetItemCollectTrans(&collector->transform());
    engine::GameObject* coin = manager->GetItem(FactoryType::GameFactory, "Coin");
    ASSERT_NE(coin, nullptr);
    manager->PushItem(FactoryType::GameFactory, "Coin", coin);
    EXPECT_EQ(coin->parent(), collector);

    auto blue = manager->GetSprite("Icons/blue");
    ASSERT_TRUE(blue);
    EXPECT_EQ(manager->GetSprite("Icons/blue"), blue);
    EXPECT_EQ(manager->GetAudioClip("click"), nullptr);
    EXPECT_EQ(manager->GetAudioClip("click"), nullptr);
    EXPECT_EQ(Errors("click的资源加载失败，加载路径为：AudioClip/click"), 1);
    EXPECT_EQ(manager->GetRuntimeAnimatorController("Dice"), nullptr);
    EXPECT_EQ(Errors("Dice的资源加载失败，加载路径为：Animator/AnimatorController/Dice"), 1);

    // Sprites of a sheet can be fetched one by one only after LoadMultiSprites has loaded the
    // folder; before that the call logs an error and returns null.
    EXPECT_EQ(manager->GetMultiOneSprite("left"), nullptr);
    EXPECT_EQ(Errors("需要先使用LoadMultiResources加载图片，才可以使用该函数"), 1);
    manager->LoadMultiSprites("Sheet");
    EXPECT_TRUE(manager->GetMultiOneSprite("left"));
}

TEST_F(FactoryTest, SpriteCollectionLooksUpByIndexAndName) {
    root.Copy("Test/Sprites/blue.png", "Sprite/Set/blue.png");
    auto* collection = scene().CreateObject("Sprites")->AddComponent<SpriteCollection>();
    // The null entry at index 0 makes the lookup by name step over an empty slot before it reaches
    // "blue". With two entries, index 2 is the first one out of range.
    collection->sprites = {nullptr, engine::Resources::LoadSprite("Sprite/Set/blue")};
    EXPECT_EQ(collection->GetSprite(1), collection->sprites[1]);
    EXPECT_EQ(collection->GetSprite(2), nullptr) << "an index equal to the length";
    EXPECT_EQ(collection->GetSprite(-1), nullptr);
    EXPECT_EQ(collection->GetSprite("blue"), collection->sprites[1]);
    EXPECT_EQ(collection->GetSprite("red"), nullptr);
}

}  // namespace
}  // namespace quell
