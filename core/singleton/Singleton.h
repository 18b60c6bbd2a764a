#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>

#include "core/singleton/ISingleton.h"
#include "core/text/TypeName.h"

namespace quell {

// One instance of a plain class, created on first use under a lock. T hides its parameterless
// constructor and befriends Singleton<T>:
//   class AdsManager : public Singleton<AdsManager> { friend class Singleton<AdsManager>; AdsManager() =
//   default; };
// A T that anyone could construct is refused at the first Instance() call.
template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        std::lock_guard lock(mLock);
        if (!mInstance) mInstance = CreateSingleton<T>();
        return *mInstance;
    }

    template <class ST>
    static std::unique_ptr<ST> CreateSingleton() {
        if constexpr (std::is_default_constructible_v<ST>) {
            throw std::logic_error("Non-Public Constructor() not found! in " + TypeName<ST>());
        } else {
            std::unique_ptr<ST> instance(new ST());
            instance->OnSingletonCreate();
            return instance;
        }
    }

    // Called by the owner at start-up; nothing calls it on its own.
    virtual void Init() {}
    void OnSingletonCreate() override {}

protected:
    Singleton() = default;

private:
    // Never released: the instance lives for the whole run.
    static inline std::unique_ptr<T> mInstance;
    static inline std::mutex mLock;
};

}  // namespace quell
