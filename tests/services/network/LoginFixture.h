#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/async/AsyncProcessorManager.h"
#include "core/events/EventManager.h"
#include "core/procedure/ProcedureManager.h"
#include "engine/sdk/DesktopSocialLogin.h"
#include "services/network/FacebookManager.h"
#include "services/network/LoginManager.h"
#include "services/network/NetworkServices.h"
#include "tests/services/network/NetworkFixture.h"

namespace quell::testing {

// The login manager and the network jobs on the loopback server, with a scriptable social SDK
// that knows one account the server knows too.
class LoginFixture : public NetworkFixture {
protected:
    static constexpr const char* kAccount = "fb-user-4242";
    static constexpr const char* kAccessToken = "EAAB-social-secret-0042";
    static constexpr const char* kDevice = "0f3c9a1e-device-under-test";

    LoginFixture() {
        AsyncProcessorManager::Install(*app);
        auto fake = std::make_unique<engine::FakeSocialLogin>();
        social = fake.get();
        LoomFramework::FacebookManager::Instance().SetSdk(std::move(fake));
        LoomFramework::FacebookManager::Instance().Init();
        server.AddSocialAccount(kAccount, kAccessToken);
        net().SetDeviceId(kDevice);
        login().SetDeviceDescription({"Germany", "German", "Desktop"});
        login().OnInit();
        ProcedureManager::Instance().SetStartupServices(
            engine::Ref<IStartupServices>::FromInterface(&services, &services));
    }
    ~LoginFixture() override {
        login().OnDestroy();
        ProcedureManager::Instance().OnDestroy();
        LoomFramework::FacebookManager::Instance().SetSdk(nullptr);
        LoomFramework::FacebookManager::Instance().onFacebookLogin = {};
        EventManager::ClearListener();
        AsyncProcessorManager::Release();
    }

    static LoginManager& login() { return LoginManager::Instance(); }

    // The ids of the message parts the server received, request by request.
    std::vector<int> ReceivedIds() {
        std::vector<int> ids;
        for (const auto& request : server.received())
            if (request.batch.is_array())
                for (const auto& part : request.batch) ids.push_back(part[1].get<int>());
        return ids;
    }

    // The analytics dispatch writes every parameter of its events, the device id of "userdatacopy"
    // included; the network's own lines never carry it.
    void ExpectNoSecretsInTheLog() {
        ExpectNoSecretsLogged({kAccessToken, "tk1x", "\"device\"", "accessToken\":"});
        for (const auto& line : log.lines) {
            if (line.second.find("userdatacopy") != std::string::npos) continue;
            EXPECT_EQ(line.second.find(kDevice), std::string::npos) << line.second;
        }
    }

    engine::FakeSocialLogin* social = nullptr;
    NetworkServices services;
};

}  // namespace quell::testing
