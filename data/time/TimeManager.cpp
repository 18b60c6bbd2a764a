/*
 * Keeps the offset between device and server clocks and requests progress uploads as rounds are
 * played. OnServerTimeGet computes and stores the offset, OnInit restores it, and the client-time
 * conversions add it back. OnSlowUpdate compares the round count once per interval, and an
 * upload-start event restarts that interval.
 */
#include "data/time/TimeManager.h"

#include <string>

#include "core/events/EventManager.h"
#include "core/log/LogManager.h"
#include "core/log/QLog.h"
#include "core/procedure/ProcedureManager.h"
#include "core/time/TimeSpan.h"
#include "core/time/TimeUtils.h"
#include "data/storage/StorageManager.h"
#include "data/time/NullTimeServices.h"
#include "engine/app/Clocks.h"

namespace quell {

namespace {

constexpr std::string_view kTimeDifferenceKey = "time_difference";
// The tick count of 1970-01-01 00:00:00.
constexpr std::int64_t kEpochTicks = 621355968000000000;

NullProgressUploader nullUploader;
NullRoundCounter nullRoundCounter;

}  // namespace

TimeManager::TimeManager() : uploader_(&nullUploader), roundCounter_(&nullRoundCounter) {}

void TimeManager::SetUploader(IProgressUploader* uploader) {
    uploader_ = uploader ? uploader : &nullUploader;
}

void TimeManager::SetRoundCounter(IRoundCounter* counter) {
    roundCounter_ = counter ? counter : &nullRoundCounter;
}

void TimeManager::OnInit() {
    Manager::OnInit();
    timeDifference_ = StorageManager::Instance().GetUserLongValue(kTimeDifferenceKey, 0);
    lastRoundNum_ = roundCounter_->totalPlayCount();
    // Drops an earlier registration, so a repeated OnInit does not listen twice.
    StopListening();
    EventManager::AddEventListener(ON_UPLOAD_START, this, &TimeManager::OnUploadStart);
}

void TimeManager::OnReset() {
    StopListening();
    Manager::OnReset();
}

void TimeManager::OnDestroy() {
    StopListening();
    Manager::OnDestroy();
}

void TimeManager::StopListening() {
    if (EventManager::HasEventListener(ON_UPLOAD_START, this, &TimeManager::OnUploadStart)) {
        EventManager::RemoveEventListener(ON_UPLOAD_START, this, &TimeManager::OnUploadStart);
    }
}

std::int64_t TimeManager::GetTimeStamp(bool useShort) {
    const std::int64_t millis = engine::IWallClock::Current().UnixMillis();
    return useShort ? millis / 1000 : millis;
}

void TimeManager::OnServerTimeGet(std::int64_t serverTimestamp) {
    // Both in seconds, device minus server: 1000 against 940 stores 60, and server time 1000 later
    // converts to 1060.
    timeDifference_ = GetTimeStamp(true) - serverTimestamp;
    StorageManager::Instance().SetUserLongValue(kTimeDifferenceKey, timeDifference_);
    LoomFramework::LogManager::Log("时间差为：", timeDifference_);
}

DateTime TimeManager::GetClientTimeByServer(std::int64_t serverTimestamp) {
    const DateTime time = TimeUtils::GetDateTime(serverTimestamp + timeDifference_);
    QLog::Warning("反算客户端时间为：" + time.ToString());
    return time;
}

std::int64_t TimeManager::GetClientTimestampByServer(std::int64_t serverTimestamp) {
    // Seconds go in and ticks come out: the Unix time is scaled to ticks and shifted by the
    // epoch's tick count.
    const std::int64_t ticks = (serverTimestamp + timeDifference_) * TimeSpan::TicksPerSecond + kEpochTicks;
    QLog::Warning("反算客户端时间为：" + std::to_string(ticks));
    return ticks;
}

void TimeManager::OnSlowUpdate(float deltaTime) {
    // Returning here also stops the timer, so ignored time does not count towards the interval.
    if (ProcedureManager::Instance().ignoreNetwork) return;
    timeElapse_ += deltaTime;
    if (timeElapse_ < TIME_INTERVAL) return;
    timeElapse_ = 0.0f;
    const int rounds = roundCounter_->totalPlayCount();
    // An unchanged count skips the upload, yet a new interval has already begun.
    if (rounds != lastRoundNum_) Upload();
    lastRoundNum_ = rounds;
}

void TimeManager::Upload() {
    uploader_->Upload();
}

void TimeManager::OnUploadStart() {
    timeElapse_ = 0.0f;
}

}  // namespace quell
