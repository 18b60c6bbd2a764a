/*
 * Collects callables under a mutex and runs them in posting order on the thread that calls Drain.
 */
#include "engine/app/MainThreadQueue.h"

#include "engine/scene/SafeCall.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    // The lock is already released, so work may call Post without deadlocking.
    for (auto& work : batch) SafeCall("main-thread work", work);
    return batch.size();
}

std::size_t MainThreadQueue::size() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace engine
