/*
 * Runs task bodies on a fixed set of threads, fed from one queue in order of arrival. One mutex
 * guards the queue, the busy count and the stop flag, while a task's status is atomic and is set
 * outside the lock. Destruction lets the threads drain the queue before it joins them.
 */
#include "engine/app/WorkerTasks.h"

#include <exception>

namespace engine {

WorkerPool::WorkerPool(unsigned threads) {
    if (threads == 0) threads = 1;
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Loop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void WorkerPool::Enqueue(std::shared_ptr<WorkerTaskBase> task) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(mutex_);
    // A task already taken but still running shows only in busy_, so an empty queue alone does not
    // mean idle.
    idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void WorkerPool::Loop() {
    for (;;) {
        std::shared_ptr<WorkerTaskBase> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping ends a thread only once the queue is empty, so tasks queued earlier still
            // run.
            if (stopping_ && queue_.empty()) return;
            task = std::move(queue_.front());
            queue_.pop_front();
            ++busy_;
        }
        task->status_.store(TaskStatus::Running, std::memory_order_release);
        try {
            task->Execute();
            task->status_.store(TaskStatus::Completed, std::memory_order_release);
        } catch (const std::exception& e) {
            // Written before the release store, so a reader that sees Faulted also sees the text.
            task->error_ = e.what();
            task->status_.store(TaskStatus::Faulted, std::memory_order_release);
        } catch (...) {
            task->error_ = "unknown exception";
            task->status_.store(TaskStatus::Faulted, std::memory_order_release);
        }
        {
            std::lock_guard lock(mutex_);
            --busy_;
        }
        idle_.notify_all();
    }
}

}  // namespace engine
