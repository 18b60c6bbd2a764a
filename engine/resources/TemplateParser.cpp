/*
 * Turns template JSON into a checked node list, or into a list of the problems found. A first
 * recursive walk stores the nodes in depth-first order, checks their keys and component fields
 * against the type registry, and queues reference paths as text. A second pass resolves those
 * paths, which may point forward in the file, and asks each field whether it accepts such an
 * object. Problems are collected instead of ending the walk, and a single one is enough to
 * withhold the template. The state belongs to one parse and is built up by index, because the
 * vectors grow as the walk proceeds.
 */
#include "engine/resources/TemplateParser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/object/Color.h"
#include "engine/object/TypeRegistry.h"
#include "engine/resources/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

namespace engine {

// Joins the non-empty parts with ": ". A problem without a field reads like "a.prefab.json:
// Panel/[0]: has no "name"".
std::string TemplateProblem::ToString() const {
    std::string out = file;
    for (const std::string* part : {&node, &field, &message})
        if (!part->empty()) out += (out.empty() ? "" : ": ") + *part;
    return out;
}

namespace {

// Members keep the order they are written in, so fields are set in that order.
using Json = nlohmann::ordered_json;

// Deeper documents are refused before anything walks them recursively.
constexpr int kMaxJsonDepth = 128;
// Camera culling masks hold one bit per layer.
constexpr int kLayerCount = 32;

// Thrown from the parse callback to abandon the document. It is a type of its own, so Run() can
// tell it apart from the JSON library's exceptions.
struct TooDeep {};

// Completes messages of the form "must be ..., not ...". Arrays state their length because a
// vector with the wrong number of entries is refused for just that.
std::string Describe(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return fmt::format("an array of {}", j.size());
        case Json::value_t::object:
            return "an object";
        default:
            return "an unreadable value";
    }
}

// The expected half of "takes ..., not ...", worded as what an author would write in the file.
const char* KindHint(ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool:
            return "true or false";
        case ValueKind::Int:
            return "a whole number";
        case ValueKind::Float:
            return "a number";
        case ValueKind::String:
            return "a string";
        case ValueKind::Vec2:
            return "[x, y]";
        case ValueKind::Vec3:
            return "[x, y, z]";
        case ValueKind::Vec4:
            return "[x, y, z, w]";
        case ValueKind::Color:
            return "a colour \"#RRGGBBAA\"";
        case ValueKind::Object:
            return "a path inside the template or null";
        case ValueKind::Json:
            return "any JSON";
        case ValueKind::ObjectList:
            return "an array of paths inside the template or nulls";
        case ValueKind::None:
            break;
    }
    return "nothing a template can write";
}

// Float fields may be single precision; a larger value would not convert.
bool ReadFloat(const Json& j, double& out) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    // The limit is about 3.4e38, so 1e38 passes and 1e39 is refused. `out` is left untouched on
    // failure.
    if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) return false;
    out = d;
    return true;
}

bool ReadInt(const Json& j, std::int64_t& out) {
    // The library's is_number_integer() is also true for unsigned numbers, so those are excluded
    // here and get their own range check below.
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        out = j.get<std::int64_t>();
        return true;
    }
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        // Values above 9223372036854775807 do not fit the signed result and would turn negative in
        // the cast.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        out = static_cast<std::int64_t>(u);
        return true;
    }
    if (j.is_number_float()) {
        // Some writers emit 3.0 for 3; anything beyond exact doubles is refused.
        double d = j.get<double>();
        constexpr double kExact = 9007199254740992.0;  // 2^53
        // 3.0 becomes 3, while 3.5 fails the trunc test.
        if (!std::isfinite(d) || std::trunc(d) != d || std::abs(d) > kExact) return false;
        out = static_cast<std::int64_t>(d);
        return true;
    }
    return false;
}

// The array length must be exactly N. Entries are written as they are read, so after a failure at
// the second entry the first is already in `out`; callers use it only when this returns true.
template <int N>
bool ReadVec(const Json& j, glm::vec<N, float>& out) {
    if (!j.is_array() || j.size() != N) return false;
    for (int i = 0; i < N; ++i) {
        double d = 0;
        if (!ReadFloat(j[static_cast<std::size_t>(i)], d)) return false;
        out[i] = static_cast<float>(d);
    }
    return true;
}

// The value of a field of `kind` (not Object), or nothing when the JSON does not fit.
std::optional<Value> Convert(ValueKind kind, const Json& j) {
    // A case whose JSON does not fit breaks out to the empty result, which the caller reports with
    // KindHint(). Reference kinds end there too, since they need the finished tree and are handled
    // in ParseComponent().
    switch (kind) {
        case ValueKind::Bool:
            if (j.is_boolean()) return Value(j.get<bool>());
            break;
        case ValueKind::Int:
            if (std::int64_t i = 0; ReadInt(j, i)) return Value(i);
            break;
        case ValueKind::Float:
            if (double d = 0; ReadFloat(j, d)) return Value(d);
            break;
        case ValueKind::String:
            if (j.is_string()) return Value(j.get<std::string>());
            break;
        case ValueKind::Vec2:
            if (glm::vec2 v; ReadVec(j, v)) return Value(v);
            break;
        case ValueKind::Vec3:
            if (glm::vec3 v; ReadVec(j, v)) return Value(v);
            break;
        case ValueKind::Vec4:
            if (glm::vec4 v; ReadVec(j, v)) return Value(v);
            break;
        case ValueKind::Color:
            if (j.is_string())
                if (auto c = Color::Parse(j.get_ref<const std::string&>())) return Value(*c);
            break;
        case ValueKind::Json:
            // Accepts any JSON, null included. The conversion goes from the ordered type to the
            // plain one, whose objects sort their members by key.
            return Value(nlohmann::json(j));
        case ValueKind::Object:
        case ValueKind::ObjectList:
        case ValueKind::None:
            break;
    }
    return std::nullopt;
}

// Good for one Run(), which moves the nodes or the problems out of the parser. nodes_, paths_ and
// children_ are parallel: entry i of each describes the same node.
class Parser {
public:
    explicit Parser(std::string_view file) : file_(file) {}

    // A document that does not parse, or whose root is not an object, yields that one problem.
    // Otherwise both passes run, even if the first found problems, so that one report covers keys,
    // fields and references alike.
    Result<std::shared_ptr<const Template>, std::vector<TemplateProblem>> Run(std::string_view text) {
        Json doc;
        try {
            // Checks the depth while the parser is still reading, before a deep value exists that
            // ParseNode() would have to recurse into. Returning true keeps the value.
            doc = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
                if (depth > kMaxJsonDepth) throw TooDeep{};
                return true;
            });
        } catch (const TooDeep&) {
            Problem({}, {}, fmt::format("nested deeper than {} levels", kMaxJsonDepth));
        } catch (const Json::exception& e) {
            Problem({}, {}, fmt::format("not valid JSON ({})", e.what()));
        }
        if (problems_.empty()) {
            if (doc.is_object()) {
                ParseNode(doc, -1, "[root]");
                ResolveReferences();
            } else {
                Problem({}, {}, fmt::format("the root node must be a JSON object, not {}", Describe(doc)));
            }
        }
        // Nodes with problems are still in nodes_ at this point, some with components that have no
        // type. Returning here keeps them from ever reaching a Template.
        if (!problems_.empty()) return std::move(problems_);
        return std::make_shared<const Template>(file_, std::move(nodes_));
    }

private:
    // Uses indices because nodes_ may reallocate and components are moved into place after
    // queuing. `component` counts from 0 in node.components, whereas TemplateTarget counts the
    // transform as slot 0: component 2 here is slot 3 there.
    struct PendingReference {
        int node;
        std::size_t component;
        std::size_t field;
        std::string path;
        int element = -1;  // the entry of a list field; -1 for a single reference
    };

    void Problem(std::string node, std::string field, std::string message) {
        problems_.push_back({file_, std::move(node), std::move(field), std::move(message)});
    }

    // Handles one node and then its children recursively, so a parent's index is always lower than
    // those of its descendants. Template::Instantiate() depends on that order.
    void ParseNode(const Json& j, int parent, const std::string& fallbackLabel) {
        const int index = static_cast<int>(nodes_.size());
        // Claims the index in all three vectors before any child can take it. The node itself is
        // built in a local and moved in later, since a reference into nodes_ would not survive
        // growth.
        nodes_.emplace_back();
        children_.emplace_back();
        paths_.emplace_back();
        if (parent >= 0) children_[static_cast<std::size_t>(parent)].push_back(index);

        TemplateNode node;
        node.parent = parent;
        std::string label = fallbackLabel;
        auto nameIt = j.find("name");
        // The problem is held back until the path is known, so that the message can say where the
        // node is. A node without a usable name goes by its fallback label, as in "Panel/[2]".
        std::string nameProblem;
        if (nameIt == j.end())
            nameProblem = "has no \"name\"";
        else if (!nameIt->is_string())
            nameProblem = fmt::format("\"name\" must be a string, not {}", Describe(*nameIt));
        else if (nameIt->get_ref<const std::string&>().empty())
            nameProblem = "\"name\" is empty";
        else if (nameIt->get_ref<const std::string&>().find('/') != std::string::npos)
            nameProblem = "\"name\" must not contain '/' (it separates path parts)";
        else
            label = node.name = nameIt->get<std::string>();
        const std::string path = parent < 0 ? label : paths_[static_cast<std::size_t>(parent)] + "/" + label;
        paths_[static_cast<std::size_t>(index)] = path;
        if (!nameProblem.empty()) Problem(path, {}, nameProblem);

        // Settled before the key loop because "position" may be written ahead of "rect" and still
        // has to be refused. A node below a rect node becomes one too, even without the key.
        node.rect = j.contains("rect") || (parent >= 0 && nodes_[static_cast<std::size_t>(parent)].rect);

        // Only remembered during the loop: components are parsed after the node's other keys, and
        // children after the node is stored, wherever the file puts them.
        const Json* components = nullptr;
        const Json* children = nullptr;
        for (const auto& [key, value] : j.items()) {
            if (key == "name") continue;
            if (key == "active") {
                if (value.is_boolean())
                    node.active = value.get<bool>();
                else
                    Problem(path, key, fmt::format("must be true or false, not {}", Describe(value)));
            } else if (key == "layer") {
                std::int64_t layer = -1;
                // ReadInt() runs first, so 3.0 is accepted as layer 3, while 32 and -1 fail the
                // range test.
                if (ReadInt(value, layer) && layer >= 0 && layer < kLayerCount)
                    node.layer = static_cast<int>(layer);
                else
                    Problem(path, key, fmt::format("must be a whole number 0..{}", kLayerCount - 1));
            } else if (key == "tag") {
                if (value.is_string())
                    node.tag = value.get<std::string>();
                else
                    Problem(path, key, fmt::format("must be a string, not {}", Describe(value)));
            } else if (key == "rect") {
                ParseRect(value, path, node);
            } else if (key == "position" || key == "rotation" || key == "scale") {
                // Also applies when the rect transform is inherited from the parent, not just when
                // this node writes "rect".
                if (key == "position" && node.rect) {
                    Problem(path, key, "a node with a rect transform is placed by \"rect\": {\"pos\": ...}");
                    continue;
                }
                glm::vec3 v;
                if (!ReadVec(value, v)) {
                    Problem(path, key, fmt::format("must be [x, y, z], not {}", Describe(value)));
                    continue;
                }
                (key == "position" ? node.position : key == "rotation" ? node.eulerAngles : node.scale) = v;
            } else if (key == "components") {
                if (value.is_array())
                    components = &value;
                else
                    Problem(path, key, fmt::format("must be an array, not {}", Describe(value)));
            } else if (key == "children") {
                if (value.is_array())
                    children = &value;
                else
                    Problem(path, key, fmt::format("must be an array, not {}", Describe(value)));
            } else {
                // Unknown keys are problems, so a misspelt "postion" is reported and not silently
                // dropped.
                Problem(path, key, "unknown node key");
            }
        }
        // An entry is pushed even when its component is refused, which keeps array positions equal
        // to the indices that queued references carry.
        if (components)
            for (std::size_t i = 0; i < components->size(); ++i)
                node.components.push_back(ParseComponent((*components)[i], index, i, path));
        // Must come before the children are parsed, because each child reads its parent's rect
        // flag from nodes_. The local `node` has been moved from and is not used after this.
        nodes_[static_cast<std::size_t>(index)] = std::move(node);

        if (!children) return;
        for (std::size_t i = 0; i < children->size(); ++i) {
            const Json& child = (*children)[i];
            // The number is the position in the "children" array, so it still matches the file
            // when an earlier entry was refused and got no node.
            std::string childLabel = fmt::format("[{}]", i);
            if (child.is_object())
                ParseNode(child, index, childLabel);
            else
                Problem(path + "/" + childLabel, {},
                        fmt::format("a child node must be a JSON object, not {}", Describe(child)));
        }
    }

    void ParseRect(const Json& j, const std::string& path, TemplateNode& node) {
        if (!j.is_object()) {
            Problem(path, "rect", fmt::format("must be an object, not {}", Describe(j)));
            return;
        }
        for (const auto& [key, value] : j.items()) {
            // Maps the key to the optional it fills: "pos" goes to anchoredPosition and "size" to
            // sizeDelta. Null stands for an unknown key.
            std::optional<glm::vec2>* slot = key == "anchorMin"   ? &node.anchorMin
                                             : key == "anchorMax" ? &node.anchorMax
                                             : key == "pivot"     ? &node.pivot
                                             : key == "pos"       ? &node.anchoredPosition
                                             : key == "size"      ? &node.sizeDelta
                                                                  : nullptr;
            if (!slot) {
                Problem(path, "rect." + key, "unknown rect key (anchorMin, anchorMax, pivot, pos, size)");
                continue;
            }
            glm::vec2 v;
            if (ReadVec(value, v))
                *slot = v;
            else
                Problem(path, "rect." + key, fmt::format("must be [x, y], not {}", Describe(value)));
        }
    }

    // Each early return has recorded a problem and leaves `type` null. Code that walks components
    // before Run() gives up on the template has to allow for that null.
    TemplateComponent ParseComponent(const Json& j, int node, std::size_t slot, const std::string& path) {
        TemplateComponent out;
        const std::string at = fmt::format("components[{}]", slot);
        if (!j.is_object()) {
            Problem(path, at, fmt::format("a component must be an object, not {}", Describe(j)));
            return out;
        }
        auto typeIt = j.find("type");
        if (typeIt == j.end() || !typeIt->is_string()) {
            Problem(path, at, "has no \"type\" string");
            return out;
        }
        const std::string& typeName = typeIt->get_ref<const std::string&>();
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type) {
            Problem(path, typeName, "unknown component type");
            return out;
        }
        const Object* prototype = Prototype(type);
        // The cast recognizes a transform by its sample instance, and the name check still does so
        // when there is no instance because the factory failed.
        if (dynamic_cast<const Transform*>(prototype) || type->IsA("Transform")) {
            Problem(path, typeName, "a node's transform comes from its \"rect\" or \"position\" keys");
            return out;
        }
        // A null prototype fails this cast as well, so a type whose factory threw is refused here.
        if (!dynamic_cast<const Component*>(prototype)) {
            Problem(path, typeName, "is not a component type that can be created by name");
            return out;
        }
        out.type = type;

        for (const auto& [key, value] : j.items()) {
            if (key == "type") continue;
            const std::string field = typeName + "." + key;
            // Taken before the property lookup, so a registered property called "enabled" would
            // not be reached from a template.
            if (key == "enabled") {
                if (value.is_boolean())
                    out.enabled = value.get<bool>();
                else
                    Problem(path, field, fmt::format("must be true or false, not {}", Describe(value)));
                continue;
            }
            const PropertyInfo* property = type->FindProperty(key);
            if (!property) {
                Problem(path, field, "unknown field");
                continue;
            }
            if (!property->set) {
                Problem(path, field, "is read-only");
                continue;
            }
            TemplateField f;
            f.property = property;
            if (property->kind == ValueKind::Object) {
                if (value.is_null()) {
                    // The default target has node -1, which is written as null on each copy. It
                    // differs from an unset target, which would mark the field as a plain value.
                    f.target = TemplateTarget{};
                } else if (value.is_string()) {
                    // out.fields.size() is the index this field is about to get. That holds
                    // because nothing between here and the push_back below skips the field.
                    references_.push_back({node, slot, out.fields.size(), value.get<std::string>()});
                } else {
                    Problem(path, field,
                            fmt::format("takes {}, not {}", KindHint(property->kind), Describe(value)));
                    continue;
                }
            } else if (property->kind == ValueKind::ObjectList) {
                if (!ParseReferenceList(value, node, slot, out.fields.size(), f, path, field)) continue;
            } else if (auto v = Convert(property->kind, value)) {
                f.value = std::move(*v);
            } else {
                Problem(path, field,
                        fmt::format("takes {}, not {}", KindHint(property->kind), Describe(value)));
                continue;
            }
            out.fields.push_back(std::move(f));
        }
        return out;
    }

    // Each entry is a path (resolved with the others at the end) or null (no object).
    bool ParseReferenceList(const Json& value, int node, std::size_t slot, std::size_t fieldIndex,
                            TemplateField& f, const std::string& path, const std::string& field) {
        if (!value.is_array()) {
            Problem(path, field,
                    fmt::format("takes {}, not {}", KindHint(ValueKind::ObjectList), Describe(value)));
            return false;
        }
        bool ok = true;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Json& entry = value[i];
            if (entry.is_string() || entry.is_null()) continue;
            Problem(path, fmt::format("{}[{}]", field, i),
                    fmt::format("takes a path inside the template or null, not {}", Describe(entry)));
            ok = false;
        }
        // References name the field by its index, so they are only queued for a field that is kept.
        if (!ok) return false;
        // Creates one null target per entry, so nulls need no further work. ["A", null, "B"] makes
        // three targets and queues elements 0 and 2.
        f.targets.emplace(value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
            if (value[i].is_string())
                references_.push_back(
                    {node, slot, fieldIndex, value[i].get<std::string>(), static_cast<int>(i)});
        return true;
    }

    // One instance per type, to ask what a component is and what a reference field accepts.
    const Object* Prototype(const TypeInfo* type) {
        // A failed factory is cached as null too, so its problem is reported once however many
        // nodes use the type.
        auto it = prototypes_.find(type);
        if (it != prototypes_.end()) return it->second.get();
        std::unique_ptr<Object> made;
        try {
            made = type->Create();
        } catch (const std::exception& e) {
            Problem({}, type->name(), fmt::format("its factory failed: {}", e.what()));
        }
        return prototypes_.emplace(type, std::move(made)).first->second.get();
    }

    // Gives a sample of what the target will be on a copy: a GameObject for -1, a transform for 0,
    // otherwise an instance of the type at components[component - 1]. Expects a target from
    // ResolvePath(), whose node index is valid and whose component has a type.
    const Object* TargetPrototype(const TemplateTarget& target) {
        if (target.component < 0) {
            if (!nodePrototype_) nodePrototype_ = GameObject::Create("prototype");
            return nodePrototype_.get();
        }
        const TemplateNode& node = nodes_[static_cast<std::size_t>(target.node)];
        if (target.component == 0) {
            // Rect and plain transforms are kept apart, as a field may accept only one of them.
            // Each is made when first needed.
            auto& t = node.rect ? rectPrototype_ : transformPrototype_;
            if (!t) t = node.rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
            return t.get();
        }
        return Prototype(node.components[static_cast<std::size_t>(target.component - 1)].type);
    }

    // Needs the whole tree, as a path may name a node that comes later in the file. A reference
    // that fails is reported and the rest are still checked.
    void ResolveReferences() {
        for (const PendingReference& r : references_) {
            TemplateNode& node = nodes_[static_cast<std::size_t>(r.node)];
            TemplateComponent& component = node.components[r.component];
            TemplateField& field = component.fields[r.field];
            // Messages about a list entry carry its position, so the third entry's field part ends
            // in "[2]".
            const std::string where = component.type->name() + "." + field.property->name +
                                      (r.element >= 0 ? fmt::format("[{}]", r.element) : std::string());
            const std::string& path = paths_[static_cast<std::size_t>(r.node)];
            Result<TemplateTarget> target = ResolvePath(r.path);
            if (!target) {
                Problem(path, where, fmt::format("reference \"{}\": {}", r.path, target.error().message));
                continue;
            }
            const Object* prototype = TargetPrototype(*target);
            // A field without an acceptsObject check takes any target.
            if (field.property->acceptsObject && !field.property->acceptsObject(prototype)) {
                Problem(
                    path, where,
                    target->component < 0
                        ? fmt::format("reference \"{}\" names a node, and this field holds a component "
                                      "(write \"{}:Type\")",
                                      r.path, r.path)
                        : fmt::format("reference \"{}\" is not the kind of object this field holds", r.path));
                continue;
            }
            if (r.element >= 0)
                (*field.targets)[static_cast<std::size_t>(r.element)] = *target;
            else
                field.target = *target;
        }
    }

    // "" or "." is the root, "a/b" a node below it, "a/b:Image" or "a/b:Image#1" a component of it
    // (the first, or the one at that index among those of the type, base types included).
    Result<TemplateTarget> ResolvePath(std::string_view path) {
        // The colon is searched for only after the last slash, so colons in earlier names belong
        // to the names: "a:b/c:Image" splits into the node path "a:b/c" and the selector "Image".
        std::size_t slash = path.rfind('/');
        std::size_t colon = path.find(':', slash == std::string_view::npos ? 0 : slash + 1);
        std::string_view nodePart = path.substr(0, colon);
        // Starts at the root node itself. An empty node part leaves it there, so ":Image" selects
        // a component of the root.
        TemplateTarget target{0, -1};
        if (nodePart != ".") {
            while (!nodePart.empty()) {
                std::size_t next = nodePart.find('/');
                std::string_view name = nodePart.substr(0, next);
                nodePart = next == std::string_view::npos ? std::string_view{} : nodePart.substr(next + 1);
                // Empty parts are skipped, which makes "/a//b" equal to "a/b".
                if (name.empty()) continue;
                int found = -1;
                // Siblings may share a name; the first one in file order is taken.
                for (int child : children_[static_cast<std::size_t>(target.node)])
                    if (nodes_[static_cast<std::size_t>(child)].name == name) {
                        found = child;
                        break;
                    }
                if (found < 0) {
                    return Error{fmt::format("no node \"{}\" under \"{}\"", name,
                                             paths_[static_cast<std::size_t>(target.node)])};
                }
                target.node = found;
            }
        }
        if (colon == std::string_view::npos) return target;

        std::string_view selector = path.substr(colon + 1);
        std::size_t hash = selector.find('#');
        std::string typeName(selector.substr(0, hash));
        // Without "#" the first match is wanted, so "a:Image" and "a:Image#0" mean the same.
        int wanted = 0;
        if (hash != std::string_view::npos) {
            std::string_view digits = selector.substr(hash + 1);
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), wanted);
            // The whole text after "#" must be a number that fits an int. "1x" leaves characters
            // over, "-1" parses but is negative, and an empty index is refused as well.
            if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || wanted < 0) {
                return Error{fmt::format("\"#{}\" is not a component index", digits)};
            }
        }
        // Checked separately so that a misspelt type is not reported as a component missing from
        // the node.
        if (!TypeRegistry::Instance().Find(typeName)) {
            return Error{fmt::format("unknown component type \"{}\"", typeName)};
        }
        const TemplateNode& node = nodes_[static_cast<std::size_t>(target.node)];
        const TypeInfo* transformType = node.rect ? TypeRegistry::Instance().Get<RectTransform>()
                                                  : TypeRegistry::Instance().Get<Transform>();
        int seen = 0;
        // Slots are tried in Template order, the transform first. `seen` grows only on a match:
        // with components Image, Text, Image, where Text is not an Image, "#1" passes slot 1 with
        // seen at 0 and stops at slot 3 with seen at 1.
        for (std::size_t slot = 0; slot <= node.components.size(); ++slot) {
            const TypeInfo* type = slot == 0 ? transformType : node.components[slot - 1].type;
            if (type && type->IsA(typeName) && seen++ == wanted) {
                target.component = static_cast<int>(slot);
                return target;
            }
        }
        // After a full loop `seen` is the total number of matches, which separates a node with no
        // such component from an index that is too high.
        return Error{seen == 0 ? fmt::format("\"{}\" has no {}",
                                             paths_[static_cast<std::size_t>(target.node)], typeName)
                               : fmt::format("\"{}\" has only {} {}",
                                             paths_[static_cast<std::size_t>(target.node)], seen, typeName)};
    }

    std::string file_;
    std::vector<TemplateNode> nodes_;
    std::vector<std::string> paths_;          // per node, for messages
    std::vector<std::vector<int>> children_;  // per node, for reference paths
    std::vector<PendingReference> references_;
    std::vector<TemplateProblem> problems_;
    // Owns the sample instances for the length of the parse; Prototype() hands out plain pointers
    // to them.
    std::unordered_map<const TypeInfo*, std::unique_ptr<Object>> prototypes_;
    std::unique_ptr<GameObject> nodePrototype_;
    std::unique_ptr<Transform> transformPrototype_, rectPrototype_;
};

}  // namespace

Result<std::shared_ptr<const Template>, std::vector<TemplateProblem>> ParseTemplate(std::string_view json,
                                                                                    std::string_view file) {
    // A fresh parser for each call, so no nodes or problems carry over between templates.
    return Parser(file).Run(json);
}

}  // namespace engine
