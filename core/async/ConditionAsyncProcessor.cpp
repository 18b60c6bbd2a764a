/*
 * Polls a condition once per step and ends in one of two ways, by time limit or by a true
 * condition, each followed by Remove. Both callbacks run through RunGuarded, so they may cancel
 * this very processor while they execute. Errors from the callbacks are logged here, while those
 * from the condition travel up to the manager and count towards its error limit.
 */
#include "core/async/ConditionAsyncProcessor.h"

#include <string>

#include "core/errors/ExceptionText.h"
#include "core/log/QLog.h"
#include "core/text/StringUtils.h"
#include "engine/app/Time.h"

namespace quell {

ConditionAsyncProcessor::ConditionAsyncProcessor(Condition cond, Action onCondTrue, float timeLimit,
                                                 Action onTimeLimit, Action perFrame)
    : AsyncProcessor(std::move(onCondTrue), std::move(perFrame)),
      m_cond(std::move(cond)),
      m_timeLimit(timeLimit),
      m_regTime(engine::Time::realtimeSinceStartup()),
      m_onTimeLimit(std::move(onTimeLimit)) {}

void ConditionAsyncProcessor::OnOverTime() {
    if (!m_onTimeLimit) return;
    try {
        QLog::Info(StringUtils::Format(
            "**************************  AsyncProcessorManager 回调 Processor ID:{0} *******************",
            std::to_string(m_id())));
        // The callback may cancel its own processor, which empties m_onTimeLimit; the guarded run
        // keeps the object behind this pointer alive until it returns.
        IDelegateAction<>* onTimeLimit = m_onTimeLimit.get();
        RunGuarded([onTimeLimit] { onTimeLimit->Invoke(); });
    } catch (...) {
        std::string text = CurrentExceptionText();
        QLog::Error(
            "**************************  AsyncProcessorManager Processor 回调出现异常  ID:{0} "
            "*******************",
            std::to_string(m_id()));
        QLog::Error(text);
    }
}

void ConditionAsyncProcessor::Process() {
    // With a limit of 2 registered at 10.0 s, the first step at or after 12.0 s times out, even if
    // the condition would have turned true in that step.
    if (m_timeLimit > 0.0f && m_timeLimit <= engine::Time::realtimeSinceStartup() - m_regTime) {
        try {
            OnOverTime();
        } catch (...) {
            QLog::Error("ID{0},条件.超时回调错误----{1}", std::to_string(m_id()), CurrentExceptionText());
        }
        Remove();
        return;
    }
    bool fired = false;
    if (m_cond) {
        IDelegateFunc<bool>* cond = m_cond.get();
        // Not caught here: a throwing condition counts as a failed run of the manager's update.
        RunGuarded([cond, &fired] { fired = cond->Invoke(); });
    }
    // The condition itself may have cancelled the processor, in which case a true result must not
    // fire it.
    if (fired && IsActive()) {
        try {
            CallAction();
        } catch (...) {
            QLog::Error("ID{0},条件.回调错误----{1}", std::to_string(m_id()), CurrentExceptionText());
        }
        Remove();
    }
    AsyncProcessor::Process();
}

void ConditionAsyncProcessor::Remove() {
    // An empty holder is skipped, so a repeated call releases nothing twice here.
    ReleaseHolder(m_cond);
    ReleaseHolder(m_onTimeLimit);
    AsyncProcessor::Remove();
}

}  // namespace quell
