/*
 * Polls a worker task from the frame loop, so that its completion callback or error line comes
 * from the stepping thread.
 */
#include "core/async/TaskAsyncProcessor.h"

namespace quell {

TaskAsyncProcessor<void>::TaskAsyncProcessor(std::shared_ptr<engine::WorkerTaskBase> task, Action onFinish,
                                             Action perFrame)
    : AsyncProcessor(std::move(onFinish), std::move(perFrame)), t(std::move(task)) {}

void TaskAsyncProcessor<void>::Process() {
    // Without a task this is never true, and just the per-frame step runs until the processor is
    // cancelled.
    if (t && t->IsDone()) {
        if (t->status() == engine::TaskStatus::Completed) {
            try {
                CallAction();
            } catch (...) {
                QLog::Error("ID{0},Task.回调错误----{1}", std::to_string(m_id()), CurrentExceptionText());
            }
        } else {
            QLog::Error("ID{0},Task.任务执行错误----{1}", std::to_string(m_id()), t->error());
        }
        // Reached after a failed callback too, so it is not retried.
        Remove();
    }
    AsyncProcessor::Process();
}

}  // namespace quell
