#include "ui/delegates/PropertyReference.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string_view>
#include <typeinfo>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/text/TypeName.h"
#include "engine/object/Log.h"

namespace quell {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool ParseWhole(const std::string& text, std::int64_t& out) {
    const std::string trimmed(Trimmed(text));
    if (trimmed.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(trimmed.c_str(), &end, 10);
    if (errno != 0 || end != trimmed.c_str() + trimmed.size()) return false;
    out = v;
    return true;
}

bool ParseFloat(const std::string& text, double& out) {
    const std::string trimmed(Trimmed(text));
    if (trimmed.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(trimmed.c_str(), &end);
    if (errno != 0 || end != trimmed.c_str() + trimmed.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::string TextOf(const engine::Value& value) {
    switch (value.kind()) {
        case engine::ValueKind::None:
            return "null";
        case engine::ValueKind::Bool:
            return value.AsBool() ? "True" : "False";
        case engine::ValueKind::Int:
            return fmt::format("{}", value.AsInt());
        case engine::ValueKind::Float:
            return fmt::format("{}", static_cast<float>(value.AsFloat()));
        case engine::ValueKind::String:
            return value.AsString();
        case engine::ValueKind::Vec2: {
            const glm::vec2 v = value.AsVec2();
            return fmt::format("({}, {})", v.x, v.y);
        }
        case engine::ValueKind::Vec3: {
            const glm::vec3 v = value.AsVec3();
            return fmt::format("({}, {}, {})", v.x, v.y, v.z);
        }
        case engine::ValueKind::Vec4: {
            const glm::vec4 v = value.AsVec4();
            return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w);
        }
        case engine::ValueKind::Color:
            return value.AsColor().ToHex();
        case engine::ValueKind::Object: {
            const engine::Object* o = value.AsObject().get();
            return o ? o->name() : "null";
        }
        case engine::ValueKind::Json:
            return value.AsJson().dump();
        default:
            break;
    }
    return {};
}

// What writing "nothing" into a member of that kind leaves there.
engine::Value EmptyOf(engine::ValueKind kind) {
    switch (kind) {
        case engine::ValueKind::Bool:
            return false;
        case engine::ValueKind::Int:
            return 0;
        case engine::ValueKind::Float:
            return 0.0;
        case engine::ValueKind::String:
            return std::string();
        case engine::ValueKind::Vec2:
            return glm::vec2(0.0f);
        case engine::ValueKind::Vec3:
            return glm::vec3(0.0f);
        case engine::ValueKind::Vec4:
            return glm::vec4(0.0f);
        case engine::ValueKind::Color:
            return engine::Color::Clear();
        case engine::ValueKind::Object:
            return engine::Value(engine::Ref<engine::Object>());
        case engine::ValueKind::Json:
            return nlohmann::json();
        default:
            break;
    }
    return {};
}

int HashOf(std::string_view text) {
    return static_cast<int>(std::hash<std::string_view>{}(text));
}

}  // namespace

const int PropertyReference::s_Hash = HashOf("PropertyBinding");

PropertyReference::PropertyReference(engine::Component* target, std::string fieldName)
    : mTarget(target), mName(std::move(fieldName)) {}

void PropertyReference::SetTarget(engine::Component* target) {
    mTarget = engine::Ref<engine::Component>(target);
    mProperty = nullptr;
}

void PropertyReference::SetName(std::string name) {
    mName = std::move(name);
    mProperty = nullptr;
}

bool PropertyReference::isEnabled() const {
    const engine::Component* target = mTarget.get();
    return target && target->enabled();
}

void PropertyReference::Set(engine::Component* target, std::string name) {
    mTarget = engine::Ref<engine::Component>(target);
    mName = std::move(name);
}

void PropertyReference::Clear() {
    mTarget.Reset();
    mName.clear();
}

bool PropertyReference::Cache() {
    mProperty = nullptr;
    engine::Component* target = mTarget.get();
    if (!target || mName.empty()) return false;
    if (const engine::TypeInfo* type = engine::TypeRegistry::Instance().Of(*target))
        mProperty = type->FindProperty(mName);
    return mProperty != nullptr;
}

engine::ValueKind PropertyReference::GetPropertyType() {
    if (!mProperty && isValid()) Cache();
    return mProperty ? mProperty->kind : engine::ValueKind::None;
}

engine::Value PropertyReference::Get() {
    if (!mProperty && isValid()) Cache();
    engine::Component* target = mTarget.get();
    if (!mProperty || !target || !mProperty->get) return {};
    return mProperty->get(*target);
}

bool PropertyReference::Set(const engine::Value& value) {
    if (!mProperty && isValid()) Cache();
    engine::Component* target = mTarget.get();
    if (!mProperty || !target) return false;
    if (!mProperty->set) return false;
    engine::Value converted = value.IsNone() ? EmptyOf(mProperty->kind) : value;
    if (!value.IsNone() && !Convert(converted)) {
        engine::Log::Error("Unable to convert {} to {}", engine::ToString(value.kind()),
                           engine::ToString(mProperty->kind));
        return false;
    }
    try {
        engine::TypeRegistry::Instance().SetProperty(*target, mName, converted);
    } catch (const engine::ReflectionError& e) {
        engine::Log::Error("{}", e.what());
        return false;
    }
    return true;
}

bool PropertyReference::Equals(const PropertyReference* other) const {
    if (!other) return !isValid();
    return mTarget == other->mTarget && mName == other->mName;
}

std::string PropertyReference::ToString(const engine::Component* comp, const std::string& property) {
    if (!comp) return {};
    std::string type;
    if (const engine::TypeInfo* info = engine::TypeRegistry::Instance().Of(*comp))
        type = info->name();
    else
        type = ShortTypeName(DemangledName(typeid(*comp)));
    if (const auto dot = type.rfind('.'); dot != std::string::npos && dot != 0) type = type.substr(dot + 1);
    return property.empty() ? type + ".[property]" : type + "." + property;
}

bool PropertyReference::Convert(engine::Value& value, engine::ValueKind from, engine::ValueKind to) {
    using engine::ValueKind;
    if (to == ValueKind::None) return false;
    if (from == to || (from == ValueKind::Int && to == ValueKind::Float)) return true;
    if (to == ValueKind::String) {
        value = TextOf(value);
        return true;
    }
    if (value.IsNone()) return false;
    if (to == ValueKind::Int) {
        if (from == ValueKind::String) {
            std::int64_t whole = 0;
            if (!ParseWhole(value.AsString(), whole)) return false;
            value = whole;
            return true;
        }
        if (from == ValueKind::Float) {
            const double rounded = std::nearbyint(value.AsFloat());
            if (!(std::abs(rounded) < 9.2e18)) return false;
            value = static_cast<std::int64_t>(rounded);
            return true;
        }
        return false;
    }
    if (to == ValueKind::Float && from == ValueKind::String) {
        double number = 0;
        if (!ParseFloat(value.AsString(), number)) return false;
        value = number;
        return true;
    }
    return false;
}

bool PropertyReference::Convert(engine::ValueKind from, engine::ValueKind to) {
    engine::Value none;
    return Convert(none, from, to);
}

bool PropertyReference::Convert(engine::Value& value, engine::ValueKind to) {
    return Convert(value, value.IsNone() ? to : value.kind(), to);
}

bool PropertyReference::Convert(engine::Value& value) {
    if (!mTarget) return false;
    const engine::ValueKind to = GetPropertyType();
    if (value.IsNone()) {
        // Only members that can hold nothing take nothing.
        if (to != engine::ValueKind::Object && to != engine::ValueKind::String) return false;
        return Convert(value, to, to);
    }
    return Convert(value, value.kind(), to);
}

}  // namespace quell
