/*
 * Keeps analytics and crash-report calls in plain members for a test to read back. The dependency
 * check is answered inside the call, or its callback is parked under the lock until the test
 * releases it.
 */
#include "engine/sdk/AnalyticsFakeSdk.h"

namespace engine {

bool FakeAnalyticsSdk::AnswerDependencyCheck(AnalyticsDependencyStatus status) {
    std::function<void(AnalyticsDependencyStatus)> done;
    {
        std::lock_guard guard(lock_);
        // Taken out under the lock but run after it is released, so a callback that starts another
        // held check does not lock the mutex twice. The null left behind makes a second answer
        // return false.
        done = std::exchange(pendingCheck_, nullptr);
    }
    if (!done) return false;
    done(status);
    return true;
}

std::vector<std::string> FakeAnalyticsSdk::EventNames() const {
    std::vector<std::string> names;
    for (const Event& event : events) names.push_back(event.name);
    return names;
}

const FakeAnalyticsSdk::Event* FakeAnalyticsSdk::LastEvent(std::string_view name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

void FakeAnalyticsSdk::CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) {
    ++dependencyChecks;
    if (holdDependencyCheck) {
        std::lock_guard guard(lock_);
        pendingCheck_ = std::move(done);
        return;
    }
    if (done) done(dependencyStatus);
}

void FakeAnalyticsSdk::LogEvent(std::string_view name, const AnalyticsParams& params) {
    events.push_back(Event{std::string(name), params});
}

}  // namespace engine
