#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace quell {

// One instance of a class with a public parameterless constructor, created on first use. The lock
// is only taken while the instance does not exist yet.
template <class T>
class PlainSingleton {
public:
    static T& Instance() {
        if (T* existing = m_Instance.load(std::memory_order_acquire)) return *existing;
        std::lock_guard lock(mLock);
        if (!m_Instance.load(std::memory_order_relaxed)) {
            mOwned = std::make_unique<T>();
            m_Instance.store(mOwned.get(), std::memory_order_release);
        }
        return *m_Instance.load(std::memory_order_relaxed);
    }

    // The instance when it exists; never creates one.
    static T* Existing() { return m_Instance.load(std::memory_order_acquire); }

protected:
    PlainSingleton() {
        if (m_Instance.load(std::memory_order_acquire))
            throw std::logic_error("Can't create singleton instance more than once.");
    }
    ~PlainSingleton() = default;

    // Runs `beforeRelease` on the instance, if any, then drops it, both under the creation lock; the
    // next use creates a new one. For a class whose instance depends on the running application (a
    // new data folder, a new run in the same process); nothing may still use the old instance.
    template <class Fn>
    static void ReleaseInstance(Fn&& beforeRelease) {
        std::lock_guard lock(mLock);
        if (mOwned) beforeRelease(*mOwned);
        m_Instance.store(nullptr, std::memory_order_release);
        mOwned.reset();
    }

private:
    static inline std::atomic<T*> m_Instance{nullptr};
    static inline std::unique_ptr<T> mOwned;  // lives for the whole run unless released
    static inline std::mutex mLock;
};

}  // namespace quell
