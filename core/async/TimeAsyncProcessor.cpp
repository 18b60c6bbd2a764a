#include "core/async/TimeAsyncProcessor.h"

#include <string>

#include "core/errors/ExceptionText.h"
#include "core/log/QLog.h"
#include "engine/app/Time.h"

namespace quell {

namespace {
// Frame times are sums of floats and doubles; a microsecond of slack keeps a 100 ms wait on a
// 0.1 s frame from slipping a frame.
constexpr double kSlack = 1e-6;
}  // namespace

double TimeAsyncProcessor::Clock(bool useRealTime) {
    return useRealTime ? engine::Time::realtimeSinceStartup() : engine::Time::time();
}

TimeAsyncProcessor::TimeAsyncProcessor(int tarTimeMs, Action action, Action perFrame, bool useRealTime)
    : AsyncProcessor(std::move(action), std::move(perFrame)),
      m_regTime(Clock(useRealTime)),
      m_tarTime(tarTimeMs * 0.001),
      m_useRealTime(useRealTime) {}

void TimeAsyncProcessor::Reset(int tarTimeMs, Action action, Action perFrame, bool useRealTime) {
    ReleaseHolder(m_action);
    ReleaseHolder(m_perFrame);
    m_action = std::move(action);
    m_perFrame = std::move(perFrame);
    m_tarTime = tarTimeMs * 0.001;
    m_useRealTime = useRealTime;
    m_regTime = Clock(useRealTime);
}

void TimeAsyncProcessor::Process() {
    if (m_tarTime <= Clock(m_useRealTime) - m_regTime + kSlack) {
        try {
            CallAction();
        } catch (...) {
            QLog::Error("ID{0},时间.回调错误----{1}", std::to_string(m_id()), CurrentExceptionText());
        }
        Remove();
    } else {
        AsyncProcessor::Process();
    }
}

}  // namespace quell
