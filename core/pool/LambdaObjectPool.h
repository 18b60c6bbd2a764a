#pragma once

#include <typeindex>
#include <unordered_map>

#include "core/pool/ILambdaObject.h"
#include "core/pool/ObjectPool.h"
#include "core/singleton/PlainSingleton.h"
#include "engine/object/Log.h"

namespace quell {

template <class T = void>
class LambdaObjectPool;

// The registry of holder pools by the holders' exact run-time type, so that a holder can be given
// back knowing only the holder itself: LambdaObjectPool<>::Release(holder).
template <>
class LambdaObjectPool<void> {
public:
    // The first pool of a type stays.
    static void Set(std::type_index type, ILambdaObjectPool* pool) { cache().try_emplace(type, pool); }

    // A holder of a type without a pool (a derived type, say) is dropped silently.
    static void Release(ILambdaObject* obj) {
        if (!obj) return;
        auto it = cache().find(std::type_index(typeid(*obj)));
        if (it != cache().end()) it->second->Release(obj);
    }

    static std::unordered_map<std::type_index, ILambdaObjectPool*>& cache() {
        static std::unordered_map<std::type_index, ILambdaObjectPool*> pools;
        return pools;
    }
};

// One pool of holders of type T for the whole run, made on first use.
template <class T>
class LambdaObjectPool : public PlainSingleton<LambdaObjectPool<T>>, public ILambdaObjectPool {
public:
    LambdaObjectPool() : cache(&LambdaObjectPool::OnGet, &LambdaObjectPool::OnRelease, {}, {}, true) {
        LambdaObjectPool<>::Set(std::type_index(typeid(T)), this);
    }

    T* Get() { return cache.Get(); }
    void Release(T* element) { cache.Release(element); }
    void Release(ILambdaObject* element) override {
        if (!element) return;
        auto* typed = dynamic_cast<T*>(element);
        if (!typed) {
            engine::Log::Error("LambdaObjectPool<{}>: refused a holder of another type", TypeName<T>());
            return;
        }
        cache.Release(typed);
    }

    static void OnGet(T* t) {
        if (t) t->OnGet();
    }
    static void OnRelease(T* t) {
        if (t) t->OnRelease();
    }

    ObjectPool<T> cache;
};

}  // namespace quell
