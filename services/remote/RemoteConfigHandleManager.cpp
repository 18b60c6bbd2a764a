/*
 * Fetching and starting the handles are joined by one flag: InitRemoteConfig begins a fetch,
 * FetchEnded raises waitForInit, and the next OnUpdate lowers it and runs InitHandles. The fetch's
 * success argument is ignored, so the handles start either way. The typed getters share Read,
 * which falls back to the caller's default.
 */
#include "services/remote/RemoteConfigHandleManager.h"

#include <utility>

#include "core/log/LogManager.h"
#include "engine/app/Application.h"

namespace quell::LoomFramework {

namespace {

template <class T>
T Read(const engine::IRemoteConfigSdk* sdk, std::string_view key, T fallback, std::string_view kind) {
    if (!sdk) return fallback;
    std::optional<engine::RemoteConfigValue> value = sdk->GetValue(key);
    if (!value) return fallback;
    // The held type must match exactly: a value held as the double 2.0 does not satisfy GetInt,
    // which then returns its fallback.
    if (const T* typed = std::get_if<T>(&*value)) return *typed;
    LogManager::LogWarning("Remote config: '", key, "' is not a ", kind, "; its default is used");
    return fallback;
}

}  // namespace

bool RemoteConfigHandleManager::waitForInit = false;

void RemoteConfigHandleManager::SetSdk(std::unique_ptr<engine::IRemoteConfigSdk> sdk) {
    sdk_ = std::move(sdk);
    // The new token expires the weak pointer held by a fetch still in flight, so its end no longer
    // reaches FetchEnded.
    generation_ = std::make_shared<int>(0);
}

void RemoteConfigHandleManager::OnInit() {
    Manager::OnInit();
    mainThread_ = std::this_thread::get_id();
}

void RemoteConfigHandleManager::InitRemoteConfig() {
    LogManager::LogWarning("InitRemoteConfig");
    RemoteConfigHandleManager& self = Instance();
    if (!self.sdk_) {
        self.FetchEnded();
        return;
    }
    std::weak_ptr<int> generation = self.generation_;
    const std::thread::id mainThread = self.mainThread_;
    self.sdk_->Fetch(0.0, [generation, mainThread](bool) {
        // The token is checked when this runs, not when it is posted, so replacing the service in
        // between still drops the end.
        auto ended = [generation] {
            if (generation.lock()) Instance().FetchEnded();
        };
        engine::Application* app = engine::Application::Current();
        if (std::this_thread::get_id() == mainThread || !app)
            ended();
        else
            app->mainThread().Post(std::move(ended));
    });
}

void RemoteConfigHandleManager::FetchEnded() {
    waitForInit = true;
}

void RemoteConfigHandleManager::OnUpdate(float) {
    if (!waitForInit) return;
    // Lowered before the handles start, so a fetch that ends inside a Start is kept for the next
    // update.
    waitForInit = false;
    InitHandles();
}

void RemoteConfigHandleManager::InitHandles() {
    LogManager::LogWarning("InitHandles");
    if (sdk_) sdk_->Activate();
    for (const auto& handle : handles)
        if (handle) handle->Start();
}

bool RemoteConfigHandleManager::GetBool(std::string_view key, bool fallback) const {
    return Read<bool>(sdk_.get(), key, fallback, "boolean");
}

std::int64_t RemoteConfigHandleManager::GetInt(std::string_view key, std::int64_t fallback) const {
    return Read<std::int64_t>(sdk_.get(), key, fallback, "whole number");
}

double RemoteConfigHandleManager::GetDouble(std::string_view key, double fallback) const {
    // A whole number is accepted too: 3 comes back as 3.0, where Read<double> alone would log a
    // wrong type.
    if (sdk_)
        if (auto value = sdk_->GetValue(key))
            if (const auto* whole = std::get_if<std::int64_t>(&*value)) return static_cast<double>(*whole);
    return Read<double>(sdk_.get(), key, fallback, "number");
}

std::string RemoteConfigHandleManager::GetString(std::string_view key, std::string_view fallback) const {
    return Read<std::string>(sdk_.get(), key, std::string(fallback), "text");
}

}  // namespace quell::LoomFramework
