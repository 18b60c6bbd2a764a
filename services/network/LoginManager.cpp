/*
 * Exchanges the player's account and progress with the server. Login, Bind and Upload each queue
 * one message part and post it; the replies go through ReadSuccess, and a good one updates the
 * sequence and server time before anything else is sent. A bind to an account that already has
 * data keeps the server copy in oldData_ until the player's choice restores it or leaves it.
 * Server errors that call for a new login start a delayed background login, with growing waits and
 * a limit.
 */
#include "services/network/LoginManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/async/AsyncProcessorManager.h"
#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "core/procedure/ProcedureManager.h"
#include "data/storage/StorageManager.h"
#include "data/time/TimeManager.h"
#include "data/user/UserDataManager.h"
#include "engine/app/Clocks.h"
#include "game/controllers/ItemsManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "services/analytics/AnalyticsLogManager.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "services/network/FacebookManager.h"
#include "services/network/NetworkManager.h"
#include "services/network/protocol/MsgDefine.h"

namespace quell {

namespace {

constexpr std::string_view kUserIdKey = "user_id";
constexpr std::string_view kGmKey = "gm_timestamp";

// Texts of fewer than two characters count as unknown, and longer ones are cut to the limit in
// bytes.
std::string Described(const std::string& value, std::size_t limit) {
    return value.size() > 1 ? value.substr(0, limit) : std::string("Unknown");
}

// The stored form of a server copy. The list of clamped values is left out, as it only serves the
// warning in ReadSuccess.
nlohmann::json ToJson(const SuccessData& data) {
    const SCUserData& u = data.user;
    return {
        {"user",
         {{"id", u.id},
          {"round", u.round},
          {"wheelNum", u.wheelNum},
          {"propUndo", u.propUndo},
          {"propHammer", u.propHammer},
          {"propMagnet", u.propMagnet},
          {"propNext", u.propNext},
          {"guideStep", u.guideStep},
          {"achievementScore", u.achievementScore},
          {"timeLogin", u.timeLogin},
          {"timeFirst", u.timeFirst}}},
        {"state", {{"sequence", data.state.sequence}, {"commit", data.state.commit}, {"ts", data.state.ts}}},
        {"firstBind", data.firstBind}};
}

}  // namespace

// Derives language and country from LANG: "de_DE.UTF-8" gives the code "de" and the region "DE",
// so German and Germany. A value that matches no entry, such as "C", or a missing variable leaves
// the defaults of the struct.
DeviceDescription DeviceDescription::Desktop() {
    DeviceDescription d;
    const char* lang = std::getenv("LANG");
    const std::string locale = lang ? lang : "";
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    static const std::pair<const char*, const char*> languages[] = {
        {"en", "English"}, {"zh", "ChineseSimplified"}, {"de", "German"},
        {"fr", "French"},  {"es", "Spanish"},           {"ja", "Japanese"},
        {"ko", "Korean"},  {"pt", "Portuguese"},        {"ru", "Russian"},
        {"it", "Italian"}};
    for (const auto& [key, name] : languages)
        if (code == key) d.language = name;
    const std::size_t underscore = locale.find('_');
    const std::string region = underscore == std::string::npos ? "" : locale.substr(underscore + 1, 2);
    static const std::pair<const char*, const char*> regions[] = {
        {"US", "United States"}, {"GB", "United Kingdom"}, {"DE", "Germany"}, {"FR", "France"},
        {"CN", "China"},         {"JP", "Japan"},          {"ES", "Spain"},   {"IT", "Italy"}};
    for (const auto& [key, name] : regions)
        if (region == key) d.country = name;
    d.model = "Desktop";
    return d;
}

// Keeps memory, store and analytics on the same id; writing userId_ directly would leave the other
// two behind.
void LoginManager::SetUserId(std::string userId) {
    userId_ = std::move(userId);
    StorageManager::Instance().SetHistoryStringValue(kUserIdKey, userId_);
    AnalyticsLogManager::Current().Login(userId_);
}

void LoginManager::SetGmTimeStamp(int stamp) {
    gmTimeStamp_ = stamp;
    StorageManager::Instance().SetHistoryIntValue(kGmKey, gmTimeStamp_);
}

void LoginManager::OnInit() {
    Manager::OnInit();
    StorageManager& storage = StorageManager::Instance();
    userId_ = storage.GetHistoryStringValue(kUserIdKey, "");
    gmTimeStamp_ = storage.GetHistoryIntValue(kGmKey, 0);
    uploadDatas = storage.GetHistoryUploadValue({});
    // A longer stored history is cut from the front, so the newest entries stay.
    if (uploadDatas.size() > kMaxUploadHistory)
        uploadDatas.erase(uploadDatas.begin(), uploadDatas.end() - kMaxUploadHistory);
    // Any earlier registration is taken out first, so a repeated OnInit does not leave two
    // handlers for one error.
    NetworkManager::Instance().RemoveErrorHandler(errorHandler_);
    errorHandler_ = NetworkManager::Instance().AddErrorHandler(
        [this](int code, const std::string& content) { return OnNetRrrorHandle(code, content); });
}

void LoginManager::OnDestroy() {
    NetworkManager::Instance().RemoveErrorHandler(errorHandler_);
    // Both timer callbacks capture this manager, so they must not fire after it is torn down.
    AsyncProcessorManager::RemoveProcessor(uploadTimer_);
    AsyncProcessorManager::RemoveProcessor(reloginTimer_);
    errorHandler_ = 0;
    uploadTimer_ = reloginTimer_ = 0;
    backgroundLogins_ = 0;
    userId_.clear();
    gmTimeStamp_ = 0;
    uploadDatas.clear();
    oldData_.reset();
    uploadAfter = false;
    onLoginResult = {};
    onBindResult = {};
    onUploadResult = {};
    Manager::OnDestroy();
}

void LoginManager::Login(bool upload) {
    // Kept in a member until the reply comes, so a second Login before then decides for both
    // replies.
    uploadAfter = upload;
    NetworkManager& net = NetworkManager::Instance();
    MessagePart part = net.CreateMessagePart(MsgDefine::USER_ACCOUNT_LOGIN);
    const std::string accessToken =
        net.IsFacebookLinked()
            ? LoomFramework::FacebookManager::Instance().CurrentAccessToken(net.FacebookId())
            : "";
    if (net.IsFacebookLinked() && !accessToken.empty()) {
        auto login = std::make_shared<CSFacebookLoginData>();
        login->device = net.DeviceId();
        login->facebook = net.FacebookId();
        login->accessToken = accessToken;
        login->country = GetCountryName();
        login->language = GetLanguageName();
        login->os = GetOSName();
        login->model = GetModelName();
        login->timezone = GetTimeZoneName();
        part.payload = login;
    } else {
        // The server trusts an account only with its owner's token; without one this device logs in.
        if (net.IsFacebookLinked())
            QLog::Warning("No access token for the linked account: logging in as this device");
        auto login = std::make_shared<CSTouristLoginData>();
        login->device = net.DeviceId();
        login->country = GetCountryName();
        login->language = GetLanguageName();
        login->os = GetOSName();
        login->model = GetModelName();
        login->timezone = GetTimeZoneName();
        part.payload = login;
    }
    net.AddMessagePart(std::move(part));
    net.Post([this](bool success, int code, const std::string& content) {
        OnLoginRequestFinished(success, code, content);
    });
}

// Sends the linked account with its token, which is empty when the SDK holds none; the refusal is
// then left to the server. The social login must have set the account id before this.
void LoginManager::Bind() {
    NetworkManager& net = NetworkManager::Instance();
    MessagePart part = net.CreateMessagePart(MsgDefine::USER_ACCOUNT_BINDING);
    auto bind = std::make_shared<CSFacebookBindData>();
    bind->facebook = net.FacebookId();
    bind->accessToken = LoomFramework::FacebookManager::Instance().CurrentAccessToken(net.FacebookId());
    part.payload = bind;
    net.AddMessagePart(std::move(part));
    net.Post([this](bool success, int code, const std::string& content) {
        OnBindRequestFinished(success, code, content);
    });
}

// Reports the booster stock to analytics, then sends the progress as it stands at this moment.
// ON_UPLOAD_START is raised once the request has been posted, while the outcome comes later
// through onUploadResult.
void LoginManager::Upload() {
    ItemsManager& items = ItemsManager::Instance();
    NetworkManager& net = NetworkManager::Instance();
    auto group = DotFactory::GetParamGroup();
    group->SetInt("BoosterUndo", items.GetCount(EPropType::Undo))
        .SetInt("BoosterHammer", items.GetCount(EPropType::Hammer))
        .SetInt("BoosterMagnet", items.GetCount(EPropType::Magnet))
        .SetInt("BoosterNext", items.GetCount(EPropType::NextDice))
        .SetString("DeviceId", net.DeviceId().empty() ? "Unknown" : net.DeviceId());
    DotManager::Dot("userdatacopy", std::move(group));

    MessagePart part = net.CreateMessagePart(MsgDefine::USER_INFO_UPDATE);
    part.payload = std::make_shared<CSUploadPayload>(GetUploadData());
    net.AddMessagePart(std::move(part));
    net.Post([this](bool success, int code, const std::string& content) {
        OnUploadRequestFinished(success, code, content);
    });
    EventManager::TriggerEvent("ON_UPLOAD_START");
}

// A request can succeed and still carry a reply that does not convert; that is logged and returned
// as nullopt, which callers treat like a failed request. Values out of range do not refuse the
// reply: they arrive clamped and are named in a warning.
std::optional<SuccessData> LoginManager::ReadSuccess(std::string_view what, const std::string& content) {
    engine::Result<SuccessData> data = SCLoginData::Parse(content).ToSuccessData();
    if (!data) {
        QLog::Error("The " + std::string(what) + " reply is refused: " + data.error().message);
        return std::nullopt;
    }
    if (!data->clamped.empty()) {
        std::string list;
        for (const std::string& value : data->clamped) list += (list.empty() ? "" : ", ") + value;
        QLog::Warning("The " + std::string(what) + " reply holds values out of range, clamped: " + list);
    }
    return std::move(data).value();
}

void LoginManager::OnLoginRequestFinished(bool success, int, const std::string& content) {
    std::optional<SuccessData> data = success ? ReadSuccess("login", content) : std::nullopt;
    if (data) {
        // A successful login gives the background logins their full number of tries and the
        // shortest wait again.
        backgroundLogins_ = 0;
        HandleSuccessData(*data);
        CheckIsGmData(*data);
        if (uploadAfter) {
            // Replaces an upload that is still waiting, so two quick logins lead to one upload.
            // The new one starts after 0.1 seconds, when the sequence from this reply is already
            // set.
            AsyncProcessorManager::RemoveProcessor(uploadTimer_);
            uploadTimer_ = AsyncProcessorManager::AddTimeProcessor(0.1f, [this] {
                uploadTimer_ = 0;
                Upload();
            });
        }
    }
    onLoginResult.Invoke(data.has_value());
}

// Listeners get two flags: the request worked, and the account was new to the server. A failure
// gives false for both. Unlike the login and upload replies, this one does not take over the user
// id.
void LoginManager::OnBindRequestFinished(bool success, int, const std::string& content) {
    bool firstBind = false;
    std::optional<SuccessData> data = success ? ReadSuccess("bind", content) : std::nullopt;
    if (data) {
        NetworkManager::Instance().SetSequence(data->state.sequence);
        TimeManager::Instance().OnServerTimeGet(data->state.ts);
        firstBind = data->firstBind;
        if (firstBind) {
            auto param = DotFactory::GetParam();
            param->SetInt("IsFirst", 1);
            DotManager::Dot("connectFB", std::move(param));
            // A new account has no progress to choose from, so the local progress is uploaded
            // without asking.
            OnBindUseNew();
        } else {
            // Nothing is restored yet: the copy waits in memory for OnBindUseOld or
            // ResumeServerData and is also written to the store.
            oldData_ = data;
            StorageManager::Instance().SaveUserServerData(ToJson(*data));
        }
    }
    QLog::Warning(std::string("Facebook is first bind : ") + (firstBind ? "True" : "False"));
    onBindResult.Invoke(data.has_value(), firstBind);
}

void LoginManager::OnUploadRequestFinished(bool success, int, const std::string& content) {
    std::optional<SuccessData> data = success ? ReadSuccess("upload", content) : std::nullopt;
    if (data) HandleSuccessData(*data);
    onUploadResult.Invoke(data.has_value());
}

// The sequence comes first, so that whatever is sent next builds on the server's latest. The id is
// set only when it differs, which spares a store write and another analytics login on each reply.
void LoginManager::HandleSuccessData(const SuccessData& data) {
    NetworkManager::Instance().SetSequence(data.state.sequence);
    TimeManager::Instance().OnServerTimeGet(data.state.ts);
    if (data.user.id != userId_) SetUserId(data.user.id);
}

void LoginManager::CheckIsGmData(const SuccessData& data) {
    // The stamp is the second entry of the commit list; a shorter list leaves the stored stamp as
    // it is.
    if (data.state.commit.size() < 2) return;
    const std::int64_t stamp = data.state.commit[1];
    // Clamped before narrowing: with a 32-bit int, 3000000000 becomes 2147483647 rather than
    // wrapping to a negative number.
    SetGmTimeStamp(static_cast<int>(
        std::clamp<std::int64_t>(stamp, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

// 611, 612 and 633 all schedule a background login, but only the first two return true. Other
// codes change nothing here.
bool LoginManager::OnNetRrrorHandle(int code, const std::string&) {
    if (code == 611 || code == 612) {
        ScheduleBackgroundLogin();
        return true;
    }
    if (code == 633) {
        ScheduleBackgroundLogin();
        return false;
    }
    return false;
}

void LoginManager::ScheduleBackgroundLogin() {
    // Several errors in a row share the one pending login and use up one try.
    if (reloginTimer_ != 0) return;
    if (backgroundLogins_ >= kMaxBackgroundLogins) {
        if (backgroundLogins_ == kMaxBackgroundLogins)
            QLog::Warning(
                "The server keeps asking for a new login; no more background logins until one succeeds");
        // One past the limit marks the warning as given, so further errors return silently until a
        // login succeeds and resets the count.
        backgroundLogins_ = kMaxBackgroundLogins + 1;
        return;
    }
    float delay = kFirstBackgroundLoginDelay;
    // Each try waits four times as long as the one before: with a first delay of d, the waits are
    // d, 4d and 16d.
    for (int i = 0; i < backgroundLogins_; ++i) delay *= 4.0f;
    ++backgroundLogins_;
    reloginTimer_ = AsyncProcessorManager::AddTimeProcessor(delay, [this] {
        // Cleared before the login starts, so an error from that very login can schedule the next
        // one.
        reloginTimer_ = 0;
        ProcedureManager::Instance().LoginBackground();
    });
}

void LoginManager::OnBindUseNew() {
    QLog::Warning("OnBindConfirm");
    Upload();
}

void LoginManager::OnBindUseOld() {
    QLog::Warning("OnBindCancel");
    // The copy is not cleared, so a second call restores the same values again; without one
    // nothing happens.
    if (oldData_) ResumeData(*oldData_);
}

void LoginManager::ResumeServerData() {
    if (oldData_) ResumeData(*oldData_);
}

// Overwrites the local progress with the server's, spread over the managers that own each part.
// The counters are restored through the Resume methods where they exist, so the milestone events
// of the round count are not raised again.
void LoginManager::ResumeData(const SuccessData& data) {
    // The local progress must be recorded before the first value below is overwritten, or it would
    // be lost. The oldest record goes once the history exceeds its limit.
    uploadDatas.push_back(GetUploadData());
    if (uploadDatas.size() > kMaxUploadHistory) uploadDatas.erase(uploadDatas.begin());
    StorageManager::Instance().SetHistoryStringValue(uploadDatas);

    const SCUserData& u = data.user;
    DotManager::Instance().ResumeTotalPlayCount(u.round);
    UserDataManager::Instance().SetWheelRemainTimes(u.wheelNum);
    // The two lists are matched by position, so types and counts must keep the same order.
    ItemsManager::Instance().ResumeProps(
        {EPropType::Undo, EPropType::Hammer, EPropType::Magnet, EPropType::NextDice},
        {u.propUndo, u.propHammer, u.propMagnet, u.propNext});
    DotManager::Instance().ResumeGuideStep(u.guideStep);
    // A step beyond 3 switches the guide off; at 3 or below the flag is left alone.
    if (u.guideStep > 3) UserDataManager::Instance().SetHasGuide(false);
    ChallengeManager::Instance().ResumeHighestScore(u.achievementScore);
    TimeManager& time = TimeManager::Instance();
    // The server's times are converted to the client's clock before they are stored, since they
    // are compared with local time later.
    StorageManager::Instance().SetDotDateTimeValue("first_open_time",
                                                   time.GetClientTimeByServer(u.timeFirst));
    UserDataManager::Instance().ResumeLoginTime(time.GetClientTimeByServer(u.timeLogin));
}

// Gathers the values from the managers that own them, so it reflects the moment of the call. It
// serves both as the upload's content and as the record kept before a restore.
CSUploadData LoginManager::GetUploadData() {
    ItemsManager& items = ItemsManager::Instance();
    CSUploadData data;
    data.round = DotManager::Instance().TotalPlayCount();
    data.wheelNum = UserDataManager::Instance().GetWheelRemainTimes();
    data.propUndo = items.GetCount(EPropType::Undo);
    data.propHammer = items.GetCount(EPropType::Hammer);
    data.propMagnet = items.GetCount(EPropType::Magnet);
    data.propNext = items.GetCount(EPropType::NextDice);
    // The step is -1 before the guide begins and is sent as 0.
    data.guideStep = std::max(0, DotManager::Instance().GuideStep());
    data.groupId = UserDataManager::Instance().groupId;
    data.achievementScore = StorageManager::Instance().GetChallengeIntValue("highest_score", 0);
    return data;
}

std::string LoginManager::GetCountryName() const {
    return Described(device_.country, 64);
}

std::string LoginManager::GetLanguageName() const {
    return Described(device_.language, 8);
}

std::string LoginManager::GetOSName() {
#if defined(_WIN32)
    return "windows";
#elif defined(__APPLE__)
    return "osx";
#else
    return "android";
#endif
}

std::string LoginManager::GetModelName() const {
    return Described(device_.model, 64);
}

// Uses the offset in force now, so daylight saving is included. 19800 seconds, or 5:30, gives 5,
// and -12600 gives -3.
int LoginManager::GetTimeZoneName() {
    const engine::IWallClock& clock = engine::IWallClock::Current();
    // Whole hours, the fraction dropped toward zero.
    return clock.UtcOffsetSeconds(clock.UnixMillis() / 1000) / 3600;
}

}  // namespace quell
