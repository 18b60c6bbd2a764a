#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/manager/Manager.h"
#include "core/manager/UpdateKinds.h"
#include "engine/sdk/RemoteConfigSdk.h"
#include "services/remote/RemoteHandle.h"

namespace quell::LoomFramework {

// Fetches the remote configuration once the metrics service is ready, and on the frame after the
// fetch ended (well or not) activates the values and starts every handle. The fetch may end on
// any thread; its end is handed to the main thread. Values are read defensively: a missing key
// or one of another type gives the caller's default (the wrong type is logged).
class RemoteConfigHandleManager : public Manager<RemoteConfigHandleManager>, public IUpdate {
public:
    // The fetch has ended and the handles wait to be started.
    static bool waitForInit;
    std::vector<std::unique_ptr<RemoteHandle>> handles;

    // The remote-configuration service; none: fetches end at once without values.
    void SetSdk(std::unique_ptr<engine::IRemoteConfigSdk> sdk);
    engine::IRemoteConfigSdk* sdk() { return sdk_.get(); }

    // Called from the metrics readiness: fetches afresh (no cache).
    static void InitRemoteConfig();

    void OnInit() override;
    void OnUpdate(float dt) override;

    bool GetBool(std::string_view key, bool fallback) const;
    std::int64_t GetInt(std::string_view key, std::int64_t fallback) const;
    double GetDouble(std::string_view key, double fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;

private:
    void InitHandles();
    void FetchEnded();

    std::unique_ptr<engine::IRemoteConfigSdk> sdk_;
    std::thread::id mainThread_ = std::this_thread::get_id();
    // Lets a fetch that ends after the service was replaced be dropped.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

}  // namespace quell::LoomFramework
