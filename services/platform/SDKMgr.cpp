#include "services/platform/SDKMgr.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/async/AsyncProcessorManager.h"
#include "core/events/EventManager.h"
#include "core/log/LogManager.h"
#include "core/log/QLog.h"
#include "engine/app/Application.h"
#include "engine/net/HttpClient.h"
#include "services/analytics/LogInitJob.h"
#include "services/network/NetworkManager.h"

namespace quell {

namespace {

using nlohmann::json;

json ParseObject(const std::string& text) {
    json value = json::parse(text, nullptr, false);
    return value.is_object() ? value : json();
}

std::string Member(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

bool Flag(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_string()) return it->get<std::string>() == "true" || it->get<std::string>() == "True";
    return false;
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

void Get(const std::string& url, std::function<void(bool ok, const std::string& text)> done) {
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Get;
    request.url = url;
    request.totalTimeout = std::chrono::milliseconds(15'000);
    NetworkManager::Instance().http().Send(
        std::move(request), [done = std::move(done)](const engine::HttpResponse& r) {
            const bool ok = r.completed && r.status >= 200 && r.status < 300;
            done(ok, ok ? std::string(r.body.begin(), r.body.end()) : std::string());
        });
}

}  // namespace

void SDKMgr::Reset() {
    mSDKAPI = std::make_unique<SDKAPIBase>();
    _hostdata.clear();
    _serverList.clear();
    width = height = 0.0f;
    luHaiPostion = LuHaiPostion::None;
    _isLiuHai = false;
    _FilePath.clear();
    validateInfo.clear();
    channel_id.clear();
    opcode.clear();
    deviceId.clear();
    CmbiChannelId.clear();
    fcmstate = -10000;
    AntiIndulgence.clear();
    OnLiuhaiInit.clear();
    isInit = _isExit = _isLogout = _isSeitchUser = _isServerCenter = _isUserCenter = false;
}

void SDKMgr::Init() {
    mSDKAPI = makeApi ? makeApi() : std::make_unique<SDKAPIBase>();
    if (!mSDKAPI) mSDKAPI = std::make_unique<SDKAPIBase>();
    InitSDK();
    ScreenLiuHaiAdaptation();
    if (isTest) {
        _FilePath = GetSavePath() + _FileName;
        std::ifstream in(_FilePath, std::ios::binary);
        if (in) _serverList = std::string(std::istreambuf_iterator<char>(in), {});
    }
}

void SDKMgr::GetDeviceInfo() {
    std::optional<std::string> id = mSDKAPI->GetDeviceInfo();
    DeviceInfoCallback(id.value_or(""));
}

void SDKMgr::Vibrate() {
    mSDKAPI->Vibrate();
}

std::string SDKMgr::GetSavePath() const {
    engine::Application* app = engine::Application::Current();
    return (app ? app->persistentDataPath().string() : std::filesystem::current_path().string()) + "/";
}

void SDKMgr::Login() {
    mSDKAPI->Login();
    mSDKAPI->GameEvent("4014");
}

void SDKMgr::GameEvent(const std::string& eventId) {
    mSDKAPI->GameEvent(eventId);
    QLog::Log("BI_eventId:" + eventId);
}

void SDKMgr::Exit() {
    if (isInit) mSDKAPI->Exit();
}

void SDKMgr::GetServerList(const std::string& url) {
    std::vector<std::string> addresses;
    for (std::size_t start = 0; start <= url.size();) {
        const std::size_t end = std::min(url.find(';', start), url.size());
        addresses.push_back(url.substr(start, end - start));
        start = end + 1;
    }
    const std::string second = addresses.size() > 1 ? addresses[1] : std::string();
    Get(addresses[0], [this, second](bool ok, const std::string& text) {
        if (ok) {
            if (!text.empty()) _serverList = text;
            return;
        }
        if (second.empty()) return;
        Get(second, [this](bool okAgain, const std::string& again) {
            if (!okAgain)
                QLog::Error("无法获取网关信息");
            else if (!again.empty())
                _serverList = again;
        });
    });
}

void SDKMgr::GetServerListFromCDN(const std::string& url, std::function<void()> completion) {
    Get(url, [this, completion = std::move(completion)](bool ok, const std::string& text) {
        if (!ok || text.empty()) return;
        _serverList = text;
        if (completion) completion();
    });
}

void SDKMgr::InitCallBack(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    isInit = lower == "true";
    if (isInit) GameEvent("4010");
}

void SDKMgr::HostCallBack(const std::string& text) {
    const json host = ParseObject(text);
    if (host.is_null()) return;
    _hostdata = host.dump();
    auto status = host.find("status");
    if (status != host.end() && status->is_number_integer() && status->get<int>() == 1)
        GetServerList(Member(host, "serverlist_url"));
}

void SDKMgr::LoginCallBack(const std::string& text) {
    const json answer = ParseObject(text);
    if (answer.is_null()) return;
    auto data = answer.find("data");
    if (data != answer.end() && data->is_object()) {
        validateInfo = Member(*data, "validateInfo");
        channel_id = Member(*data, "channel_id");
        opcode = Member(*data, "opcode");
    }
    GameEvent("4015");
}

void SDKMgr::ApiAvailableCallBack(const std::string& text) {
    const json api = ParseObject(text);
    if (api.is_null()) return;
    _isExit = Flag(api, "EXIT");
    _isLogout = Flag(api, "LOGOUT");
    _isSeitchUser = Flag(api, "SWITCH_USER");
    _isServerCenter = Flag(api, "SERVICE_CENTER");
    _isUserCenter = Flag(api, "USER_CENTER");
}

void SDKMgr::DeviceIDChannelIDCallBack(const std::string& text) {
    const json answer = ParseObject(text);
    if (answer.is_null()) return;
    deviceId = Member(answer, "deviceId");
    CmbiChannelId = Member(answer, "CmbiChannelId");
}

void SDKMgr::DeviceInfoCallback(const std::string& id) {
    NetworkManager::Instance().SetDeviceId(id);
    // An id that names the player's device is logged only in part.
    QLog::Log("DeviceInfoCallback:" + NetworkManager::Shorten(id));
    EventManager::TriggerEvent("OnSdkReceived");
}

void SDKMgr::ScreenAdaptation(const std::string& text) {
    _isLiuHai = !text.empty();
    if (!_isLiuHai) return;
    std::vector<std::string_view> parts;
    std::string_view rest(text);
    for (std::size_t bar; (bar = rest.find('|')) != std::string_view::npos; rest.remove_prefix(bar + 1))
        parts.push_back(rest.substr(0, bar));
    parts.push_back(rest);
    float w = 0.0f, h = 0.0f;
    int position = 0;
    const bool ok =
        (parts.size() == 2 || parts.size() == 3) && ParseNumber(parts[0], w) && ParseNumber(parts[1], h) &&
        w >= 0.0f && h >= 0.0f &&
        (parts.size() == 2 || (ParseNumber(parts[2], position) && position >= 0 && position <= 3));
    if (!ok) {
        QLog::Warning("Screen notch answer not understood, taken as no notch: " + text.substr(0, 64));
        _isLiuHai = false;
        return;
    }
    width = w;
    height = h;
    if (parts.size() == 3) luHaiPostion = static_cast<LuHaiPostion>(position);
    const auto listeners = OnLiuhaiInit;
    for (const auto& listener : listeners)
        if (listener) listener();
}

void SDKMgr::CertificationInfoCallBack(const std::string& text) {
    int state = 0;
    if (!ParseNumber(std::string_view(text), state)) return;
    fcmstate = state;
    const auto listeners = AntiIndulgence;
    for (const auto& listener : listeners)
        if (listener) listener(state);
    QLog::Log("防沉迷返回值:" + text);
}

SDKInitJob::~SDKInitJob() {
    SDKInitJob::CleanJob();
}

void SDKInitJob::ExecuteJob() {
    try {
        SDKMgr::Instance().Init();
        if (NetworkManager::Instance().DeviceId().empty()) SDKMgr::Instance().GetDeviceInfo();
    } catch (const std::exception& e) {
        QLog::Error(std::string("SDKInitJob: ") + e.what());
        LoomFramework::LogManager::LogException(e);
    }
    timer = AsyncProcessorManager::AddTimeProcessor(0.1f, [this] {
        timer = 0;
        MarkJobSuccess();
    });
}

void SDKInitJob::CleanJob() {
    if (timer) AsyncProcessorManager::RemoveProcessor(timer);
    timer = 0;
}

SDKInitMasterJob::SDKInitMasterJob() : MasterJob("SDKInitMasterJob") {
    AddDependency(std::make_shared<SDKInitJob>());
    AddDependency(std::make_shared<LogInitJob>());
}

}  // namespace quell
