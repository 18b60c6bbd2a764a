#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/object/TypeRegistry.h"
#include "engine/object/Value.h"

namespace engine {

class GameObject;

// Where an object-reference field points inside its template.
struct TemplateTarget {
    int node = -1;       // index into Template::nodes(); -1 for no object (written as null)
    int component = -1;  // slot among the node's components, 0 being its transform; -1 for the node itself
};

struct TemplateField {
    const PropertyInfo* property = nullptr;
    Value value;                                         // every kind but Object and ObjectList
    std::optional<TemplateTarget> target;                // Object kinds, remapped onto each copy
    std::optional<std::vector<TemplateTarget>> targets;  // ObjectList kinds, likewise
};

struct TemplateComponent {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<TemplateField> fields;  // in the order written
};

// One node as the file describes it; what the file leaves out keeps the engine's defaults.
struct TemplateNode {
    std::string name;
    int parent = -1;  // index of the parent node; -1 for the root
    bool active = true;
    std::optional<int> layer;
    std::optional<std::string> tag;

    bool rect = false;  // placed by a RectTransform
    std::optional<glm::vec2> anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    std::optional<glm::vec3> position, eulerAngles, scale;

    std::vector<TemplateComponent> components;  // slot i + 1 (slot 0 is the transform)
};

// A checked, immutable description of an object tree, loaded once and copied many times.
// Copies are built detached, with every field and internal reference set before any component
// wakes up; only then is the tree attached.
class Template {
public:
    // `nodes` in depth-first order with the root first, as the parser has checked them.
    Template(std::string file, std::vector<TemplateNode> nodes);

    const std::string& file() const { return file_; }
    const std::vector<TemplateNode>& nodes() const { return nodes_; }
    const TemplateNode& root() const { return nodes_.front(); }

    // A detached copy: no lifecycle runs until the caller attaches it.
    std::unique_ptr<GameObject> Instantiate() const;
    // A copy attached under `parent`, where its components wake up (if the parent is live).
    GameObject* Instantiate(GameObject& parent, bool worldPositionStays = false) const;

private:
    std::string NodePath(int index) const;

    std::string file_;
    std::vector<TemplateNode> nodes_;
};

}  // namespace engine
