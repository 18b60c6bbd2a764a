#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "core/pool/ConcurrentStack.h"
#include "core/pool/IPool.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/text/TypeName.h"
#include "engine/app/Time.h"
#include "engine/object/Log.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace quell {

namespace detail {
// Scene objects and components belong to the scene; a pool only refers to them.
template <class T>
inline constexpr bool kSceneElement =
    std::derived_from<T, engine::GameObject> || std::derived_from<T, engine::Component>;
}  // namespace detail

// Recycles elements that are made and dropped often. Elements are reused last in, first out.
//
// Ownership: the pool owns every plain element it makes, handed out or not, and lends pointers;
// a lent element must not outlive its pool. Scene objects and components stay owned by the scene:
// the factory makes them there, and an element the scene has destroyed meanwhile is skipped.
//
// An element is given back once: a second release while it waits in the pool is refused, so that
// one element is never handed out twice. Main thread only (the free stack alone is thread-safe).
template <class T>
class ObjectPool : public IPool {
    static constexpr bool kScene = detail::kSceneElement<T>;

public:
    using Action = std::function<void(T*)>;
    // Plain elements come from the factory as owners; scene elements as the scene's objects.
    using Made = std::conditional_t<kScene, T*, std::unique_ptr<T>>;
    using Factory = std::function<Made()>;

    static constexpr int SHRINKMINTOTAL = 10;
    static constexpr float SHRINKPOINT = 0.2f;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {}, Factory crtor = {},
                        Action actionOnDestroy = {}, bool bcheck = true)
        : m_ActionOnGet(std::move(actionOnGet)),
          m_ActionOnRelease(std::move(actionOnRelease)),
          m_crtor(std::move(crtor)),
          m_ActionOnDesrtoy(std::move(actionOnDestroy)),
          m_bCheckTime(bcheck) {
        ObjectPoolManager::Instance().AddToPoolList(this);
    }

    ~ObjectPool() override {
        if (ObjectPoolManager* registry = ObjectPoolManager::Existing()) registry->RemoveFromPoolList(this);
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    int countAll() const { return countAll_; }
    int countInactive() const { return static_cast<int>(m_Stack.Count()); }
    int countActive() const { return countAll_ - countInactive(); }

    // An idle element, or a new one when none is left; null when none can be made.
    T* Get() {
        T* element = PopLive();
        if (!element) {
            if (m_Stack.Count() > 0) {
                engine::Log::Error("Error! stack pop error！！！");
                return nullptr;
            }
            element = Make();
            if (!element) return nullptr;
        }
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }

    void Release(T* element) {
        if (!element) return;
        auto it = entries_.find(KeyOf(element));
        if (it == entries_.end()) {
            engine::Log::Error("ObjectPool<{}>: refused an element it did not make", TypeName<T>());
            return;
        }
        Slot top;
        if (m_Stack.TryPeek(top) && top.key == it->first)
            engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
        if (it->second.inactive) return;
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        it->second.inactive = true;
        m_Stack.Push(Slot{it->first, Hold(element)});
        if (m_bCheckTime) {
            // At most the first release of a frame may shrink the pool.
            const float now = static_cast<float>(engine::Time::time());
            if (now != m_LastReleaseTime) CheckShrink();
            m_LastReleaseTime = now;
        }
    }

    void DestroyPool() override {
        while (m_Stack.Count() > 0) DestroyOneObject();
        m_Stack.Clear();
    }

    void CheckShrink() override {
        if (countAll_ == 0 || countAll_ <= SHRINKMINTOTAL) return;
        if (!(static_cast<float>(countActive()) / static_cast<float>(countAll_) < SHRINKPOINT)) return;
        const int keep = countInactive() / 2;
        while (countInactive() > keep) DestroyOneObject();
    }

    void DestroyOneObject() {
        Slot slot;
        if (!m_Stack.TryPop(slot)) return;
        auto it = entries_.find(slot.key);
        if (T* element = Live(slot.held)) {
            if (m_ActionOnDesrtoy) m_ActionOnDesrtoy(element);
            if constexpr (kScene) DestroyInScene(element);
        }
        if (it != entries_.end()) entries_.erase(it);  // frees a plain element
        --countAll_;
    }

private:
    using Key = std::conditional_t<kScene, std::uint64_t, const T*>;
    using Held = std::conditional_t<kScene, engine::Ref<T>, T*>;
    using Owner = std::conditional_t<kScene, std::monostate, std::unique_ptr<T>>;

    struct Slot {
        Key key{};
        Held held{};
    };
    struct Entry {
        Owner owner{};
        bool inactive = false;
    };

    static Key KeyOf(T* element) {
        if constexpr (kScene) {
            return element->id();
        } else {
            return element;
        }
    }
    static Held Hold(T* element) { return Held(element); }
    static T* Live(const Held& held) {
        if constexpr (kScene) {
            return held.get();
        } else {
            return held;
        }
    }
    static void DestroyInScene(T* element) {
        if constexpr (std::derived_from<T, engine::GameObject>) {
            engine::Destroy(static_cast<engine::GameObject*>(element));
        } else {
            engine::Destroy(&element->gameObject());
        }
    }

    // The most recently released element that is still alive; scene elements destroyed while
    // they waited are forgotten on the way.
    T* PopLive() {
        Slot slot;
        while (m_Stack.TryPop(slot)) {
            auto it = entries_.find(slot.key);
            T* element = Live(slot.held);
            if (element && it != entries_.end()) {
                it->second.inactive = false;
                return element;
            }
            if (it != entries_.end()) entries_.erase(it);
            --countAll_;
        }
        return nullptr;
    }

    T* Make() {
        Made made{};
        if (m_crtor) {
            made = m_crtor();
        } else if constexpr (!kScene && std::is_default_constructible_v<T>) {
            made = std::make_unique<T>();
        } else {
            engine::Log::Error("ObjectPool<{}>: no factory to make an element with", TypeName<T>());
            return nullptr;
        }
        if (!made) return nullptr;
        T* element = &*made;
        Entry entry;
        if constexpr (!kScene) entry.owner = std::move(made);
        entries_.insert_or_assign(KeyOf(element), std::move(entry));
        ++countAll_;
        return element;
    }

    ConcurrentStack<Slot> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    Factory m_crtor;
    Action m_ActionOnDesrtoy;
    float m_LastReleaseTime = 0.0f;
    bool m_bCheckTime = true;
    int countAll_ = 0;
    std::unordered_map<Key, Entry> entries_;
};

}  // namespace quell
