/*
 * Maintains the scene tree: who owns which child and component, the parent and scene links, and
 * the active state that drives component callbacks. A move takes the owning pointer out of one
 * list, puts it in another, corrects scene and pose, sends the notifications and updates the
 * active state last. Callbacks run game code that may destroy or move objects, so the loops around
 * them walk snapshots of handles and test the state again. An object without a scene never becomes
 * active, which keeps detached trees silent.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SafeCall.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Handles are copied because a callback may grow the list, which would invalidate iterators, or
// destroy an entry, whose handle then reads empty. Entries added during a walk are not visited by
// it.
std::vector<Ref<Component>> Snapshot(const std::vector<std::unique_ptr<Component>>& list) {
    std::vector<Ref<Component>> out;
    out.reserve(list.size());
    for (auto& c : list) out.emplace_back(c.get());
    return out;
}

std::vector<Ref<GameObject>> Snapshot(const std::vector<std::unique_ptr<GameObject>>& list) {
    std::vector<Ref<GameObject>> out;
    out.reserve(list.size());
    for (auto& c : list) out.emplace_back(c.get());
    return out;
}

struct Pose {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
};

Pose WorldPose(const Transform& t) {
    return {t.position(), t.rotation(), t.lossyScale()};
}

// Call this once the new parent is linked. World scale is turned into local scale by dividing out
// the parent's: 6 under a parent of 2 becomes 3. An axis where the parent's scale is 0 cannot be
// divided and keeps its local value.
void RestoreWorldPose(Transform& t, const Pose& pose) {
    t.SetPosition(pose.position);
    t.SetRotation(pose.rotation);
    glm::vec3 parentScale = t.parent() ? t.parent()->lossyScale() : glm::vec3(1.0f);
    glm::vec3 local = t.localScale();
    for (int i = 0; i < 3; ++i)
        if (parentScale[i] != 0.0f) local[i] = pose.scale[i] / parentScale[i];
    t.SetLocalScale(local);
}

}  // namespace

GameObject::GameObject(std::string name, bool withRectTransform) : Object(std::move(name)) {
    std::unique_ptr<Transform> t =
        withRectTransform ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->owner_ = this;
    transform_ = t.get();
    if (withRectTransform) rectTransform_ = static_cast<RectTransform*>(transform_);
    // Added directly because AttachComponent refuses transforms. It has to be entry 0, the one
    // EnsureRectTransform replaces.
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, so that every handle below reads empty before this one does.
    children_.clear();
    components_.clear();
}

RectTransform* GameObject::rectTransform() const {
    return rectTransform_;
}

RectTransform& GameObject::EnsureRectTransform() {
    if (auto* r = rectTransform()) return *r;
    auto rect = std::make_unique<RectTransform>();
    rect->owner_ = this;
    rect->SetLocalPosition(transform_->localPosition());
    rect->SetLocalRotation(transform_->localRotation());
    rect->SetLocalScale(transform_->localScale());
    // The lifecycle flags carry over so the replacement is not sent Awake or OnEnable a second
    // time.
    rect->awoken_ = transform_->awoken_;
    rect->live_ = transform_->live_;
    rect->started_ = transform_->started_;
    RectTransform* raw = rect.get();
    // This assignment destroys the old Transform, so everything needed from it is copied above,
    // and references to it held elsewhere end here.
    components_[0] = std::move(rect);
    transform_ = raw;
    rectTransform_ = raw;
    Transform::NoteChange();
    return *raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as having an active parent; the scene requirement is tested in
    // UpdateActiveInHierarchy.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    UpdateActiveInHierarchy(parentActive);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

int GameObject::siblingIndex() const {
    if (parent_) {
        for (std::size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == this) return static_cast<int>(i);
    } else if (scene_) {
        return scene_->RootIndex(this);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    // A reference cannot be null, so children_ serves as the mark for having neither parent nor
    // scene.
    auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    if (&list == &children_) return;  // a detached root has no siblings
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    // Clamped after the removal, so the index counts positions among the remaining siblings: in A,
    // B, C, moving A to 2 or beyond gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
    if (parent_) parent_->NotifyChildrenChanged();
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

// Links the child and nothing more; the callers set its scene, send the notifications and update
// its active state. An index outside 0 to childCount() appends.
void GameObject::Insert(std::unique_ptr<GameObject> child, int index) {
    child->parent_ = this;
    Transform::NoteChange();
    if (index < 0 || index > childCount())
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child, bool worldPositionStays, int index) {
    if (!child) return nullptr;
    GameObject* raw = child.get();
    // Read before linking, because the parent's transform changes the world pose afterwards.
    Pose pose = WorldPose(raw->transform());
    Insert(std::move(child), index);
    // Activation registers components with the scene, so the pointer must be in place before the
    // last step.
    raw->SetSceneRecursive(scene_);
    if (worldPositionStays) RestoreWorldPose(raw->transform(), pose);
    raw->NotifyParentChanged();
    NotifyChildrenChanged();
    // Comes last so that Awake and OnEnable see the final parent, scene and pose.
    raw->UpdateActiveInHierarchy(activeInHierarchy_);
    return raw;
}

// Only unlinks. The child's scene and active flag stay as they were, which lets SetParent move it
// within a scene without sending OnDisable and OnEnable.
std::unique_ptr<GameObject> GameObject::Release(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    Transform::NoteChange();
    return out;
}

bool GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // A root asked to become a root is already in place. A detached object with no parent goes on
    // and is refused below, since nothing owns it that could release it.
    if (newParent == parent_ && (newParent || scene_)) return true;
    // IsDescendantOf also holds for the object itself, so making it its own parent is refused here
    // too.
    if (newParent && newParent->IsDescendantOf(this)) {
        Log::Error("cannot move '{}' under its own descendant '{}'", name(), newParent->name());
        return false;
    }
    Pose pose = WorldPose(*transform_);
    GameObject* oldParent = parent_;
    Scene* oldScene = scene_;
    std::unique_ptr<GameObject> self;
    if (parent_)
        self = parent_->Release(this);
    else if (scene_)
        self = scene_->ReleaseRoot(this);
    if (!self) {
        Log::Error("cannot re-parent '{}': it is not owned by a parent or a scene", name());
        return false;
    }
    Scene* newScene = newParent ? newParent->scene_ : oldScene;
    if (newParent)
        newParent->Insert(std::move(self), -1);
    else
        oldScene->InsertRoot(std::move(self), -1);
    if (newScene != oldScene) {
        // Deactivated while scene_ still names the old scene, so the components leave that scene's
        // list; the final update activates them in the new one.
        if (activeInHierarchy_) UpdateActiveInHierarchy(false);
        SetSceneRecursive(newScene);
    }
    if (worldPositionStays) RestoreWorldPose(*transform_, pose);
    NotifyParentChanged();
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (newParent) newParent->NotifyChildrenChanged();
    // Does nothing if the active state is unchanged, so a move between two active parents in one
    // scene sends no enable or disable callbacks.
    UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
    return true;
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    if (!child || child->parent_ != this) return nullptr;
    // Done while the child is still linked, so OnDisable sees its old parent and the components
    // can leave the scene's list.
    if (child->activeInHierarchy_) child->UpdateActiveInHierarchy(false);
    std::unique_ptr<GameObject> out = Release(child);
    out->SetSceneRecursive(nullptr);
    out->NotifyParentChanged();
    NotifyChildrenChanged();
    return out;
}

// The first match in sibling order wins. With includeInactive false only the child's own flag
// counts, so a child of an inactive parent can still be found.
GameObject* GameObject::FindChild(std::string_view name, bool includeInactive) const {
    for (auto& c : children_)
        if (c->name() == name && (includeInactive || c->activeSelf_)) return c.get();
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path, bool includeInactive) const {
    const GameObject* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b" finds the same object as "a/b", and an empty path
        // returns this object.
        if (part.empty()) continue;
        at = at->FindChild(part, includeInactive);
        if (!at) return nullptr;
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
    std::string path = name();
    for (const GameObject* g = parent_; g; g = g->parent_) path = g->name() + "/" + path;
    return path;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (dynamic_cast<Transform*>(component.get())) {
        Log::Error("'{}' already has a transform", name());
        return nullptr;
    }
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    // On an inactive object no callback runs now; ActivateComponents delivers them later.
    if (activeInHierarchy_) {
        Ref<Component> self(raw);
        if (!raw->awoken_) {
            raw->awoken_ = true;
            SafeCall("Awake", [&] { raw->Awake(); });
        }
        // Awake may have destroyed or disabled the component, deactivated the object, or already
        // brought the component live through SetEnabled, so each is tested again.
        if (self && raw->enabled_ && !raw->live_ && activeInHierarchy_) {
            // Set before the callback: if OnEnable disables its own component, SetEnabled finds it
            // live and sends the matching OnDisable.
            raw->live_ = true;
            scene_->Register(raw);
            SafeCall("OnEnable", [&] { raw->OnEnable(); });
        }
    }
    return raw;
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
    if (!info || !info->CanCreate()) return nullptr;
    std::unique_ptr<Object> obj = info->Create();
    auto* component = dynamic_cast<Component*>(obj.get());
    if (!component) return nullptr;
    // Ownership passes on only after the cast has worked; until then obj still frees an object
    // that is not a component.
    obj.release();
    return AttachComponent(std::unique_ptr<Component>(component));
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](auto& p) { return p.get() == component; });
    // Erasing destroys the component, whose destructor takes it off the scene's list. No OnDisable
    // or OnDestroy is sent from here.
    if (it != components_.end()) components_.erase(it);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && scene_ != nullptr;
    // An unchanged state ends the walk, because the children depend on nothing else from above. An
    // object switched off by its own flag therefore shields its subtree when the parent turns on.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Ref<GameObject> self(this);
    if (now)
        ActivateComponents();
    else
        DeactivateComponents();
    if (!self || activeInHierarchy_ != now) return;  // a callback changed our state; it has propagated
    for (auto& child : Snapshot(children_)) {
        // A child that a callback destroyed or moved elsewhere is no longer this object's to
        // update.
        if (!child || child->parent_ != this) continue;
        child->UpdateActiveInHierarchy(activeInHierarchy_);
        if (!self || activeInHierarchy_ != now) return;
    }
}

void GameObject::ActivateComponents() {
    for (auto& c : Snapshot(components_)) {
        if (!c || !activeInHierarchy_) return;
        if (!c->awoken_) {
            c->awoken_ = true;
            SafeCall("Awake", [&] { c->Awake(); });
        }
        // The same tests as after any Awake, since that callback may have changed the component or
        // the object.
        if (c && c->enabled_ && !c->live_ && activeInHierarchy_ && !c->destroying_) {
            c->live_ = true;
            if (c.get() != transform_) scene_->Register(c.get());
            SafeCall("OnEnable", [&] { c->OnEnable(); });
        }
    }
}

void GameObject::DeactivateComponents() {
    for (auto& c : Snapshot(components_)) {
        // Components that never went live are passed over, so each OnDisable follows an earlier
        // OnEnable.
        if (!c || !c->live_) continue;
        c->live_ = false;
        if (scene_) scene_->Unregister(c.get());
        SafeCall("OnDisable", [&] { c->OnDisable(); });
    }
}

// Goes down the whole subtree, because a move changes the ancestors of every object in it.
// Components that have not had Awake are left out.
void GameObject::NotifyParentChanged() {
    for (auto& c : Snapshot(components_))
        if (c && c->awoken_) SafeCall("OnTransformParentChanged", [&] { c->OnTransformParentChanged(); });
    for (auto& child : Snapshot(children_))
        if (child) child->NotifyParentChanged();
}

// Concerns this object's own components only, so it does not descend.
void GameObject::NotifyChildrenChanged() {
    for (auto& c : Snapshot(components_))
        if (c && c->awoken_) SafeCall("OnTransformChildrenChanged", [&] { c->OnTransformChildrenChanged(); });
}

}  // namespace engine
