/*
 * Turns analytics and crash-report calls into JSON objects and appends each as one line to a log.
 * The call methods start from Line, which fills in the service and call name, add their own
 * members and hand the result to Append, the one place that writes the log. DistinctId stands
 * apart: it logs no call, works with its own small file and caches the id in memory.
 */
#include "engine/sdk/AnalyticsJsonLinesSdk.h"

#include <fstream>
#include <mutex>
#include <random>
#include <system_error>

#include "engine/object/Log.h"

namespace engine {

namespace {

// Stand-ins sharing a file may be called from more than one thread (dependency checks).
std::mutex& FileLock() {
    // One mutex for the whole process rather than one per object, because objects made with the
    // same folder append to the same file.
    static std::mutex lock;
    return lock;
}

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    // The visitor sees the type the variant holds, so the number 2 is written as 2 and the text
    // "2" as "2".
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

std::string NewDistinctId() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string id;
    // Each pass draws a value from 0 to 15 and uses it as an index into the hex digits, which
    // gives 32 lowercase hex characters.
    for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[digit(device)];
    return id;
}

}  // namespace

AnalyticsJsonLinesSdk::AnalyticsJsonLinesSdk(const std::filesystem::path& folder, std::string service)
    : folder_(folder), file_(folder / kFileName), service_(std::move(service)) {}

nlohmann::ordered_json AnalyticsJsonLinesSdk::Line(std::string_view call) const {
    // The ordered type keeps members as inserted, so service and call lead the line whatever the
    // caller adds after them.
    nlohmann::ordered_json line;
    line["service"] = service_;
    line["call"] = call;
    return line;
}

void AnalyticsJsonLinesSdk::Append(const nlohmann::ordered_json& line) {
    // Texts that are not valid UTF-8 are replaced rather than failing the whole line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::lock_guard lock(FileLock());
    // The folder error is not examined: without the folder the open below fails too, and the
    // stream check reports that.
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << text << '\n';
    // Flushing brings a write error into the stream state before it is tested. Only this object's
    // first failure is reported, but later lines are still attempted.
    out.flush();
    if (!out && !reportedFailure_) {
        reportedFailure_ = true;
        engine::Log::Error("Analytics stand-in: cannot append to {}", file_.string());
    }
}

void AnalyticsJsonLinesSdk::Start() {
    Append(Line("start"));
}

void AnalyticsJsonLinesSdk::CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) {
    auto line = Line("check_dependencies");
    line["status"] = ToString(AnalyticsDependencyStatus::Available);
    Append(line);
    if (done) done(AnalyticsDependencyStatus::Available);
}

void AnalyticsJsonLinesSdk::LogEvent(std::string_view name, const AnalyticsParams& params) {
    auto line = Line("event");
    line["name"] = name;
    // Starts as an explicit object so that an event without parameters is written with {} rather
    // than null. A key given twice keeps its first place and takes the later value.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const AnalyticsParam& param : params) values[param.key] = ToJson(param.value);
    line["params"] = std::move(values);
    Append(line);
}

void AnalyticsJsonLinesSdk::SetUserId(std::string_view userId) {
    auto line = Line("user_id");
    line["id"] = userId;
    Append(line);
}

void AnalyticsJsonLinesSdk::Login(std::string_view accountId) {
    auto line = Line("login");
    line["id"] = accountId;
    Append(line);
}

std::string AnalyticsJsonLinesSdk::DistinctId() {
    if (!distinctId_.empty()) return distinctId_;
    const std::filesystem::path path = folder_ / kDistinctIdFileName;
    {
        std::ifstream in(path, std::ios::binary);
        std::getline(in, distinctId_);
    }
    // A missing file or an empty first line leaves the member empty, so a new id is made and
    // stored. If storing fails, this object still returns the same id for as long as it lives.
    if (distinctId_.empty()) {
        distinctId_ = NewDistinctId();
        std::error_code ignored;
        std::filesystem::create_directories(folder_, ignored);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << distinctId_ << '\n';
        if (!out) engine::Log::Error("Analytics stand-in: cannot keep the distinct id in {}", path.string());
    }
    return distinctId_;
}

void AnalyticsJsonLinesSdk::EnableAutoTrack(unsigned kinds) {
    auto line = Line("auto_track");
    line["kinds"] = kinds;
    Append(line);
}

void AnalyticsJsonLinesSdk::SetUserProperty(std::string_view key, const AnalyticsValue& value) {
    auto line = Line("user_property");
    line["key"] = key;
    line["value"] = ToJson(value);
    Append(line);
}

void AnalyticsJsonLinesSdk::SetUserPropertyOnce(std::string_view key, const AnalyticsValue& value) {
    auto line = Line("user_property_once");
    line["key"] = key;
    line["value"] = ToJson(value);
    Append(line);
}

void AnalyticsJsonLinesSdk::RecordException(std::string_view description) {
    auto line = Line("exception");
    line["description"] = description;
    Append(line);
}

void AnalyticsJsonLinesSdk::Log(std::string_view text) {
    auto line = Line("log");
    line["line"] = text;
    Append(line);
}

void AnalyticsJsonLinesSdk::SetCustomKey(std::string_view key, std::string_view value) {
    auto line = Line("custom_key");
    line["key"] = key;
    line["value"] = value;
    Append(line);
}

}  // namespace engine
