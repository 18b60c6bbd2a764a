/*
 * Turns the module settings into live particles, one step a frame: Update calls Simulate, which
 * ages and moves the particles, drops the expired ones and then has EmitOver spawn new ones by
 * distance, rate and bursts. The playback state, the cycle clock and the fractional carries are
 * shared by these steps, and PlaySelf resets them for a fresh start. version_ rises with changes
 * to the particle list, which is how the renderer learns that its mesh is out of date. The JSON
 * readers work on copies of the modules, so a template's module is applied whole or not at all.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimJson.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/app/Time.h"
#include "engine/object/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

using namespace detail;

constexpr float kMinDuration = 0.05f;  // a shorter cycle would spin the emission loop
constexpr float kPi = 3.14159265358979f;

// An absent key gives the fallback; a curve that fails to parse is thrown on with the path of its
// key, so the logged message points at the setting.
MinMaxCurve ReadCurve(const nlohmann::json& object, std::string_view key, const MinMaxCurve& fallback,
                      std::string_view where) {
    const nlohmann::json* j = Find(object, key);
    if (!j) return fallback;
    Result<MinMaxCurve> curve = MinMaxCurve::FromJson(*j);
    if (!curve) ThrowAt(Child(where, key), curve.error().message);
    return std::move(curve).value();
}

// `m` comes in as a copy of the current settings and only the keys present overwrite it. A throw
// halfway therefore leaves the caller's module untouched.
ParticleSystem::MainModule ReadMain(const nlohmann::json& j, ParticleSystem::MainModule m) {
    const std::string where = "main";
    ExpectObject(j, where,
                 {"duration", "loop", "startDelay", "startLifetime", "startSpeed", "startSize", "startColor",
                  "maxParticles", "simulationSpeed", "simulationSpace", "playOnAwake"});
    m.duration = FloatOr(j, "duration", m.duration, where);
    if (m.duration <= 0.0f) ThrowAt("main.duration", "must be above 0");
    m.loop = BoolOr(j, "loop", m.loop, where);
    m.startDelay = ReadCurve(j, "startDelay", m.startDelay, where);
    // PlaySelf evaluates the delay once, at time 0 and before the cycle runs, so a curve over the
    // cycle would have nothing to run along.
    if (m.startDelay.mode == ParticleSystemCurveMode::Curve)
        ThrowAt("main.startDelay", "takes one or two constants");
    m.startLifetime = ReadCurve(j, "startLifetime", m.startLifetime, where);
    m.startSpeed = ReadCurve(j, "startSpeed", m.startSpeed, where);
    m.startSize = ReadCurve(j, "startSize", m.startSize, where);
    if (const nlohmann::json* c = Find(j, "startColor")) {
        Result<MinMaxGradient> color = MinMaxGradient::FromJson(*c);
        if (!color) ThrowAt("main.startColor", color.error().message);
        m.startColor = *color;
    }
    m.maxParticles = IntOr(j, "maxParticles", m.maxParticles, where);
    if (m.maxParticles < 0) ThrowAt("main.maxParticles", "must not be negative");
    m.simulationSpeed = FloatOr(j, "simulationSpeed", m.simulationSpeed, where);
    if (m.simulationSpeed < 0.0f) ThrowAt("main.simulationSpeed", "must not be negative");
    if (const nlohmann::json* s = Find(j, "simulationSpace")) {
        const std::string& space = ReadString(*s, "main.simulationSpace");
        if (space == "local")
            m.simulationSpace = ParticleSystemSimulationSpace::Local;
        else if (space == "world")
            m.simulationSpace = ParticleSystemSimulationSpace::World;
        else
            ThrowAt("main.simulationSpace", "expected \"local\" or \"world\"");
    }
    m.playOnAwake = BoolOr(j, "playOnAwake", m.playOnAwake, where);
    return m;
}

ParticleSystem::EmissionModule ReadEmission(const nlohmann::json& j, ParticleSystem::EmissionModule e) {
    const std::string where = "emission";
    ExpectObject(j, where, {"enabled", "rateOverTime", "rateOverDistance", "bursts"});
    e.enabled = BoolOr(j, "enabled", e.enabled, where);
    e.rateOverTime = ReadCurve(j, "rateOverTime", e.rateOverTime, where);
    e.rateOverDistance = ReadCurve(j, "rateOverDistance", e.rateOverDistance, where);
    if (const nlohmann::json* bursts = Find(j, "bursts")) {
        if (!bursts->is_array()) ThrowAt("emission.bursts", "expected an array");
        // A given list replaces the bursts there are, while an absent key keeps them.
        e.bursts.clear();
        for (std::size_t i = 0; i < bursts->size(); ++i) {
            const std::string at = Index("emission.bursts", i);
            const nlohmann::json& b = (*bursts)[i];
            ExpectObject(b, at, {"time", "count", "cycles", "interval"});
            ParticleBurst burst;
            burst.time = FloatOr(b, "time", 0.0f, at);
            burst.count = ReadCurve(b, "count", burst.count, at);
            if (burst.count.mode == ParticleSystemCurveMode::Curve)
                ThrowAt(Child(at, "count"), "takes one or two constants");
            burst.cycleCount = IntOr(b, "cycles", burst.cycleCount, at);
            burst.repeatInterval = FloatOr(b, "interval", burst.repeatInterval, at);
            // 0 cycles is let through because it means repeating for the whole cycle. The interval
            // must be above 0 because EmitBursts divides by it.
            if (burst.time < 0.0f || burst.cycleCount < 0 || burst.repeatInterval <= 0.0f)
                ThrowAt(at, "needs a time and cycles of 0 or more and an interval above 0");
            e.bursts.push_back(burst);
        }
    }
    return e;
}

ParticleSystem::ShapeModule ReadShape(const nlohmann::json& j, ParticleSystem::ShapeModule s) {
    const std::string where = "shape";
    ExpectObject(j, where, {"type", "angle", "radius"});
    if (const nlohmann::json* t = Find(j, "type")) {
        const std::string& type = ReadString(*t, "shape.type");
        if (type == "cone")
            s.shapeType = ParticleSystemShapeType::Cone;
        else if (type == "circle")
            s.shapeType = ParticleSystemShapeType::Circle;
        else
            ThrowAt("shape.type", "expected \"cone\" or \"circle\"");
    }
    s.angle = FloatOr(j, "angle", s.angle, where);
    s.radius = FloatOr(j, "radius", s.radius, where);
    if (s.radius < 0.0f) ThrowAt("shape.radius", "must not be negative");
    return s;
}

// Applies a module read from `j`, or logs why it cannot and keeps the one there is.
template <class Module, class Read>
void SetModule(Module& module, const nlohmann::json& j, Read read) {
    // The assignment happens only after `read` has returned, which is what keeps the old module
    // intact on an error.
    try {
        module = read(j, module);
    } catch (const AnimParseError& e) {
        Log::Error("ParticleSystem: {}", e.what());
    }
}

}  // namespace

// Alpha falls in a straight line: with a lifetime of 4 and an age of 1 it is 0.75 of the start
// alpha. A lifetime of 0 gives alpha 0 instead of dividing by it.
Color Particle::color() const {
    Color c = startColor;
    c.a *= startLifetime > 0.0f ? std::clamp(1.0f - age / startLifetime, 0.0f, 1.0f) : 0.0f;
    return c;
}

ParticleSystem::ParticleSystem() = default;

ParticleSystemRenderer* ParticleSystem::renderer() const {
    return GetComponent<ParticleSystemRenderer>();
}

// With children, this system is reached through the search from its own object, not by a separate
// call.
template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn&& fn) {
    if (!withChildren) return fn(*this);
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) fn(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& s) { s.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.ClearSelf(); });
}

// Only a playing system is paused; a stopped one stays stopped, so a later Play starts it afresh.
// emitting_ is left alone, which tells PlaySelf whether there is emission to resume.
void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        if (s.state_ == State::Playing) s.state_ = State::Paused;
    });
}

// A paused system that was emitting resumes where it was, and one already emitting is left alone.
// Otherwise, including a paused system whose emission had ended, a new cycle begins, and particles
// still alive are kept.
void ParticleSystem::PlaySelf() {
    if (state_ == State::Paused) state_ = State::Playing;
    if (state_ == State::Playing && emitting_) return;
    // Seeding has to come before the delay is drawn below, or a fixed seed would not replay the
    // delay.
    random_.Seed(useAutoRandomSeed_ ? ParticleRandom::NextAutoSeed() : randomSeed_);
    state_ = State::Playing;
    emitting_ = true;
    time_ = 0.0f;
    delayLeft_ = std::max(0.0f, main_.startDelay.Evaluate(0.0f, random_.Value()));
    rateCarry_ = distanceCarry_ = 0.0f;
    // Without this, the way the object moved while not emitting would count as distance and
    // release particles at once.
    hasLastPosition_ = false;
}

// emitting_ goes off first because ClearSelf moves to Stopped only when emission has ended. If
// particles remain, the state is kept, so a playing system goes on ageing them until Simulate
// finds the list empty.
void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    emitting_ = false;
    time_ = 0.0f;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ClearSelf();
    if (particles_.empty()) state_ = State::Stopped;
}

// A system that is still emitting keeps its state and goes on spawning after the clear.
void ParticleSystem::ClearSelf() {
    if (!particles_.empty()) ++version_;
    particles_.clear();
    if (!emitting_) state_ = State::Stopped;
}

void ParticleSystem::Simulate(float deltaTime) {
    if (state_ != State::Playing) return;
    const float dt = deltaTime * main_.simulationSpeed;
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(dt > 0.0f)) return;
    // Old particles move before new ones are spawned, so a new particle begins at age 0 exactly
    // where its shape put it.
    if (!particles_.empty()) {
        for (Particle& p : particles_) {
            p.age += dt;
            p.position += p.velocity * dt;
        }
        std::erase_if(particles_, [](const Particle& p) { return p.age >= p.startLifetime; });
        ++version_;
    }
    if (emitting_) EmitOver(dt);
    // Checked last, since EmitOver may just have ended the emission.
    if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::EmitOver(float dt) {
    if (delayLeft_ > 0.0f) {
        // Only the part of the step after the delay emits: with 0.3 left and a step of 0.5,
        // emission runs for 0.2. No position is recorded while waiting, so movement during the
        // delay releases nothing.
        if (dt < delayLeft_) {
            delayLeft_ -= dt;
            return;
        }
        dt -= delayLeft_;
        delayLeft_ = 0.0f;
    }
    // main() hands out the module for direct writing, past the check in ReadMain, so the lower
    // bound is applied here too.
    const float duration = std::max(main_.duration, kMinDuration);
    const glm::vec3 position = transform().position();
    if (hasLastPosition_ && emission_.enabled) {
        // Measured in the object's own units, as the particles are.
        const Transform& t = transform();
        const float moved =
            glm::length(t.InverseTransformPoint(position) - t.InverseTransformPoint(lastPosition_));
        // Whole particles are emitted and the fraction waits: 0.25 units at a rate of 10 makes
        // 2.5, so 2 come now and 0.5 is carried to the next step.
        distanceCarry_ += moved * emission_.rateOverDistance.Evaluate(time_ / duration, random_.Value());
        const float n = std::floor(distanceCarry_);
        distanceCarry_ -= n;
        Emit(static_cast<int>(n), time_ / duration);
    }
    // Recorded even while the emission module is disabled, so enabling it does not pay out the
    // distance covered meanwhile.
    lastPosition_ = position;
    hasLastPosition_ = true;

    float remaining = dt;
    // The step is cut at each cycle end so that bursts see the right cycle times. With a duration
    // of 5, time_ at 4.9 and a step of 0.3, it runs 0.1 up to the end and then 0.2 from the start
    // of the next cycle.
    while (remaining > 0.0f) {
        const bool toEnd = remaining >= duration - time_;
        const float step = toEnd ? duration - time_ : remaining;
        const float from = time_;
        // The end is set to the duration itself, as a rounded sum could fall short of it or pass
        // it.
        const float to = toEnd ? duration : time_ + step;
        if (emission_.enabled) {
            // The carry lets low rates work at short steps: a rate of 10 over steps of 0.016 adds
            // 0.16 each time, so from an empty carry the seventh step reaches 1.12 and emits one
            // particle.
            rateCarry_ += emission_.rateOverTime.Evaluate(from / duration, random_.Value()) * step;
            const float n = std::floor(rateCarry_);
            rateCarry_ -= n;
            Emit(static_cast<int>(n), from / duration);
            EmitBursts(from, to, duration);
        }
        remaining -= step;
        time_ = to;
        if (!toEnd) break;
        // A system that does not loop ends its emission here with time_ left at the duration; its
        // live particles play on.
        if (!main_.loop) {
            emitting_ = false;
            break;
        }
        time_ = 0.0f;
    }
}

// Bursts due in [from, to) of the cycle; every repeat draws its own count.
void ParticleSystem::EmitBursts(float from, float to, float duration) {
    for (const ParticleBurst& b : emission_.bursts) {
        const float interval = std::max(b.repeatInterval, 0.0001f);
        const float end = std::min(to, duration);
        if (end <= b.time) continue;
        // Finds the repeats inside the slice without walking through earlier ones. For a burst at
        // 1 with interval 0.5 and a slice from 1.2 to 2.1, first is 1 and last is 2, giving
        // repeats at 1.5 and 2.0. A slice that starts before the burst is held to repeat 0.
        long first = std::max(0L, static_cast<long>(std::ceil((from - b.time) / interval)));
        long last =
            static_cast<long>(std::ceil((end - b.time) / interval)) - 1;  // b.time + last * interval < end
        // With a cycleCount of 0 only the slice limits the repeats.
        if (b.cycleCount > 0) last = std::min(last, static_cast<long>(b.cycleCount) - 1);
        for (long k = first; k <= last; ++k) {
            const float at = b.time + static_cast<float>(k) * interval;
            // Rounding in the divisions can let in a repeat just outside the slice; that one
            // belongs to the neighbouring slice and would fire twice.
            if (at < from || at >= end) continue;
            Emit(static_cast<int>(std::lround(b.count.Evaluate(at / duration, random_.Value()))),
                 at / duration);
        }
    }
}

// Requests beyond maxParticles are cut, not queued: with a limit of 1000 and 990 alive, a burst of
// 30 gives 10. If the limit was lowered below the live count, the room is negative and nothing is
// emitted.
void ParticleSystem::Emit(int count, float normalizedTime) {
    count = std::min(count, main_.maxParticles - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    const bool world = main_.simulationSpace == ParticleSystemSimulationSpace::World;
    const Transform& t = transform();
    for (int i = 0; i < count; ++i) {
        glm::vec3 position{0.0f}, direction{0.0f, 1.0f, 0.0f};
        if (shape_.shapeType == ParticleSystemShapeType::Cone) {
            // One draw sets both the place on the base and the tilt, so the edges lean the most.
            // With u 0.5, angle 25 and radius 2, the particle starts at x = 1 and leans 12.5
            // degrees towards +X.
            const float u = random_.Range(-1.0f, 1.0f);
            const float angle = shape_.angle * u * kPi / 180.0f;
            position = {shape_.radius * u, 0.0f, 0.0f};
            direction = {std::sin(angle), std::cos(angle), 0.0f};
        } else {
            const float theta = random_.Range(0.0f, 2.0f * kPi);
            // The square root offsets the larger area further out: a draw of 0.25 lands at half
            // the radius, the circle that holds a quarter of the area.
            const float r = shape_.radius * std::sqrt(random_.Value());  // even over the disc
            direction = {std::cos(theta), std::sin(theta), 0.0f};
            position = direction * r;
        }
        Particle p;
        // The order of the draws from here on is part of what a seed replays, so reordering them
        // changes seeded effects. Each value is drawn whatever the curve's mode.
        const glm::vec3 velocity = direction * main_.startSpeed.Evaluate(normalizedTime, random_.Value());
        // World particles take the object's transform once, at birth, and do not follow it
        // afterwards; local ones stay relative to the object.
        p.position = world ? t.TransformPoint(position) : position;
        p.velocity = world ? t.TransformVector(velocity) : velocity;
        p.startLifetime = main_.startLifetime.Evaluate(normalizedTime, random_.Value());
        p.startSize = main_.startSize.Evaluate(normalizedTime, random_.Value());
        p.startColor = main_.startColor.Evaluate(random_.Value());
        // Skipped only after all its draws, so the particles that follow get the same random
        // values either way.
        if (p.startLifetime <= 0.0f) continue;
        particles_.push_back(p);
    }
    ++version_;
}

// A renderer already on the object is kept, along with its settings.
void ParticleSystem::Awake() {
    if (!renderer()) gameObject().AddComponent<ParticleSystemRenderer>();
}

// Starts this system alone, not its children, and does so on every enable. OnDisable has cleared
// everything, so it begins a fresh cycle.
void ParticleSystem::OnEnable() {
    if (main_.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

// Writes the same keys that ReadMain accepts, so a new setting has to be added to both.
nlohmann::json ParticleSystem::mainJson() const {
    return {{"duration", main_.duration},
            {"loop", main_.loop},
            {"startDelay", main_.startDelay.ToJson()},
            {"startLifetime", main_.startLifetime.ToJson()},
            {"startSpeed", main_.startSpeed.ToJson()},
            {"startSize", main_.startSize.ToJson()},
            {"startColor", main_.startColor.ToJson()},
            {"maxParticles", main_.maxParticles},
            {"simulationSpeed", main_.simulationSpeed},
            {"simulationSpace",
             main_.simulationSpace == ParticleSystemSimulationSpace::World ? "world" : "local"},
            {"playOnAwake", main_.playOnAwake}};
}

// Does not restart the system: live particles keep the values they were born with, and a new start
// delay counts from the next fresh start.
void ParticleSystem::SetMainJson(nlohmann::json j) {
    SetModule(main_, j, ReadMain);
}

nlohmann::json ParticleSystem::emissionJson() const {
    nlohmann::json bursts = nlohmann::json::array();
    // Each inner pair begins with a string, which makes nlohmann build an object here instead of
    // nested arrays.
    for (const ParticleBurst& b : emission_.bursts)
        bursts.push_back({{"time", b.time},
                          {"count", b.count.ToJson()},
                          {"cycles", b.cycleCount},
                          {"interval", b.repeatInterval}});
    return {{"enabled", emission_.enabled},
            {"rateOverTime", emission_.rateOverTime.ToJson()},
            {"rateOverDistance", emission_.rateOverDistance.ToJson()},
            {"bursts", std::move(bursts)}};
}

void ParticleSystem::SetEmissionJson(nlohmann::json j) {
    SetModule(emission_, j, ReadEmission);
}

// The angle is written for a circle too, though only the cone uses it, so it survives a change of
// type.
nlohmann::json ParticleSystem::shapeJson() const {
    return {{"type", shape_.shapeType == ParticleSystemShapeType::Cone ? "cone" : "circle"},
            {"angle", shape_.angle},
            {"radius", shape_.radius}};
}

void ParticleSystem::SetShapeJson(nlohmann::json j) {
    SetModule(shape_, j, ReadShape);
}

}  // namespace engine
