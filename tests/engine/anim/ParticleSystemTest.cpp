/*
 * Drives particle systems frame by frame and compares particle counts, ages and positions, along
 * with play states, seeding and JSON settings. Most tests build a system with Make and then
 * advance the scene with Step, Steps or Counts. A step moves the whole scene, so systems made
 * earlier in a test keep running too. A burst fires in the step that starts at its time, and its
 * particles have age 0 when that step ends, so a particle from the first of n steps has lived n -
 * 1 frames.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/anim/ParticleRandom.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateParser.h"
#include "engine/scene/Transform.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace engine {
namespace {

using anim_testing::SceneFixture;
using quell::testing::CapturedLog;
using Stop = ParticleSystemStopBehavior;

constexpr float kFrame = 0.125f;

class ParticleTest : public ::testing::Test, protected SceneFixture {
protected:
    // A system configured before its object wakes, so it plays on awake with these settings:
    // one-second cycles, long-lived particles, no emission unless the test adds some.
    ParticleSystem* Make(const std::function<void(ParticleSystem&)>& configure,
                         GameObject* parent = nullptr) {
        GameObject* obj = scene.CreateObject("Effect", parent);
        obj->SetActive(false);
        auto* ps = obj->AddComponent<ParticleSystem>();
        ps->main().duration = 1.0f;
        ps->main().loop = false;
        ps->main().startLifetime = 10.0f;
        ps->emission().rateOverTime = 0.0f;
        // With automatic seeds off the system draws from its stored seed, so random ranges give
        // the same values on each run.
        ps->SetUseAutoRandomSeed(false);
        // Runs after the defaults above, so a test can override them.
        configure(*ps);
        obj->SetActive(true);
        return ps;
    }
    std::vector<int> Counts(ParticleSystem& ps, int frames) {
        std::vector<int> out;
        for (int i = 0; i < frames; ++i) {
            Step(kFrame);
            out.push_back(ps.particleCount());
        }
        return out;
    }
};

TEST_F(ParticleTest, BurstsEmitTheirCountsAtTheirTimesAndRepeats) {
    ParticleSystem* ps = Make([](ParticleSystem& s) {
        // The second burst draws its count from the range 2 to 2, which leaves only 2, and fires
        // three times 0.125 s apart.
        s.emission().bursts = {{0.0f, 5.0f, 1, 0.01f}, {0.5f, MinMaxCurve(2.0f, 2.0f), 3, 0.125f}};
    });
    EXPECT_TRUE(ps->isPlaying()) << "played on awake";
    // The step that starts at 0.5 s is the fifth, so the second burst adds 2 there and 2 in each
    // of the next two steps: 7, 9, 11. The eighth step brings the system to its 1 s duration.
    EXPECT_EQ(Counts(*ps, 8), (std::vector<int>{5, 5, 5, 5, 7, 9, 11, 11}));
    EXPECT_FALSE(ps->isEmitting()) << "a one-shot system ends its emission after its duration";
    EXPECT_TRUE(ps->isPlaying()) << "its particles still live";
    EXPECT_EQ(Counts(*ps, 4), (std::vector<int>{11, 11, 11, 11}));
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetimeAndThenTheSystemStops) {
    ParticleSystem* ps = Make([](ParticleSystem& s) {
        s.main().duration = 0.25f;
        s.main().startLifetime = 0.5f;
        s.emission().bursts = {{0.0f, 10.0f, 1, 0.01f}};
    });
    // A particle goes as soon as its age reaches its lifetime: at the fifth step the age is 4 x
    // 0.125 = 0.5. Emission ended at 0.25 s, so with the last particle gone the system stops by
    // itself.
    EXPECT_EQ(Counts(*ps, 5), (std::vector<int>{10, 10, 10, 10, 0}));
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());

    ParticleSystem* mixed = Make([](ParticleSystem& s) {
        s.main().startLifetime = MinMaxCurve(0.25f, 0.75f);
        s.emission().bursts = {{0.0f, 50.0f, 1, 0.01f}};
    });
    Steps(4, kFrame);  // ages 0.375
    // Lifetimes are spread over 0.25 to 0.75, so at age 0.375 roughly three quarters should
    // survive. Only the bounds are checked, as the exact number depends on the draws.
    EXPECT_GT(mixed->particleCount(), 0);
    EXPECT_LT(mixed->particleCount(), 50);
    for (const Particle& p : mixed->particles()) {
        EXPECT_GE(p.startLifetime, 0.25f);
        EXPECT_LT(p.startLifetime, 0.75f);
        EXPECT_GT(p.startLifetime, p.age);
    }
}

TEST_F(ParticleTest, StopLetsParticlesLiveOutWhileClearRemovesThem) {
    ParticleSystem* ps = Make([](ParticleSystem& s) {
        s.main().loop = true;
        s.main().startLifetime = 0.5f;
        s.emission().bursts = {{0.0f, 4.0f, 1, 0.01f}};
    });
    Step(kFrame);
    // Stop without arguments ends the emission only. The particles are at age 0 here and die at
    // 0.5, four steps later.
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(Counts(*ps, 4), (std::vector<int>{4, 4, 4, 0}));
    EXPECT_TRUE(ps->isStopped());

    ps->Play();  // a fresh start: the burst at 0 again
    Step(kFrame);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isEmitting()) << "clearing does not stop a system";
    ps->Stop(true, Stop::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    // Ten steps pass the 1 s mark at which a system still looping would fire its burst again.
    Steps(10, kFrame);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, ALoopingSystemRepeatsItsCycleAndRatesAccumulate) {
    ParticleSystem* looping = Make([](ParticleSystem& s) {
        s.main().duration = 0.5f;
        s.main().loop = true;
        s.emission().bursts = {{0.0f, 3.0f, 1, 0.01f}};
    });
    // A cycle is four steps, so the burst at 0 fires in steps 1, 5 and 9, while the 10 s lifetime
    // keeps the earlier particles alive.
    EXPECT_EQ(Counts(*looping, 9), (std::vector<int>{3, 3, 3, 3, 6, 6, 6, 6, 9}));
    EXPECT_TRUE(looping->isEmitting());

    ParticleSystem* rate = Make([](ParticleSystem& s) {
        s.main().duration = 10.0f;
        s.emission().rateOverTime = 12.0f;  // 1.5 a frame
    });
    // Totals of 1.5, 3, 4.5 and 6 are due, and the fraction is carried into the next frame.
    // Dropping it would give 1, 2, 3, 4.
    EXPECT_EQ(Counts(*rate, 4), (std::vector<int>{1, 3, 4, 6}));
    ParticleSystem* capped = Make([](ParticleSystem& s) {
        s.main().maxParticles = 7;
        s.emission().bursts = {{0.0f, 20.0f, 1, 0.01f}};
    });
    Step(kFrame);
    // The cap cuts a burst short; it does not refuse it outright.
    EXPECT_EQ(capped->particleCount(), 7);
    ParticleSystem* off = Make([](ParticleSystem& s) {
        s.emission().enabled = false;
        s.emission().bursts = {{0.0f, 20.0f, 1, 0.01f}};
    });
    Step(kFrame);
    EXPECT_EQ(off->particleCount(), 0);
}

TEST_F(ParticleTest, TheStartDelayHoldsEmissionBackAndSimulationSpeedScalesTime) {
    ParticleSystem* delayed = Make([](ParticleSystem& s) {
        s.main().startDelay = 0.25f;
        s.emission().bursts = {{0.0f, 5.0f, 1, 0.01f}};
    });
    EXPECT_FLOAT_EQ(delayed->main().startDelayMultiplier(), 0.25f);
    // A system waiting out its delay counts as emitting, so isEmitting alone does not show that
    // particles exist.
    EXPECT_TRUE(delayed->isEmitting());
    // Two steps use up the 0.25 s delay, and the burst at 0 fires in the third.
    EXPECT_EQ(Counts(*delayed, 3), (std::vector<int>{0, 0, 5}));

    ParticleSystem* fast = Make([](ParticleSystem& s) {
        s.main().simulationSpeed = 2.0f;
        s.emission().bursts = {{0.5f, 1.0f, 1, 0.01f}};
    });
    // Each step advances this system by 0.25 s, so its third step starts at 0.5 and ends at 0.75.
    EXPECT_EQ(Counts(*fast, 3), (std::vector<int>{0, 0, 1}));
    EXPECT_FLOAT_EQ(fast->time(), 0.75f);
}

TEST_F(ParticleTest, PauseFreezesParticlesAndPlayResumes) {
    ParticleSystem* ps = Make([](ParticleSystem& s) {
        s.main().startSpeed = 8.0f;
        s.shape().angle = 0.0f;
        s.emission().bursts = {{0.0f, 1.0f, 1, 0.01f}};
    });
    Steps(2, kFrame);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    // A copy, because the system's own particle goes on changing after Play.
    const Particle before = ps->particles()[0];
    Steps(3, kFrame);
    EXPECT_EQ(ps->particles()[0].age, before.age);
    ps->Play();
    Step(kFrame);
    EXPECT_FLOAT_EQ(ps->particles()[0].age, before.age + kFrame);
    // Three steps ran unpaused, two of them after the birth: 8 x 0.25 = 2.
    EXPECT_FLOAT_EQ(ps->particles()[0].position.y, 2.0f);
    EXPECT_EQ(ps->particleCount(), 1) << "resuming does not restart the emission";
}

TEST_F(ParticleTest, WithChildrenReachesTheSystemsBelow) {
    ParticleSystem* parent = Make([](ParticleSystem& s) { s.emission().bursts = {{0.0f, 2.0f, 1, 0.01f}}; });
    ParticleSystem* child = Make(
        [](ParticleSystem& s) {
            s.emission().bursts = {{0.0f, 3.0f, 1, 0.01f}};
        },
        &parent->gameObject());
    Step(kFrame);
    parent->Stop(false, Stop::StopEmittingAndClear);
    EXPECT_EQ(child->particleCount(), 3);
    // The parent is already stopped here, and the call must still pass on to the child.
    parent->Stop(true, Stop::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
    // Play and Clear include the children by default, so the child restarts and is emptied along
    // with its parent.
    parent->Play();
    Step(kFrame);
    EXPECT_EQ(parent->particleCount(), 2);
    EXPECT_EQ(child->particleCount(), 3);
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticleTest, ShapesSendParticlesOutAtTheirStartSpeed) {
    ParticleSystem* cone = Make([](ParticleSystem& s) {
        s.main().startSpeed = 16.0f;
        s.shape().angle = 30.0f;
        s.emission().bursts = {{0.0f, 40.0f, 1, 0.01f}};
    });
    ParticleSystem* circle = Make([](ParticleSystem& s) {
        s.main().startSpeed = MinMaxCurve(8.0f, 16.0f);
        s.shape().shapeType = ParticleSystemShapeType::Circle;
        s.emission().bursts = {{0.0f, 40.0f, 1, 0.01f}};
    });
    Steps(2, kFrame);
    // The angle is measured from the cone's axis to its side, so the least upward speed is 16 x
    // cos 30, about 13.86.
    const float cos30 = std::cos(30.0f * 3.14159265f / 180.0f);
    bool left = false, right = false;
    for (const Particle& p : cone->particles()) {
        EXPECT_NEAR(glm::length(p.velocity), 16.0f, 1e-3f);
        EXPECT_GE(p.velocity.y, 16.0f * cos30 - 1e-3f) << "inside the cone around +Y";
        EXPECT_NEAR(glm::length(p.position), 2.0f, 1e-4f) << "one frame at 16 a second";
        // Both sides must turn up. If the angle were ignored, the velocities would point straight
        // up and neither flag would be set.
        left = left || p.velocity.x < 0;
        right = right || p.velocity.x > 0;
    }
    EXPECT_TRUE(left && right);
    int below = 0;
    for (const Particle& p : circle->particles()) {
        const float speed = glm::length(p.velocity);
        EXPECT_GE(speed, 8.0f);
        EXPECT_LT(speed, 16.0f);
        // Distance from the origin equals distance travelled because these particles start at the
        // origin.
        EXPECT_NEAR(glm::length(p.position), speed * kFrame, 1e-4f);
        below += p.velocity.y < 0;
    }
    EXPECT_GT(below, 0) << "a circle sends them every way";
}

TEST_F(ParticleTest, AFixedSeedReplaysAndAutomaticSeedsDiffer) {
    auto burst = [](ParticleSystem& s) {
        s.main().startSpeed = MinMaxCurve(1.0f, 100.0f);
        s.main().startColor = MinMaxGradient(Color::Black(), Color::White());
        s.shape().shapeType = ParticleSystemShapeType::Circle;
        s.emission().bursts = {{0.0f, 5.0f, 1, 0.01f}};
    };
    ParticleSystem* ps = Make([&](ParticleSystem& s) {
        burst(s);
        s.SetRandomSeed(42);
    });
    Step(kFrame);
    // Copied, since the restart below replaces the live particles.
    const std::vector<Particle> first = ps->particles();
    // Starting again after a full stop goes back to the seed, so the sequence of draws repeats
    // exactly, and velocities and colours can be compared without a tolerance.
    ps->Stop(true, Stop::StopEmittingAndClear);
    ps->Play();
    Step(kFrame);
    ASSERT_EQ(ps->particleCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ps->particles()[static_cast<std::size_t>(i)].velocity,
                  first[static_cast<std::size_t>(i)].velocity);
        EXPECT_EQ(ps->particles()[static_cast<std::size_t>(i)].startColor,
                  first[static_cast<std::size_t>(i)].startColor);
    }
    // Shows its effect at the restart below, which must give a different first velocity.
    ps->SetUseAutoRandomSeed(true);
    ps->Stop(true, Stop::StopEmittingAndClear);
    ps->Play();
    Step(kFrame);
    EXPECT_NE(ps->particles()[0].velocity, first[0].velocity);
}

// Drawing from the engine's generator, a seeded system still gets the draws it always had.
TEST(ParticleRandom, ASeedDrawsWhatItAlwaysHas) {
    // These outputs are pinned: a change to the generator or its seeding alters the look of
    // effects that rely on a fixed seed, even if the new numbers are just as random. Seeding again
    // in mid-sequence starts over, whatever was drawn before.
    ParticleRandom random(42);
    EXPECT_EQ(random.Next(), 3270867926u);
    EXPECT_EQ(random.Next(), 1795671209u);
    EXPECT_EQ(random.Next(), 1924641435u);
    random.Seed(7);
    EXPECT_EQ(random.Value(), 0.296501637f);
    EXPECT_EQ(random.Value(), 0.978191912f);
}

TEST_F(ParticleTest, DeactivatingClearsAndReactivatingPlaysOnAwakeAgain) {
    ParticleSystem* ps = Make([](ParticleSystem& s) { s.emission().bursts = {{0.0f, 2.0f, 1, 0.01f}}; });
    Step(kFrame);
    ps->gameObject().SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    ps->gameObject().SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    Step(kFrame);
    // 2 and not 4: the particles from before the deactivation are gone and the burst has fired
    // once more.
    EXPECT_EQ(ps->particleCount(), 2);

    ParticleSystem* idle = Make([](ParticleSystem& s) {
        s.main().playOnAwake = false;
        s.emission().bursts = {{0.0f, 2.0f, 1, 0.01f}};
    });
    Step(kFrame);
    EXPECT_TRUE(idle->isStopped());
    EXPECT_EQ(idle->particleCount(), 0);
    EXPECT_TRUE(idle->renderer()) << "a renderer is added when the system wakes without one";
}

TEST_F(ParticleTest, WorldSpaceParticlesStayWhereTheyWereBornAndDistanceEmits) {
    auto still = [](ParticleSystem& s) {
        s.main().startSpeed = 0.0f;
        s.emission().bursts = {{0.0f, 1.0f, 1, 0.01f}};
    };
    ParticleSystem* local = Make(still);
    ParticleSystem* world = Make([&](ParticleSystem& s) {
        still(s);
        s.main().simulationSpace = ParticleSystemSimulationSpace::World;
    });
    Step(kFrame);
    local->transform().SetPosition({50, 0, 0});
    world->transform().SetPosition({50, 0, 0});
    Step(kFrame);
    // Positions are stored in the simulation space. The local particle is at 0 relative to its
    // system, which has moved, while the world particle is at 0 in the scene, 50 away from its
    // system. Stored relative to the system it would read -50.
    EXPECT_EQ(local->particles()[0].position, glm::vec3(0.0f)) << "local particles ride along";
    EXPECT_EQ(world->particles()[0].position, glm::vec3(0.0f)) << "world particles stay put";

    ParticleSystem* trail = Make([](ParticleSystem& s) { s.emission().rateOverDistance = 0.5f; });
    Step(kFrame);
    trail->transform().SetPosition({10, 0, 0});
    Step(kFrame);
    trail->transform().SetPosition({10, 6, 0});
    Step(kFrame);
    // Distance is added up along the path: 10 units and then 6, at 0.5 a unit, give 5 + 3 = 8. The
    // straight line from start to end, about 11.7, would give only 5.
    EXPECT_EQ(trail->particleCount(), 8);
}

TEST_F(ParticleTest, TemplatesSetTheModulesAndBadSettingsAreLogged) {
    // A two-element array stands for a range between two constants or two colours, and an object
    // with curve keys for a curve scaled by its multiplier.
    auto parsed = ParseTemplate(R"({"name": "Puff", "components": [
        {"type": "ParticleSystem", "randomSeed": 7, "useAutoRandomSeed": false,
         "main": {"duration": 0.5, "loop": false, "startDelay": [0.1, 0.3], "startLifetime": [0.4, 0.8],
                  "startSpeed": 120, "startSize": {"curve": [[0, 1], [1, 0]], "multiplier": 30},
                  "startColor": ["#FF0000FF", "#FFFF00FF"], "maxParticles": 50, "simulationSpace": "world"},
         "emission": {"rateOverTime": 0, "bursts": [{"time": 0.1, "count": [8, 12], "cycles": 2, "interval": 0.2}]},
         "shape": {"type": "circle", "radius": 5}},
        {"type": "ParticleSystemRenderer", "sortingOrder": 12, "color": "#FFFFFF80"}]})",
                                "Puff.prefab.json");
    ASSERT_TRUE(parsed) << parsed.error()[0].ToString();
    std::unique_ptr<GameObject> puff = parsed.value()->Instantiate();
    auto* ps = puff->GetComponent<ParticleSystem>();
    ASSERT_TRUE(ps);
    const auto& main = ps->main();
    EXPECT_FLOAT_EQ(main.duration, 0.5f);
    EXPECT_EQ(main.startDelay.mode, ParticleSystemCurveMode::TwoConstants);
    EXPECT_FLOAT_EQ(main.startDelay.constantMax, 0.3f);
    EXPECT_FLOAT_EQ(main.startLifetime.constantMax, 0.8f);
    EXPECT_EQ(main.startSize.mode, ParticleSystemCurveMode::Curve);
    // Halfway from 1 to 0 the curve gives 0.5, times the multiplier of 30.
    EXPECT_FLOAT_EQ(main.startSize.Evaluate(0.5f, 0.0f), 15.0f);
    EXPECT_EQ(main.startColor.colorMin, Color(1, 0, 0, 1));
    EXPECT_EQ(main.simulationSpace, ParticleSystemSimulationSpace::World);
    ASSERT_EQ(ps->emission().burstCount(), 1);
    EXPECT_EQ(ps->emission().bursts[0].cycleCount, 2);
    EXPECT_EQ(ps->shape().shapeType, ParticleSystemShapeType::Circle);
    EXPECT_EQ(ps->randomSeed(), 7u);
    ASSERT_TRUE(ps->renderer());
    EXPECT_EQ(ps->renderer()->sortingOrder(), 12);

    // Built on its own, outside the scene. It shows that the JSON written by one system restores
    // equal settings in another, and later serves as the record of the settings before the bad
    // ones are tried.
    ParticleSystem copy;
    copy.SetMainJson(ps->mainJson());
    copy.SetEmissionJson(ps->emissionJson());
    copy.SetShapeJson(ps->shapeJson());
    EXPECT_EQ(copy.mainJson(), ps->mainJson());
    EXPECT_EQ(copy.emission().bursts, ps->emission().bursts);
    EXPECT_EQ(copy.shapeJson(), ps->shapeJson());

    CapturedLog log(LogLevel::Warning);
    // Five main settings, one burst and one shape, each logging a single warning, make the 7 lines
    // counted below. A curve is rejected for startDelay although startSize accepts one.
    for (const char* bad : {R"({"duration": 0})", R"({"startLifetime": "long"})", R"({"durration": 1})",
                            R"({"startDelay": {"curve": [[0, 1]]}})", R"({"simulationSpace": "screen"})"})
        ps->SetMainJson(nlohmann::json::parse(bad));
    ps->SetEmissionJson(nlohmann::json::parse(R"({"bursts": [{"time": 0, "interval": 0}]})"));
    ps->SetShapeJson(nlohmann::json::parse(R"({"type": "star"})"));
    EXPECT_EQ(log.lines.size(), 7u);
    EXPECT_TRUE(log.Contains("main.startLifetime: expected a number"));
    EXPECT_TRUE(log.Contains("main: unknown setting \"durration\""));
    EXPECT_TRUE(log.Contains("emission.bursts[0]"));
    EXPECT_EQ(ps->mainJson(), copy.mainJson()) << "a module that does not fit is left as it was";
    EXPECT_EQ(ps->shape().shapeType, ParticleSystemShapeType::Circle);
}

}  // namespace
}  // namespace engine
