#include "engine/anim/AnimTypes.h"

#include <span>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/object/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawingTypes.h"

namespace engine {

namespace {

// A method of no arguments, for calls by name from event wiring.
template <class T, class Fn>
MethodInfo Action(const char* name, Fn fn) {
    MethodInfo m;
    m.name = name;
    m.invoke = [fn](Object& o, std::span<const Value>) {
        fn(static_cast<T&>(o));
        return Value();
    };
    return m;
}

}  // namespace

void RegisterAnimTypes() {
    auto& r = TypeRegistry::Instance();
    if (!r.Get<Graphic>()) RegisterUiDrawingTypes();

    r.Register<Animator>("Animator")
        .Base<Component>()
        .Factory()
        .Property("controller", &Animator::controllerPath, &Animator::SetControllerPath)
        .Property("speed", &Animator::speed, &Animator::SetSpeed)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("SetBool", &Animator::SetBool)
        .Method("SetInteger", &Animator::SetInteger)
        .Method("SetFloat", &Animator::SetFloat)
        .CustomMethod([] {
            MethodInfo m;
            m.name = "Play";
            m.params = {ValueKind::String};
            m.invoke = [](Object& o, std::span<const Value> args) {
                static_cast<Animator&>(o).Play(args[0].AsString());
                return Value();
            };
            return m;
        }());

    r.Register<Animation>("Animation")
        .Base<Component>()
        .Factory()
        .Property("clips", &Animation::clipPaths, &Animation::SetClipPaths)
        .Property("clip", &Animation::clipPath, &Animation::SetClipPath)
        .Property("playAutomatically", &Animation::playAutomatically, &Animation::SetPlayAutomatically)
        .Property("wrapMode", &Animation::wrapModeName, &Animation::SetWrapModeName)
        .ReadOnly("isPlaying", &Animation::isPlaying)
        .CustomMethod(Action<Animation>("Play", [](Animation& a) { a.Play(); }))
        .CustomMethod(Action<Animation>("Stop", [](Animation& a) { a.Stop(); }))
        .CustomMethod(Action<Animation>("Rewind", [](Animation& a) { a.Rewind(); }))
        .CustomMethod(Action<Animation>("Sample", [](Animation& a) { a.Sample(); }));
}

}  // namespace engine
