/*
 * Runs the life of a scene: it owns the root objects, calls the components' per-frame callbacks
 * and carries out destroys. Registered components sit in live_, and each remembers its slot there;
 * the phases walk that list by index while walking_ is raised, so a removal blanks its slot and
 * Compact closes the gaps once the outermost walk ends. Deferred destroys collect in destroyQueue_
 * until FlushDestroys hands them to DestroyNow. Callbacks may destroy other objects, or even the
 * one being handled, so the destroy code holds Ref handles and rechecks them after each call.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SafeCall.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
Scene* g_current = nullptr;
}

// Scenes nest: each remembers the one that was current before it, and the destructor puts that one
// back.
Scene::Scene() : previous_(g_current) {
    g_current = this;
}

Scene::~Scene() {
    // Clearing comes first, so that callbacks run during teardown still find this scene's members
    // intact and, if it was current, still get it from Current().
    Clear();
    if (g_current == this) g_current = previous_;
}

Scene* Scene::Current() {
    return g_current;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent, bool withRectTransform) {
    auto object = GameObject::Create(std::move(name), withRectTransform);
    if (parent) return parent->AddChild(std::move(object), false);
    return AddRoot(std::move(object));
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> root, int index) {
    if (!root) return nullptr;
    // The raw pointer is taken before the move, which leaves root empty. The object is then placed
    // in roots_ and given its scene before it is activated.
    GameObject* raw = root.get();
    InsertRoot(std::move(root), index);
    raw->SetSceneRecursive(this);
    raw->NotifyParentChanged();
    raw->UpdateActiveInHierarchy(true);
    return raw;
}

void Scene::InsertRoot(std::unique_ptr<GameObject> root, int index) {
    root->parent_ = nullptr;
    // A negative or too large index appends, so the default of -1 adds the root last.
    if (index < 0 || index > static_cast<int>(roots_.size()))
        roots_.push_back(std::move(root));
    else
        roots_.insert(roots_.begin() + index, std::move(root));
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [root](auto& p) { return p.get() == root; });
    if (it == roots_.end()) return nullptr;
    // Ownership moves out before the erase, otherwise erasing the slot would delete the object. An
    // object that is not a root yields null.
    std::unique_ptr<GameObject> out = std::move(*it);
    roots_.erase(it);
    return out;
}

int Scene::RootIndex(const GameObject* root) const {
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == root) return static_cast<int>(i);
    return -1;
}

void Scene::Destroy(GameObject* object) {
    // The pending flag keeps an object from being queued twice.
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    // The deferred path refuses a transform, whereas DestroyNow takes one as a request to destroy
    // its whole object.
    if (component == &component->gameObject().transform()) {
        Log::Error("a transform cannot be destroyed without its object ('{}')",
                   component->gameObject().name());
        return;
    }
    destroyQueue_.emplace_back(component);
}

void Scene::DestroyImmediate(GameObject* object) {
    if (object) DestroyNow(object);
}

void Scene::DestroyImmediate(Component* component) {
    if (component) DestroyNow(component);
}

void Scene::FlushDestroys() {
    // Destroys requested from OnDestroy run in the same flush, a bounded number of rounds.
    for (int round = 0; round < 8 && !destroyQueue_.empty(); ++round) {
        // Callbacks may queue more destroys while this batch runs; swapping the queue out keeps
        // them from growing the vector being iterated. Whatever is left after eight rounds waits
        // for the next flush.
        std::vector<Ref<Object>> queue;
        queue.swap(destroyQueue_);
        for (auto& ref : queue) {
            Object* obj = ref.get();
            // The handle is empty if an earlier entry already took this object along, for example
            // a child queued after its parent.
            if (!obj) continue;
            if (auto* go = dynamic_cast<GameObject*>(obj))
                DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(obj))
                DestroyNow(c);
        }
    }
}

void Scene::DestroyNow(GameObject* object) {
    // Tells after each stage whether a callback has already destroyed the object, in which case
    // nothing below may touch it.
    Ref<GameObject> self(object);
    object->destroyPending_ = true;
    if (object->activeInHierarchy_) object->UpdateActiveInHierarchy(false);
    if (!self) return;
    // OnDestroy for every component that was ever awake, deepest first.
    std::vector<Ref<Component>> awake;
    // Children are visited before the object's own components, which gives the deepest-first
    // order. Handles are collected before any callback runs, because OnDestroy may change the
    // lists walked here.
    std::function<void(GameObject&)> collect = [&](GameObject& g) {
        for (auto& child : g.children_) collect(*child);
        for (auto& c : g.components_)
            if (c->awoken_ && !c->destroying_) awake.emplace_back(c.get());
    };
    collect(*object);
    for (auto& c : awake) {
        if (!c) continue;
        // Set before the callback, so a Destroy of the same component from inside OnDestroy
        // returns at once and a nested DestroyNow does not collect it again.
        c->destroying_ = true;
        SafeCall("OnDestroy", [&] { c->OnDestroy(); });
    }
    if (!self) return;
    // The parent is read only now because a callback may have moved the object. It is notified
    // while the object is out of its hands but not yet deleted.
    GameObject* parent = object->parent_;
    std::unique_ptr<GameObject> owned = parent ? parent->Release(object) : ReleaseRoot(object);
    if (parent) parent->NotifyChildrenChanged();
    owned.reset();  // handles of the whole subtree read empty from here
}

void Scene::DestroyNow(Component* component) {
    if (component == &component->gameObject().transform()) {
        DestroyNow(&component->gameObject());
        return;
    }
    Ref<Component> self(component);
    component->destroying_ = true;
    // The component leaves the live list before OnDisable runs, so a phase in progress will not
    // call it again. OnDisable may itself destroy the component, hence the checks on self that
    // follow.
    if (component->live_) {
        component->live_ = false;
        Unregister(component);
        SafeCall("OnDisable", [&] { component->OnDisable(); });
    }
    if (self && component->awoken_) SafeCall("OnDestroy", [&] { component->OnDestroy(); });
    if (self) component->gameObject().RemoveComponent(component);
}

void Scene::UnloadNonPersistent() {
    // Handles are gathered first because DestroyNow changes roots_, and one root's callbacks may
    // destroy another root on the list.
    std::vector<Ref<GameObject>> doomed;
    for (auto& r : roots_)
        if (!r->dontDestroyOnLoad_) doomed.emplace_back(r.get());
    for (auto& r : doomed)
        if (r) DestroyNow(r.get());
}

void Scene::Clear() {
    // Pending destroys can be dropped since every root goes anyway, including those marked to
    // survive a load. The loop reads the last root afresh each time, as callbacks may add or
    // remove roots.
    destroyQueue_.clear();
    while (!roots_.empty()) DestroyNow(roots_.back().get());
}

GameObject* Scene::FindActive(std::string_view name) const {
    GameObject* found = nullptr;
    // The walk cannot stop early, so the found check keeps the first match in depth-first order.
    ForEachObject([&](GameObject& g) {
        if (!found && g.name() == name) found = &g;
    });
    return found;
}

Camera* Scene::mainCamera() const {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    ForEachObject([&](GameObject& g) {
        if (tagged) return;
        if (auto* cam = g.GetComponent<Camera>(); cam && cam->enabled()) {
            if (!first) first = cam;
            if (g.tag() == "MainCamera") tagged = cam;
        }
    });
    return tagged ? tagged : first;
}

void Scene::Register(Component* c) {
    if (c->sceneSlot_ >= 0) return;
    c->sceneSlot_ = static_cast<int>(live_.size());
    live_.push_back(c);
}

void Scene::Unregister(Component* c) {
    if (c->sceneSlot_ < 0) return;
    // Blanking instead of erasing keeps the other slots valid for a walk in progress.
    live_[static_cast<std::size_t>(c->sceneSlot_)] = nullptr;
    c->sceneSlot_ = -1;
    needsCompact_ = true;
    if (walking_ == 0) Compact();
}

void Scene::Compact() {
    if (!needsCompact_) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        if (!live_[i]) continue;
        // Survivors slide down in order and their slots follow: with A, null, B the last moves
        // from slot 2 to 1 and the list shrinks to two.
        live_[out] = live_[i];
        live_[out]->sceneSlot_ = static_cast<int>(out);
        ++out;
    }
    live_.resize(out);
    needsCompact_ = false;
}

std::size_t Scene::liveComponentCount() const {
    return static_cast<std::size_t>(
        std::count_if(live_.begin(), live_.end(), [](auto* c) { return c != nullptr; }));
}

template <class Fn>
void Scene::ForEachLive(Fn&& fn) {
    ++walking_;
    // The length is fixed at the start, so components registered by a callback wait for the next
    // phase. walking_ is a count because walks may nest.
    std::size_t n = live_.size();
    for (std::size_t i = 0; i < n && i < live_.size(); ++i)
        if (Component* c = live_[i]) fn(c);
    if (--walking_ == 0) Compact();
}

void Scene::RunStarts() {
    ++walking_;
    // Components enabled during a Start get theirs in the same pass.
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        if (!c || c->started_) continue;
        // Marked before the call, so a Start that throws is logged and not tried again.
        c->started_ = true;
        SafeCall("Start", [&] { c->Start(); });
    }
    if (--walking_ == 0) Compact();
}

void Scene::RunUpdates(const Component* skip) {
    ForEachLive([skip](Component* c) {
        // A component enabled after RunStarts gets no update until its Start has run.
        if (c != skip && c->started_) SafeCall("Update", [&] { c->Update(); });
    });
}

void Scene::RunLateUpdates(const Component* skip) {
    ForEachLive([skip](Component* c) {
        if (c != skip && c->started_) SafeCall("LateUpdate", [&] { c->LateUpdate(); });
    });
}

void Scene::BroadcastPause(bool paused) {
    ForEachLive(
        [paused](Component* c) { SafeCall("OnApplicationPause", [&] { c->OnApplicationPause(paused); }); });
}

void Scene::BroadcastFocus(bool focused) {
    ForEachLive(
        [focused](Component* c) { SafeCall("OnApplicationFocus", [&] { c->OnApplicationFocus(focused); }); });
}

void Scene::BroadcastQuit() {
    ForEachLive([](Component* c) { SafeCall("OnApplicationQuit", [&] { c->OnApplicationQuit(); }); });
}

// An inactive object hides its whole subtree unless includeInactive is set. The child and root
// lists are iterated directly, so fn must not add to or remove from them.
void Scene::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    std::function<void(GameObject&)> walk = [&](GameObject& g) {
        if (!includeInactive && !g.activeInHierarchy()) return;
        fn(g);
        for (auto& child : g.children()) walk(*child);
    };
    for (auto& root : roots_) walk(*root);
}

void Destroy(GameObject* object) {
    if (!object) return;
    // Uses the object's own scene, which need not be the current one.
    if (Scene* s = object->scene())
        s->Destroy(object);
    else
        DestroyImmediate(object);
}

void Destroy(Component* component) {
    if (!component) return;
    if (Scene* s = component->scene()) s->Destroy(component);
}

void DestroyImmediate(GameObject* object) {
    if (!object) return;
    if (Scene* s = object->scene()) {
        s->DestroyImmediate(object);
    } else if (GameObject* parent = object->parent()) {
        // Off-scene children are detached from their parent, and dropping the returned owner
        // deletes them.
        parent->DetachChild(object).reset();
    } else {
        Log::Warning("'{}' is a detached root: its owner destroys it", object->name());
    }
}

}  // namespace engine
