#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>

#include "core/collections/OrderedDictionary.h"
#include "engine/sdk/AnalyticsSdk.h"

namespace quell {

// What the metrics service is sent before its SDK is ready, for the flush at readiness. Events
// with parameters are kept one per event name (a later one replaces the earlier in its place);
// events without parameters and exceptions are kept in order, up to kMaxKept each (the oldest
// go first), so a run whose SDK never becomes ready does not grow without end.
class HeldBackMetrics {
public:
    static constexpr std::size_t kMaxKept = 1000;

    std::deque<std::string> saveLogName;
    OrderedDictionary<std::string, std::pair<std::string, int>> saveLogNameWithParamInts;
    OrderedDictionary<std::string, std::pair<std::string, std::string>> saveLogNameWithParamStrs;
    OrderedDictionary<std::string, engine::AnalyticsParams> saveLogNameWithParams;
    std::deque<std::string> saveExceptions;

    void AddName(std::string name);
    void AddInt(const std::string& name, std::string key, int value);
    void AddString(const std::string& name, std::string key, std::string value);
    void AddParams(const std::string& name, engine::AnalyticsParams params);
    void AddException(std::string description);

    bool empty() const;
    // How many entries were dropped for want of room.
    std::size_t dropped() const { return dropped_; }

private:
    void KeepRoom(std::deque<std::string>& list);

    std::size_t dropped_ = 0;
};

}  // namespace quell
