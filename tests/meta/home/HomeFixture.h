#pragma once

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/events/EventManager.h"
#include "core/prefs/PlayerPrefs.h"
#include "core/random/ScriptedRandom.h"
#include "core/random/SharedRandom.h"
#include "core/singleton/MonoSingletonCreator.h"
#include "engine/app/Clocks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/sdk/FakePlatformSdks.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/startup/GameScene.h"
#include "services/ads/AdsManager.h"
#include "services/platform/BasePlatform.h"
#include "tests/core/framework_support/AppFixture.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPage.h"
#include "ui/pages/UIPageManager.h"

namespace quell::testing {

// The game as start-up builds it, on a calendar the test sets (2027-01-15 10:00 UTC unless told
// otherwise), with scripted randomness (every draw its lower bound unless the test pushes values),
// the privacy notice already accepted and the desktop video lasting a moment.
class HomeFixture : public AppFixture {
protected:
    static constexpr std::int64_t kStartMillis = 1'800'000'000'000LL;  // 2027-01-15 08:00 UTC
    static constexpr std::int64_t kHourMs = 3600LL * 1000;
    static constexpr std::int64_t kDayMs = 24 * kHourMs;

    explicit HomeFixture(int utcOffsetSeconds = 0, bool privacyAccepted = true)
        : wallClock(std::make_shared<engine::FixedWallClock>(kStartMillis, utcOffsetSeconds)),
          scoped(random) {
        previousClock = engine::IWallClock::SetCurrent(wallClock);
        MonoSingletonCreator::ResetApplicationQuit();
        engine::Screen::Set(1080, 1920);
        // What the engine runtime adds to a real run: tweens and layouts.
        tweens = std::make_unique<engine::TweenEngine>();
        tweens->AttachTo(*app);
        engine::LayoutRebuilder::AttachTo(*app);
        g_initFinished = 0;
        BuildGameScene(*app);
        Frames(1);
        if (privacyAccepted) PlayerPrefs::SetInt("privacyPanel", 1);
        // The platform bridge of start-up, with devices the test can look at.
        PlatformServices services;
        auto opener = std::make_unique<engine::FakeAddressOpener>();
        auto vibrator = std::make_unique<engine::FakeVibration>();
        addresses = opener.get();
        vibration = vibrator.get();
        services.addresses = std::move(opener);
        services.vibration = std::move(vibrator);
        BasePlatform::Install(std::make_unique<DesktopPlatform>(std::move(services)));
        // Videos granting their reward within a frame, the first one loaded.
        AdsManager::Instance().UseDesktopNetwork(engine::DesktopAdAnswer::Grant, 0.05);
        AdsManager::Instance().LoadRewardedAd();
        EventManager::AddEventListener("OnInitFinished", &CountInitFinished);
    }
    ~HomeFixture() override {
        AdsManager::Instance().SetNetwork(nullptr);
        scene().BroadcastQuit();
        EventManager::ClearListener();
        // The scene goes before the tween engine that animates its objects.
        app.reset();
        tweens.reset();
        engine::IWallClock::SetCurrent(previousClock);
    }

    // Until start-up has raised "OnInitFinished".
    void UntilInitFinished() {
        for (int i = 0; i < 200 && g_initFinished == 0; ++i) Frames(1);
        ASSERT_EQ(g_initFinished, 1) << "start-up never finished";
    }

    UIPageManager& pages() { return UIPageManager::Instance(); }
    template <class T = UIPage>
    T* Page(std::string_view id) {
        return pages().GetUIPage<T>(id);
    }
    bool IsShown(std::string_view id) { return pages().IsPageShow(id); }
    UIPage* Open(std::string_view id, std::any arg = {}) {
        UIPage* page = pages().OpenPage(id, std::move(arg));
        EXPECT_TRUE(page && page->isShow) << id;
        return page;
    }

    template <class T>
    static T* Control(UIPage* page, std::string_view key) {
        return page && page->uiMono ? page->uiMono->GetValueByKey<T>(key) : nullptr;
    }
    static void Click(UIPage* page, std::string_view key) {
        auto* button = Control<engine::Button>(page, key);
        ASSERT_TRUE(button) << key;
        button->onClick.Invoke();
    }
    static std::string TextOf(UIPage* page, std::string_view key) {
        auto* label = Control<engine::Text>(page, key);
        return label ? label->text() : "<no " + std::string(key) + ">";
    }
    // Whether the page shows the node (its own switch; a hidden parent does not count).
    static bool Active(UIPage* page, std::string_view key) {
        engine::Object* value = page && page->uiMono ? page->uiMono->GetValueByKey(key) : nullptr;
        if (auto* node = dynamic_cast<engine::GameObject*>(value)) return node->activeSelf();
        if (auto* component = dynamic_cast<engine::Component*>(value))
            return component->gameObject().activeSelf();
        ADD_FAILURE() << "no node " << key;
        return false;
    }

    // The names of the analytics events sent to the tracking service so far.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        std::ifstream in(dataDir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const auto entry = nlohmann::json::parse(line, nullptr, false);
            if (entry.is_object() && entry.value("service", "") == "tracking" &&
                entry.value("call", "") == "event")
                names.push_back(entry.value("name", ""));
        }
        return names;
    }
    // The parameters of the last tracking event of that name (null when none was sent).
    nlohmann::json LastEventParams(std::string_view name) const {
        nlohmann::json found;
        std::ifstream in(dataDir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const auto entry = nlohmann::json::parse(line, nullptr, false);
            if (entry.is_object() && entry.value("service", "") == "tracking" &&
                entry.value("call", "") == "event" && entry.value("name", "") == name)
                found = entry.value("params", nlohmann::json::object());
        }
        return found;
    }
    int EventCount(std::string_view name) const {
        int n = 0;
        for (const std::string& e : Events()) n += e == name;
        return n;
    }
    int OpenCount(std::string_view id) const { return log.Count("openPage name:" + std::string(id)); }

    std::unique_ptr<engine::TweenEngine> tweens;
    // Owned by the installed platform bridge.
    engine::FakeAddressOpener* addresses = nullptr;
    engine::FakeVibration* vibration = nullptr;
    std::shared_ptr<engine::FixedWallClock> wallClock;
    std::shared_ptr<engine::IWallClock> previousClock;
    ScriptedRandom random;
    ScopedRandom scoped;

private:
    static inline int g_initFinished = 0;
    static void CountInitFinished() { ++g_initFinished; }
};

}  // namespace quell::testing
