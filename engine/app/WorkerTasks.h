#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

enum class TaskStatus { Pending, Running, Completed, Faulted };

// A body run on a worker thread. Status is readable from any thread; the result is read on the
// main thread once the status says Completed.
class WorkerTaskBase {
public:
    virtual ~WorkerTaskBase() = default;
    TaskStatus status() const { return status_.load(std::memory_order_acquire); }
    bool IsDone() const { return status() == TaskStatus::Completed || status() == TaskStatus::Faulted; }
    const std::string& error() const { return error_; }  // valid once Faulted

protected:
    friend class WorkerPool;
    virtual void Execute() = 0;
    std::atomic<TaskStatus> status_{TaskStatus::Pending};
    std::string error_;
};

template <class T>
class WorkerTask final : public WorkerTaskBase {
public:
    explicit WorkerTask(std::function<T()> body) : body_(std::move(body)) {}
    const std::optional<T>& result() const { return result_; }

private:
    void Execute() override { result_ = body_(); }
    std::function<T()> body_;
    std::optional<T> result_;
};

template <>
class WorkerTask<void> final : public WorkerTaskBase {
public:
    explicit WorkerTask(std::function<void()> body) : body_(std::move(body)) {}

private:
    void Execute() override { body_(); }
    std::function<void()> body_;
};

// A few worker threads. Only task bodies run there; they must not touch scene state.
class WorkerPool {
public:
    explicit WorkerPool(unsigned threads = 2);
    ~WorkerPool();

    template <class T>
    std::shared_ptr<WorkerTask<T>> Run(std::function<T()> body) {
        auto task = std::make_shared<WorkerTask<T>>(std::move(body));
        Enqueue(task);
        return task;
    }

    // Waits for queued tasks to finish (tests; shutdown).
    void WaitIdle();

private:
    void Enqueue(std::shared_ptr<WorkerTaskBase> task);
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::shared_ptr<WorkerTaskBase>> queue_;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
