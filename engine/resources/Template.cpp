/*
 * Builds live copies of a parsed object tree. One walk over the node list creates the objects,
 * places them, attaches their components and sets plain field values, while fields that point at
 * objects are queued. A second pass turns the queued targets into pointers within the new tree,
 * which by then is complete. The node list is only read, so one template can be copied repeatedly.
 * An exception while creating a component or setting a field is logged with the node's path, and
 * the copy goes on.
 */
#include "engine/resources/Template.h"

#include <exception>

#include "engine/object/Log.h"
#include "engine/resources/TemplateClone.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Unset optionals leave the object's defaults alone. With a rect transform, node.position is not
// used and anchoredPosition takes its place; rotation and scale apply to both kinds.
void Place(GameObject& object, const TemplateNode& node) {
    Transform& t = object.transform();
    if (RectTransform* rect = object.rectTransform()) {
        if (node.anchorMin) rect->SetAnchorMin(*node.anchorMin);
        if (node.anchorMax) rect->SetAnchorMax(*node.anchorMax);
        if (node.pivot) rect->SetPivot(*node.pivot);
        if (node.anchoredPosition) rect->SetAnchoredPosition(*node.anchoredPosition);
        if (node.sizeDelta) rect->SetSizeDelta(*node.sizeDelta);
    } else if (node.position) {
        t.SetLocalPosition(*node.position);
    }
    if (node.eulerAngles) t.SetLocalEulerAngles(*node.eulerAngles);
    if (node.scale) t.SetLocalScale(*node.scale);
}

// The field pointer refers into nodes_, which does not change during the const Instantiate() call
// that queues and consumes these entries.
struct PendingTarget {
    Component* component;
    const TemplateField* field;
    int node;
};

}  // namespace

Template::Template(std::string file, std::vector<TemplateNode> nodes)
    : file_(std::move(file)), nodes_(std::move(nodes)) {
    if (nodes_.empty()) nodes_.emplace_back();  // root() always has something to return
}

// Climbs the parent links until the root's -1, putting each name in front: "Icon" under "Row"
// under "Panel" gives "Panel/Row/Icon".
std::string Template::NodePath(int index) const {
    std::string path;
    for (int i = index; i >= 0; i = nodes_[static_cast<std::size_t>(i)].parent)
        path = path.empty() ? nodes_[static_cast<std::size_t>(i)].name
                            : nodes_[static_cast<std::size_t>(i)].name + "/" + path;
    return path;
}

std::unique_ptr<GameObject> Template::Instantiate() const {
    std::unique_ptr<GameObject> root;
    std::vector<GameObject*> objects(nodes_.size(), nullptr);
    // Each node's components by slot (0: its transform), to remap references onto this copy.
    std::vector<std::size_t> firstSlot(nodes_.size());
    std::vector<Component*> slots;
    std::vector<PendingTarget> targets;

    // Parents precede their children in nodes_, so objects[node.parent] is already filled when a
    // child is added.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const TemplateNode& node = nodes_[i];
        auto object = std::make_unique<GameObject>(i == 0 ? node.name + std::string(kCloneSuffix) : node.name,
                                                   node.rect);
        GameObject* raw = object.get();
        objects[i] = raw;
        Place(*raw, node);
        if (!node.active) raw->SetActive(false);
        if (node.layer) raw->SetLayer(*node.layer);
        if (node.tag) raw->SetTag(*node.tag);
        if (i == 0)
            root = std::move(object);
        else
            objects[static_cast<std::size_t>(node.parent)]->AddChild(std::move(object));

        // A root with two components fills slots 0 to 2, so the next node starts at 3 and its
        // target component 2 is slots[5].
        firstSlot[i] = slots.size();
        slots.push_back(&raw->transform());
        for (const TemplateComponent& description : node.components) {
            Component* component = nullptr;
            try {
                std::unique_ptr<Object> made = description.type->Create();
                // Ownership moves from the Object pointer to a Component one. An object of another
                // type stays with `made` and is destroyed, leaving `component` null.
                if (auto* c = dynamic_cast<Component*>(made.get())) {
                    made.release();
                    component = raw->AttachComponent(std::unique_ptr<Component>(c));
                }
            } catch (const std::exception& e) {
                Log::Error("template {}: {}: {}: cannot be created: {}", file_, NodePath(static_cast<int>(i)),
                           description.type->name(), e.what());
            }
            // A failed component still takes its slot, as null; otherwise later references would
            // be looked up one place off.
            slots.push_back(component);
            if (!component) continue;
            if (!description.enabled) component->SetEnabled(false);
            for (const TemplateField& field : description.fields) {
                if (field.target || field.targets) {
                    targets.push_back({component, &field, static_cast<int>(i)});
                    continue;
                }
                try {
                    field.property->set(*component, field.value);
                } catch (const std::exception& e) {
                    Log::Error("template {}: {}: {}.{}: {}", file_, NodePath(static_cast<int>(i)),
                               description.type->name(), field.property->name, e.what());
                }
            }
        }
    }

    auto resolve = [&](const TemplateTarget& target) -> Object* {
        if (target.node < 0) return nullptr;
        auto node = static_cast<std::size_t>(target.node);
        // A reference to a component that could not be created therefore becomes null.
        return target.component < 0 ? static_cast<Object*>(objects[node])
                                    : slots[firstSlot[node] + static_cast<std::size_t>(target.component)];
    };
    for (const PendingTarget& pending : targets) {
        Value value;
        if (pending.field->targets) {
            std::vector<Ref<Object>> list;
            list.reserve(pending.field->targets->size());
            for (const TemplateTarget& target : *pending.field->targets) list.emplace_back(resolve(target));
            value = Value(std::move(list));
        } else {
            value = Value(Ref<Object>(resolve(*pending.field->target)));
        }
        try {
            pending.field->property->set(*pending.component, value);
        } catch (const std::exception& e) {
            Log::Error("template {}: {}: {}: {}", file_, NodePath(pending.node),
                       pending.field->property->name, e.what());
        }
    }
    return root;
}

GameObject* Template::Instantiate(GameObject& parent, bool worldPositionStays) const {
    // The copy is complete, references included, before AddChild attaches it.
    return parent.AddChild(Instantiate(), worldPositionStays);
}

}  // namespace engine
