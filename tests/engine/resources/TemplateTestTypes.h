#pragma once

// Small components the template tests build trees of.

#include <string>
#include <vector>

#include "engine/object/Log.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTypes.h"
#include "tests/support/CapturedLog.h"

namespace engine::testing_templates {

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class TplGraphic : public Component {
public:
    Color color;
};

class TplImage : public TplGraphic {
public:
    std::string sprite;
};

// Records what it saw at Awake, which proves fields and references were set before it woke up.
class TplButton : public Component {
public:
    Ref<GameObject> target;
    Ref<TplGraphic> graphic;
    Ref<Object> anything;
    int clicks = 0;
    float scale = 1.0f;
    std::string label;
    GameObject* targetAtAwake = nullptr;

    void Awake() override {
        targetAtAwake = target.get();
        Events().push_back(gameObject().name() + ".Awake");
    }
    void OnEnable() override { Events().push_back(gameObject().name() + ".OnEnable"); }
    int version() const { return 3; }
};

// Setters that log, to see the order fields are applied in.
class TplRecorder : public Component {
public:
    std::vector<std::string> order;
    std::string zeta() const { return {}; }
    void SetZeta(std::string) { order.push_back("zeta"); }
    std::string alpha() const { return {}; }
    void SetAlpha(std::string) { order.push_back("alpha"); }
};

// Registered without a factory: a live copy has to leave it out.
class TplUnlisted : public Component {};

inline void RegisterTemplateTestTypes() {
    RegisterSceneTypes();
    auto& r = TypeRegistry::Instance();
    r.Register<TplGraphic>("TplGraphic").Base<Component>().Factory().Field("color", &TplGraphic::color);
    r.Register<TplImage>("TplImage").Base<TplGraphic>().Factory().Field("sprite", &TplImage::sprite);
    r.Register<TplButton>("TplButton")
        .Base<Component>()
        .Factory()
        .Field("target", &TplButton::target)
        .Field("graphic", &TplButton::graphic)
        .Field("anything", &TplButton::anything)
        .Field("clicks", &TplButton::clicks)
        .Field("scale", &TplButton::scale)
        .Field("label", &TplButton::label)
        .ReadOnly("version", &TplButton::version);
    r.Register<TplRecorder>("TplRecorder")
        .Base<Component>()
        .Factory()
        .Property("zeta", &TplRecorder::zeta, &TplRecorder::SetZeta)
        .Property("alpha", &TplRecorder::alpha, &TplRecorder::SetAlpha);
    r.Register<TplUnlisted>("TplUnlisted").Base<Component>();
}

}  // namespace engine::testing_templates
