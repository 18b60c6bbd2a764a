/*
 * Describes the animation and effect components to the shared TypeRegistry, with one chain of
 * calls per type that ties names to getters, setters and methods. RegisterAnimTypes works from
 * base to derived: Graphic comes before Renderer, and Renderer before the three types that name it
 * as their base. Some methods go through small MethodInfo wrappers, which drop the C++ result and
 * return a default Value.
 */
#include "engine/anim/AnimTypes.h"

#include <span>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/object/TypeRegistry.h"
#include "engine/object/ValueJson.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawingTypes.h"

namespace engine {

namespace {

// A method of no arguments, for calls by name from event wiring.
template <class T, class Fn>
MethodInfo Action(const char* name, Fn fn) {
    // `params` stays empty and the arguments are ignored. The cast is unchecked, so `T` has to be
    // the type the method is registered on.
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
    // Renderer below names Graphic as its base; asking first avoids registering the UI types a
    // second time.
    if (!r.Get<Graphic>()) RegisterUiDrawingTypes();

    // Has no Factory, unlike the three types derived from it; it carries the properties they
    // share.
    r.Register<Renderer>("Renderer")
        .Base<Graphic>()
        .Property("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder)
        .Property("sprite", &Renderer::spritePath, &Renderer::SetSpritePath);
    r.Register<ParticleSystemRenderer>("ParticleSystemRenderer").Base<Renderer>().Factory();
    r.Register<MeshRenderer>("MeshRenderer")
        .Base<Renderer>()
        .Factory()
        .Property("size", &MeshRenderer::size, &MeshRenderer::SetSize);
    r.Register<TrailRenderer>("TrailRenderer")
        .Base<Renderer>()
        .Factory()
        .Property("time", &TrailRenderer::time, &TrailRenderer::SetTime)
        .Property("startWidth", &TrailRenderer::startWidth, &TrailRenderer::SetStartWidth)
        .Property("endWidth", &TrailRenderer::endWidth, &TrailRenderer::SetEndWidth)
        .Property("startColor", &TrailRenderer::startColor, &TrailRenderer::SetStartColor)
        .Property("endColor", &TrailRenderer::endColor, &TrailRenderer::SetEndColor)
        .Property("minVertexDistance", &TrailRenderer::minVertexDistance,
                  &TrailRenderer::SetMinVertexDistance)
        .Property("emitting", &TrailRenderer::emitting, &TrailRenderer::SetEmitting)
        .ReadOnly("positionCount", &TrailRenderer::positionCount)
        .Method("Clear", &TrailRenderer::Clear);

    // main, emission and shape each pass as one JSON value, so their inner fields have no names of
    // their own here. The playing state can be read by name but is changed only through the four
    // methods.
    r.Register<ParticleSystem>("ParticleSystem")
        .Base<Component>()
        .Factory()
        .Property("main", &ParticleSystem::mainJson, &ParticleSystem::SetMainJson)
        .Property("emission", &ParticleSystem::emissionJson, &ParticleSystem::SetEmissionJson)
        .Property("shape", &ParticleSystem::shapeJson, &ParticleSystem::SetShapeJson)
        .Property("randomSeed", &ParticleSystem::randomSeed, &ParticleSystem::SetRandomSeed)
        .Property("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed,
                  &ParticleSystem::SetUseAutoRandomSeed)
        .ReadOnly("isPlaying", &ParticleSystem::isPlaying)
        .ReadOnly("isEmitting", &ParticleSystem::isEmitting)
        .ReadOnly("particleCount", &ParticleSystem::particleCount)
        .CustomMethod(Action<ParticleSystem>("Play", [](ParticleSystem& s) { s.Play(); }))
        .CustomMethod(Action<ParticleSystem>("Stop", [](ParticleSystem& s) { s.Stop(); }))
        .CustomMethod(Action<ParticleSystem>("Clear", [](ParticleSystem& s) { s.Clear(); }))
        .CustomMethod(Action<ParticleSystem>("Pause", [](ParticleSystem& s) { s.Pause(); }));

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
            // Built by hand because Action makes methods without arguments. `params` declares one
            // string and the lambda reads args[0] on the strength of that, so the two must change
            // together.
            MethodInfo m;
            m.name = "Play";
            m.params = {ValueKind::String};
            m.invoke = [](Object& o, std::span<const Value> args) {
                static_cast<Animator&>(o).Play(args[0].AsString());
                return Value();
            };
            return m;
        }());

    // Play, Stop and Rewind are overloaded in Animation, so a bare `&Animation::Play` would be
    // ambiguous; the lambdas pick the versions that take no name. That Play starts the default
    // clip, and since its bool is dropped, a failed call by name shows only as the warning it
    // logs.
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
