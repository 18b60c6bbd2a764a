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

protected:
    PlainSingleton() {
        if (m_Instance.load(std::memory_order_acquire))
            throw std::logic_error("Can't create singleton instance more than once.");
    }
    ~PlainSingleton() = default;

private:
    static inline std::atomic<T*> m_Instance{nullptr};
    static inline std::unique_ptr<T> mOwned;  // never released: lives for the whole run
    static inline std::mutex mLock;
};

}  // namespace quell
