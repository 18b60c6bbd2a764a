/*
 * Buffers events and exceptions by kind until they can be sent. Plain names and exceptions queue
 * up in bounded lists, while events with parameters overwrite the entry of the same name within
 * their own kind.
 */
#include "services/analytics/HeldBackMetrics.h"

#include "core/log/QLog.h"

namespace quell {

// Must run before the push: at 1000 entries it drops one to 999, and the push brings it back to
// 1000. Both lists share the drop count, so the warning is logged once for the two.
void HeldBackMetrics::KeepRoom(std::deque<std::string>& list) {
    if (list.size() < kMaxKept) return;
    if (dropped_ == 0) QLog::Warning("Metrics not ready: the oldest held-back entries are dropped");
    list.pop_front();
    ++dropped_;
}

void HeldBackMetrics::AddName(std::string name) {
    KeepRoom(saveLogName);
    saveLogName.push_back(std::move(name));
}

void HeldBackMetrics::AddInt(const std::string& name, std::string key, int value) {
    saveLogNameWithParamInts[name] = {std::move(key), value};
}

void HeldBackMetrics::AddString(const std::string& name, std::string key, std::string value) {
    saveLogNameWithParamStrs[name] = {std::move(key), std::move(value)};
}

void HeldBackMetrics::AddParams(const std::string& name, engine::AnalyticsParams params) {
    saveLogNameWithParams[name] = std::move(params);
}

void HeldBackMetrics::AddException(std::string description) {
    KeepRoom(saveExceptions);
    saveExceptions.push_back(std::move(description));
}

bool HeldBackMetrics::empty() const {
    return saveLogName.empty() && saveLogNameWithParamInts.empty() && saveLogNameWithParamStrs.empty() &&
           saveLogNameWithParams.empty() && saveExceptions.empty();
}

}  // namespace quell
