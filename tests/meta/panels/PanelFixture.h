#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "core/events/EventManager.h"
#include "core/prefs/PlayerPrefs.h"
#include "core/singleton/MonoSingletonCreator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "game/startup/GameScene.h"
#include "services/ads/AdsManager.h"
#include "tests/core/framework_support/AppFixture.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPage.h"
#include "ui/pages/UIPageManager.h"

namespace quell::testing {

// The game as start-up builds it, with pages opened through the page manager, frames of 0.1 s
// and the desktop videos granting their reward within a frame.
class PanelFixture : public AppFixture {
protected:
    PanelFixture() {
        MonoSingletonCreator::ResetApplicationQuit();
        // What the engine runtime adds to a real run: tweens and layouts.
        tweens = std::make_unique<engine::TweenEngine>();
        tweens->AttachTo(*app);
        engine::LayoutRebuilder::AttachTo(*app);
        BuildGameScene(*app);
        Frames(1);
        PlayerPrefs::SetInt("privacyPanel", 1);
        Videos(engine::DesktopAdAnswer::Grant);
    }
    ~PanelFixture() override {
        AdsManager::Instance().SetNetwork(nullptr);
        scene().BroadcastQuit();
        EventManager::ClearListener();
        // The scene goes before the tween engine that animates its objects.
        app.reset();
    }

    // The desktop videos answer so from now on, lasting half a frame; their first one is loaded.
    void Videos(engine::DesktopAdAnswer answer) {
        AdsManager::Instance().UseDesktopNetwork(answer, 0.05);
        AdsManager::Instance().LoadRewardedAd();
        Frames(3);
    }
    UIPageManager& pages() { return UIPageManager::Instance(); }
    UIPage* Open(std::string_view id, std::any arg = {}) {
        UIPage* page = pages().OpenPage(id, std::move(arg));
        EXPECT_TRUE(page && page->isShow) << id;
        return page;
    }
    static std::string TextOf(UIPage* page, std::string_view key) {
        auto* text = page->uiMono->GetValueByKey<engine::Text>(key);
        return text ? text->text() : "<no " + std::string(key) + ">";
    }
    static void Click(UIPage* page, std::string_view key) {
        auto* button = page->uiMono->GetValueByKey<engine::Button>(key);
        ASSERT_TRUE(button) << key;
        button->onClick.Invoke();
    }
    // Whether the node of the key (or of the component under it) is switched on.
    static bool Shown(UIPage* page, std::string_view key) {
        engine::Object* value = page->uiMono->GetValueByKey(key);
        if (auto* node = dynamic_cast<engine::GameObject*>(value)) return node->activeSelf();
        if (auto* component = dynamic_cast<engine::Component*>(value))
            return component->gameObject().activeSelf();
        return false;
    }

    std::unique_ptr<engine::TweenEngine> tweens;
};

}  // namespace quell::testing
