#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/anim/MinMaxCurve.h"
#include "engine/anim/ParticleRandom.h"
#include "engine/object/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystemRenderer;

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemSimulationSpace { Local, World };
// In the object's XY plane: a cone opens around +Y by `angle` degrees either side from a base
// `radius` wide; a circle sends particles outward from a disc of `radius`.
enum class ParticleSystemShapeType { Cone, Circle };

// `count` particles at `time` seconds into each cycle of the system, repeated `cycleCount` times
// (0: for the whole cycle) every `repeatInterval` seconds.
struct ParticleBurst {
    float time = 0.0f;
    MinMaxCurve count{30.0f};
    int cycleCount = 1;
    float repeatInterval = 0.01f;

    bool operator==(const ParticleBurst&) const = default;
};

struct Particle {
    glm::vec3 position{0.0f};  // in the system's space (its object's local space, or the world)
    glm::vec3 velocity{0.0f};
    Color startColor;
    float startSize = 1.0f;
    float startLifetime = 1.0f;
    float age = 0.0f;

    // The start colour, faded out over the lifetime.
    Color color() const;
};

// The particle stand-in: spawns particles at its object by rate and bursts, moves them at their
// start speed in directions from its shape and fades them out over their lifetime. Stepped with
// the frame's scaled time; drawn by the ParticleSystemRenderer on the same object (added when
// it wakes without one). Random picks come from a seeded source: a fixed seed replays exactly.
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;  // seconds of one cycle
        bool loop = true;
        MinMaxCurve startDelay{0.0f};
        MinMaxCurve startLifetime{5.0f};
        MinMaxCurve startSpeed{5.0f};
        MinMaxCurve startSize{1.0f};
        MinMaxGradient startColor;
        int maxParticles = 1000;
        float simulationSpeed = 1.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        bool playOnAwake = true;

        float startDelayMultiplier() const { return startDelay.constantMax; }
        float startLifetimeMultiplier() const { return startLifetime.constantMax; }
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{10.0f};     // particles a second
        MinMaxCurve rateOverDistance{0.0f};  // particles per unit the object moves
        std::vector<ParticleBurst> bursts;

        int burstCount() const { return static_cast<int>(bursts.size()); }
        float rateOverTimeMultiplier() const { return rateOverTime.constantMax; }
        float rateOverDistanceMultiplier() const { return rateOverDistance.constantMax; }
    };
    struct ShapeModule {
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25.0f;
        float radius = 0.0f;
    };

    ParticleSystem();

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }
    ShapeModule& shape() { return shape_; }
    const ShapeModule& shape() const { return shape_; }

    // A fixed seed, used on every Play while useAutoRandomSeed is off.
    std::uint32_t randomSeed() const { return randomSeed_; }
    void SetRandomSeed(std::uint32_t seed) { randomSeed_ = seed; }
    bool useAutoRandomSeed() const { return useAutoRandomSeed_; }
    void SetUseAutoRandomSeed(bool on) { useAutoRandomSeed_ = on; }

    // `withChildren` takes in every particle system below too. Play resumes a paused system and
    // restarts emission (after the start delay) of one that is stopped or no longer emitting.
    void Play(bool withChildren = true);
    // Emission ends; StopEmitting lets live particles fade out, StopEmittingAndClear removes them.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Pause(bool withChildren = true);

    // Playing from Play until emission has ended and the last particle is gone.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isEmitting() const { return emitting_ && state_ != State::Stopped; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }  // seconds into the current cycle
    const std::vector<Particle>& particles() const { return particles_; }
    // Changes whenever the particles do.
    std::uint64_t version() const { return version_; }

    ParticleSystemRenderer* renderer() const;

    // The modules as templates write them, each a JSON object of the settings above (absent ones
    // keep their defaults); a setting that does not fit is logged and the module left as it was.
    nlohmann::json mainJson() const;
    void SetMainJson(nlohmann::json j);
    nlohmann::json emissionJson() const;
    void SetEmissionJson(nlohmann::json j);
    nlohmann::json shapeJson() const;
    void SetShapeJson(nlohmann::json j);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };

    template <class Fn>
    void ForEach(bool withChildren, Fn&& fn);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void ClearSelf();
    void Simulate(float deltaTime);
    void EmitOver(float deltaTime);
    void EmitBursts(float from, float to, float duration);
    void Emit(int count, float normalizedTime);

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    std::uint32_t randomSeed_ = 0;
    bool useAutoRandomSeed_ = true;

    State state_ = State::Stopped;
    bool emitting_ = false;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float rateCarry_ = 0.0f;
    float distanceCarry_ = 0.0f;
    bool hasLastPosition_ = false;
    glm::vec3 lastPosition_{0.0f};
    ParticleRandom random_;
    std::vector<Particle> particles_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
