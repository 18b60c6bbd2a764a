/*
 * Runs an action and a per-frame callback, and holds retired callbacks until no run is in
 * progress. Both go through RunGuarded; CallAction also catches and logs what escapes, while
 * Process has no catch of its own.
 */
#include "core/async/AsyncProcessor.h"

#include <string>

#include "core/async/AsyncProcessorManager.h"
#include "core/errors/ExceptionText.h"
#include "core/log/QLog.h"

namespace quell {

AsyncProcessor::AsyncProcessor(Action action, Action perFrame)
    : m_action(std::move(action)), m_perFrame(std::move(perFrame)) {}

AsyncProcessor::~AsyncProcessor() = default;

void AsyncProcessor::EndRun() {
    // With nested runs the count drops from 2 to 1 and returns; the step to 0 releases.
    if (--running_ > 0) return;
    std::vector<Retired> retired;
    // Swapped out first, so a holder retired during a release goes to a fresh list and cannot
    // disturb this loop.
    retired.swap(retired_);
    for (Retired& r : retired) r.release(r.holder.get());
}

void AsyncProcessor::Process() {
    if (m_perFrame) {
        IDelegateAction<>* perFrame = m_perFrame.get();
        RunGuarded([perFrame] { perFrame->Invoke(); });
    }
}

void AsyncProcessor::CallAction() {
    if (!m_action) return;
    IDelegateAction<>* action = m_action.get();
    try {
        RunGuarded([action] { action->Invoke(); });
    } catch (...) {
        std::string text = CurrentExceptionText();
        QLog::Error(
            "**************************  AsyncProcessorManager Processor 回调出现异常  ID:{0} "
            "*******************",
            std::to_string(id_));
        QLog::Error(text);
    }
}

void AsyncProcessor::Remove() {
    isActive_ = false;
    ReleaseHolder(m_action);
    ReleaseHolder(m_perFrame);
    // No member is touched after the manager is called.
    AsyncProcessorManager::PassiveRemove(id_);
}

}  // namespace quell
