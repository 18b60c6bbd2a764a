#pragma once

#include <cstdint>
#include <string_view>

#include "core/manager/Manager.h"
#include "core/manager/UpdateKinds.h"
#include "core/time/DateTime.h"
#include "data/time/IProgressUploader.h"
#include "data/time/IRoundCounter.h"

namespace quell {

// Keeps the difference between the device's clock and the game server's, so that times the server
// sends can be read as device times, and uploads the player's progress at most once per half hour
// of play, when a round was started since the last check. The difference survives restarts in
// "time_difference". Main thread only.
class TimeManager : public Manager<TimeManager>, public ISlowUpdate {
public:
    static constexpr float TIME_INTERVAL = 1800.0f;
    static constexpr std::string_view ON_UPLOAD_START = "ON_UPLOAD_START";

    TimeManager();

    // Not owned; set at start-up with the game's login and analytics managers. Null puts the
    // stand-in back (nothing uploaded, no rounds counted).
    void SetUploader(IProgressUploader* uploader);
    void SetRoundCounter(IRoundCounter* counter);

    void OnInit() override;
    void OnReset() override;
    void OnDestroy() override;

    // Now in UTC since the Unix epoch: whole seconds when useShort, else whole milliseconds.
    static std::int64_t GetTimeStamp(bool useShort);
    // The server's time now, in seconds since the epoch.
    void OnServerTimeGet(std::int64_t serverTimestamp);
    // The device's local date-time of a server time.
    DateTime GetClientTimeByServer(std::int64_t serverTimestamp);
    // The same instant as a count of 100 ns ticks since 0001-01-01 UTC.
    std::int64_t GetClientTimestampByServer(std::int64_t serverTimestamp);

    void OnSlowUpdate(float deltaTime) override;
    void Upload();
    // Any upload restarts the half hour.
    void OnUploadStart();

    std::int64_t timeDifference() const { return timeDifference_; }
    float timeElapse() const { return timeElapse_; }
    int lastRoundNum() const { return lastRoundNum_; }

private:
    void StopListening();

    IProgressUploader* uploader_;
    IRoundCounter* roundCounter_;
    std::int64_t timeDifference_ = 0;  // device seconds minus server seconds
    float timeElapse_ = 0.0f;
    int lastRoundNum_ = 0;
};

}  // namespace quell
