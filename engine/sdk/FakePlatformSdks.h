/*
 * Stands in for the phone's notification, address and vibration services: calls are kept in public
 * members for the test to read, and answers come from members it sets beforehand.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/PlatformSdks.h"

namespace engine {

// Scriptable platform services for tests: every call is recorded.
class FakeNotifications final : public INotificationSdk {
public:
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
    int cancels = 0;
    std::optional<std::string> openedWith;  // what OpenedFromNotification answers

    // Repeats are kept: registering one channel twice leaves two entries.
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    void Schedule(const LocalNotification& notification) override { scheduled.push_back(notification); }
    // Leaves `channels` alone: after two Schedule calls and one CancelAll, `scheduled` is empty
    // and `cancels` is 1.
    void CancelAll() override {
        ++cancels;
        scheduled.clear();
    }
    std::optional<std::string> OpenedFromNotification() override { return openedWith; }
};

class FakeAddressOpener final : public IAddressOpener {
public:
    std::vector<std::string> opened;
    bool answer = true;

    // The address is recorded even when `answer` is false.
    bool Open(std::string_view address) override {
        opened.emplace_back(address);
        return answer;
    }
};

class FakeVibration final : public IVibrationSdk {
public:
    int vibrations = 0;
    void Vibrate() override { ++vibrations; }
};

}  // namespace engine
