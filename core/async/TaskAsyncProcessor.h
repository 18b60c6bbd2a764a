#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "core/actions/IDelegateAction.h"
#include "core/async/AsyncProcessor.h"
#include "core/errors/ExceptionText.h"
#include "core/log/QLog.h"
#include "engine/app/WorkerTasks.h"

namespace quell {

// Fires on the main thread once a worker task has ended. TaskAsyncProcessor<T> hands the task's
// result to its callback; TaskAsyncProcessor<> (no result) runs its action after a completed task.
// A faulted task gets an error line instead.
template <class T = void>
class TaskAsyncProcessor;

template <>
class TaskAsyncProcessor<void> : public AsyncProcessor {
public:
    TaskAsyncProcessor(std::shared_ptr<engine::WorkerTaskBase> task, Action onFinish, Action perFrame);
    void Process() override;

private:
    std::shared_ptr<engine::WorkerTaskBase> t;
};

template <class T>
class TaskAsyncProcessor : public AsyncProcessor {
public:
    TaskAsyncProcessor(std::shared_ptr<engine::WorkerTask<T>> task,
                       std::unique_ptr<IDelegateAction<T>> onFinish, Action perFrame)
        : AsyncProcessor(nullptr, std::move(perFrame)), t(std::move(task)), m_func(std::move(onFinish)) {}

    void Process() override {
        if (t && t->IsDone()) {
            try {
                if (t->status() == engine::TaskStatus::Faulted || !t->result())
                    throw std::runtime_error(t->error());
                if (m_func) {
                    IDelegateAction<T>* func = m_func.get();
                    const T& result = *t->result();
                    RunGuarded([func, &result] { func->Invoke(result); });
                }
            } catch (...) {
                QLog::Error("ID{0},Task.回调错误----{1}", std::to_string(m_id()), CurrentExceptionText());
            }
            ReleaseHolder(m_func);
            Remove();
        }
        AsyncProcessor::Process();
    }

    void Remove() override {
        ReleaseHolder(m_func);
        AsyncProcessor::Remove();
    }

private:
    std::shared_ptr<engine::WorkerTask<T>> t;
    std::unique_ptr<IDelegateAction<T>> m_func;
};

}  // namespace quell
