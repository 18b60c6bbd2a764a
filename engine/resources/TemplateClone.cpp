/*
 * Copies a live object tree through the registered properties of its components. The walk creates
 * each node with its transform, then its components, then its children, and records which copy
 * belongs to which original. Plain values are written at once, but values holding object
 * references are collected and written after the walk, when that record covers the whole tree. A
 * component or property that fails is logged and skipped without ending the copy.
 */
#include "engine/resources/TemplateClone.h"

#include <exception>
#include <unordered_map>
#include <vector>

#include "engine/object/Log.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// `original` holds the value as read from the source component, so its references still point at
// the source objects until Copy() remaps them.
struct PendingReference {
    Component* copy;
    const PropertyInfo* property;
    Value original;  // an Object or an ObjectList
};

// Serves a single copy: the map and the queue fill up during Copy() and are not cleared.
class TreeCopier {
public:
    std::unique_ptr<GameObject> Copy(const GameObject& original) {
        std::unique_ptr<GameObject> root = MakeNode(original, original.name() + std::string(kCloneSuffix));
        Fill(original, *root);
        // Runs only after Fill() has returned, since a component may refer to a node or component
        // that is copied later than itself.
        for (const PendingReference& r : references_) {
            if (r.original.kind() == ValueKind::ObjectList) {
                std::vector<Ref<Object>> list;
                list.reserve(r.original.AsObjectList().size());
                for (const Ref<Object>& entry : r.original.AsObjectList()) list.emplace_back(Remap(entry));
                Set(*r.copy, *r.property, Value(std::move(list)));
            } else {
                Set(*r.copy, *r.property, Value(Ref<Object>(Remap(r.original.AsObject()))));
            }
        }
        return root;
    }

private:
    // Looks the target up among the copied objects. One that was not copied comes back unchanged,
    // and so does null, which is never a key in the map.
    Object* Remap(const Ref<Object>& original) const {
        Object* target = original.object();
        if (auto it = copies_.find(target); it != copies_.end()) target = it->second;
        return target;
    }

    std::unique_ptr<GameObject> MakeNode(const GameObject& original, std::string name) {
        // The copy gets a rect transform exactly when the original has one; CopyTransform() relies
        // on this for its cast.
        auto copy = std::make_unique<GameObject>(std::move(name), original.rectTransform() != nullptr);
        copies_[&original] = copy.get();
        // The transform has its own entry because a field can refer to it directly, and Fill()
        // does not pass it to CopyComponent().
        copies_[&original.transform()] = &copy->transform();
        CopyTransform(original.transform(), copy->transform());
        copy->SetActive(original.activeSelf());
        copy->SetLayer(original.layer());
        copy->SetTag(original.tag());
        return copy;
    }

    // The original is walked as it is now; the copy only joins the scene once it is complete.
    void Fill(const GameObject& original, GameObject& copy) {
        for (const auto& component : original.components()) {
            // The new GameObject already has its transform, so copying that component too would
            // add a second one.
            if (component.get() == &original.transform() || !component->IsAlive()) continue;
            CopyComponent(*component, copy);
        }
        for (const auto& child : original.children())
            if (child->IsAlive()) Fill(*child, *copy.AddChild(MakeNode(*child, child->name())));
    }

    static void CopyTransform(const Transform& from, Transform& to) {
        if (auto* rectFrom = dynamic_cast<const RectTransform*>(&from)) {
            // The unchecked cast holds because MakeNode() chose the same kind of transform for the
            // copy.
            auto& rectTo = static_cast<RectTransform&>(to);
            rectTo.SetAnchorMin(rectFrom->anchorMin());
            rectTo.SetAnchorMax(rectFrom->anchorMax());
            rectTo.SetPivot(rectFrom->pivot());
            rectTo.SetAnchoredPosition3D(rectFrom->anchoredPosition3D());
            rectTo.SetSizeDelta(rectFrom->sizeDelta());
        } else {
            to.SetLocalPosition(from.localPosition());
        }
        to.SetLocalRotation(from.localRotation());
        to.SetLocalScale(from.localScale());
    }

    // Creates a fresh instance through the type's factory and transfers state property by
    // property, so state that no property exposes keeps what the factory gave it.
    void CopyComponent(const Component& original, GameObject& owner) {
        const TypeInfo* type = TypeRegistry::Instance().Of(original);
        if (!type || !type->CanCreate()) {
            Log::Error("copy of '{}': {} is left out: its type is not registered with a factory",
                       original.gameObject().Path(), type ? type->name() : std::string("a component"));
            return;
        }
        Component* copy = nullptr;
        try {
            std::unique_ptr<Object> made = type->Create();
            if (auto* c = dynamic_cast<Component*>(made.get())) {
                made.release();
                copy = owner.AttachComponent(std::unique_ptr<Component>(c));
            }
        } catch (const std::exception& e) {
            Log::Error("copy of '{}': {} cannot be created: {}", original.gameObject().Path(), type->name(),
                       e.what());
        }
        if (!copy) return;
        // Recorded before the properties are read; references to this component, even its own, are
        // then remapped onto the copy.
        copies_[&original] = copy;
        copy->SetName(original.name());
        copy->SetEnabled(original.enabled());
        for (const PropertyInfo* property : type->Properties()) {
            // A property needs both a getter and a setter to be carried over, so read-only ones
            // are passed over silently.
            if (!property->get || !property->set) continue;
            Value value;
            try {
                value = property->get(original);
            } catch (const std::exception& e) {
                Log::Error("copy of '{}': {}.{}: {}", original.gameObject().Path(), type->name(),
                           property->name, e.what());
                continue;
            }
            // References wait until the whole tree exists, so they can point into the copy.
            if (value.kind() == ValueKind::Object || value.kind() == ValueKind::ObjectList)
                references_.push_back({copy, property, value});
            else
                Set(*copy, *property, value);
        }
    }

    // Catches for each property separately, so a setter that throws costs only its own value.
    static void Set(Component& copy, const PropertyInfo& property, const Value& value) {
        try {
            property.set(copy, value);
        } catch (const std::exception& e) {
            Log::Error("copy of '{}': {}: {}", copy.gameObject().Path(), property.name, e.what());
        }
    }

    std::unordered_map<const Object*, Object*> copies_;
    std::vector<PendingReference> references_;
};

}  // namespace

std::unique_ptr<GameObject> Instantiate(const GameObject& original) {
    return TreeCopier().Copy(original);
}

GameObject* Instantiate(const GameObject& original, GameObject& parent, bool worldPositionStays) {
    // Instantiate() finishes walking the original before AddChild changes the parent's children,
    // so the walk cannot meet its own copy.
    return parent.AddChild(Instantiate(original), worldPositionStays);
}

}  // namespace engine
