#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread from any thread (worker results, SDK callbacks). Drained once per
// frame, before input; work posted while draining waits for the next frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was queued; returns how many ran.
    std::size_t Drain();
    std::size_t size() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
