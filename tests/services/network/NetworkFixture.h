#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/net/Reachability.h"
#include "services/network/NetworkManager.h"
#include "tests/data/storage/StorageFixture.h"
#include "tests/server/LoopbackGameServer.h"

namespace quell::testing {

// The network manager on a fresh data folder, pointed at a loopback server.
class NetworkFixture : public StorageFixture {
protected:
    static constexpr double kFrame = 0.05;

    NetworkFixture() {
        auto frameClock = std::make_unique<engine::ManualFrameClock>();
        frameClock_ = frameClock.get();
        engine::ApplicationConfig config;
        config.dataDir = folder;
        config.fixedDeltaTime = kFrame;
        config.capFrameRate = false;
        app = std::make_unique<engine::Application>(config, std::move(frameClock));
        NetworkManager::URL = server.BaseUrl();
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        net().OnInit();
    }
    ~NetworkFixture() override {
        net().OnDestroy();
        NetworkManager::URL.clear();
#ifndef NDEBUG
        NetworkManager::isTestMode = false;
#endif
    }

    static NetworkManager& net() {
        return NetworkManager::Instance();
    }

    // Polls as the frame loop would until no request is left (a cap keeps a fault from hanging).
    void PollUntilDone() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        while (net().pendingRequests() > 0 && std::chrono::steady_clock::now() < giveUp) {
            net().Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    int CountContaining(const std::string& text) const {
        int count = 0;
        for (const auto& line : log.lines) count += line.second.find(text) != std::string::npos;
        return count;
    }

    // No log line may carry a secret or a request body.
    void ExpectNoSecretsLogged(const std::vector<std::string>& secrets) {
        for (const auto& [level, line] : log.lines)
            for (const std::string& secret : secrets)
                EXPECT_EQ(line.find(secret), std::string::npos) << "logged: " << line;
    }

    // Frames of game time, each with a pause of real time for the server's thread.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            frameClock_->Advance(kFrame);
            app->Step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    // Frames until `done` holds (a cap of real time keeps a fault from hanging the run).
    template <class F>
    void FramesUntil(F done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < giveUp) Frames(1);
    }

    LoopbackGameServer server;
    std::unique_ptr<engine::Application> app;

private:
    engine::ManualFrameClock* frameClock_ = nullptr;
};

}  // namespace quell::testing
