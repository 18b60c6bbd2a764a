#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/object/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using quell::testing::CapturedLog;
using testing::MakeClip;
using testing::StepFrame;

class AudioSourcePlayback : public testing::SilentAudioTest {
protected:
    std::shared_ptr<const AudioClip> beep = MakeClip("beep", 100);  // 0.1 s
    AudioSource source;
};

TEST_F(AudioSourcePlayback, ASinglePassEndsAfterTheClipsLength) {
    StepFrame(0.25f);
    source.SetClip(beep);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    ASSERT_EQ(backend.played().size(), 1u);
    EXPECT_EQ(backend.played()[0].clip, "beep");
    EXPECT_FALSE(backend.played()[0].loop);
    EXPECT_DOUBLE_EQ(backend.played()[0].time, 0.25);

    StepFrame(0.06f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.06f, 1e-4);
    StepFrame(0.05f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_TRUE(backend.Voices().empty());
}

TEST_F(AudioSourcePlayback, ALoopKeepsPlayingUntilTurnedOffThenFinishesItsPass) {
    source.SetClip(beep);
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(backend.played()[0].loop);
    StepFrame(0.25f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.05f, 1e-4);

    source.SetLoop(false);
    StepFrame(0.04f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.09f, 1e-4);
    StepFrame(0.02f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourcePlayback, PauseHoldsThePlaceAndUnPauseGoesOnFromThere) {
    source.SetClip(beep);
    source.Pause();  // nothing to pause yet
    source.UnPause();
    EXPECT_FALSE(source.isPlaying());

    source.Play();
    StepFrame(0.03f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    StepFrame(0.3f);  // longer than the clip: a paused clip does not run out
    EXPECT_TRUE(source.isPaused());
    EXPECT_NEAR(source.time(), 0.03f, 1e-4);

    source.UnPause();
    source.UnPause();  // harmless when not paused
    EXPECT_TRUE(source.isPlaying());
    StepFrame(0.05f);
    EXPECT_NEAR(source.time(), 0.08f, 1e-4);
    StepFrame(0.03f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());
}

TEST_F(AudioSourcePlayback, PlayStartsOverAndStopEndsEvenAPausedClip) {
    source.SetClip(beep);
    source.Play();
    StepFrame(0.05f);
    source.Play();
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_EQ(backend.played().size(), 2u);
    EXPECT_EQ(backend.Voices().size(), 1u);

    source.Pause();
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());
    source.UnPause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(backend.Voices().empty());
}

TEST_F(AudioSourcePlayback, VolumeIsClampedAndVolumeMuteAndPitchReachTheBackend) {
    struct Case {
        float given, kept;
    };
    for (Case c :
         {Case{-0.5f, 0.0f}, Case{0.0f, 0.0f}, Case{0.25f, 0.25f}, Case{1.0f, 1.0f}, Case{2.0f, 1.0f}}) {
        source.SetVolume(c.given);
        EXPECT_EQ(source.volume(), c.kept) << "given " << c.given;
    }

    source.SetClip(beep);
    source.SetVolume(0.4f);
    source.SetMute(true);
    source.Play();
    EXPECT_FLOAT_EQ(backend.played()[0].volume, 0.4f);
    EXPECT_TRUE(backend.played()[0].mute);

    source.SetVolume(0.7f);
    source.SetMute(false);
    source.SetPitch(1.5f);
    auto voices = backend.Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_FLOAT_EQ(voices[0].settings.volume, 0.7f);
    EXPECT_FALSE(voices[0].settings.mute);
    EXPECT_FLOAT_EQ(voices[0].settings.pitch, 1.5f);
    EXPECT_FLOAT_EQ(source.pitch(), 1.5f);
}

TEST_F(AudioSourcePlayback, WithoutAClipNothingPlaysAndNothingIsLogged) {
    CapturedLog log;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(backend.played().empty());

    source.SetClip(beep);
    source.Play();
    source.SetClip(nullptr);  // taking the clip away stops it
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(backend.played().size(), 1u);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AudioSourcePlayback, ADifferentClipStopsThePlayingOneTheSameClipDoesNot) {
    source.SetClip(beep);
    source.Play();
    source.SetClip(beep);
    EXPECT_TRUE(source.isPlaying());
    source.SetClip(MakeClip("other", 100));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourcePlayback, TwoSourcesPlayOnTheirOwnVoices) {
    AudioSource other;
    source.SetClip(beep);
    other.SetClip(MakeClip("long", 1000));
    source.Play();
    other.Play();
    StepFrame(0.2f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(other.isPlaying());
    other.Stop();
    EXPECT_TRUE(backend.Voices().empty());
}

TEST_F(AudioSourcePlayback, PlaysOnEnableWhenAskedAndStopsWhenDisabledOrDestroyed) {
    Scene scene;
    GameObject* go = scene.CreateObject("Speaker");
    go->SetActive(false);
    auto* speaker = go->AddComponent<AudioSource>();
    speaker->SetClip(beep);
    go->SetActive(true);
    EXPECT_TRUE(speaker->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(speaker->isPlaying());

    speaker->SetPlayOnAwake(false);
    go->SetActive(true);
    EXPECT_FALSE(speaker->isPlaying());
    speaker->SetLoop(true);
    speaker->Play();
    scene.DestroyImmediate(go);
    EXPECT_TRUE(backend.Voices().empty());
}

TEST_F(AudioSourcePlayback, WithNoBackendSetSourcesStillKeepTime) {
    SetCurrentAudioBackend(nullptr);
    source.SetClip(beep);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    StepFrame(0.11f);
    EXPECT_FALSE(source.isPlaying());

    // Voices do not survive a change of backend.
    source.Play();
    SetCurrentAudioBackend(&backend);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(backend.played().empty());
}

class AudioSourceReflection : public testing::SilentAudioTest {
protected:
    void SetUp() override {
        SilentAudioTest::SetUp();
        AudioSource::Register(&Resources::LoadAudioClip);
    }
    TypeRegistry& registry = TypeRegistry::Instance();
};

TEST_F(AudioSourceReflection, ACopyMadeThroughThePropertiesMatchesTheOriginal) {
    const TypeInfo* type = registry.Find("AudioSource");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsA("Component"));
    auto original = type->Create();
    registry.SetProperty(*original, "clip", Value("Test/Audio/sine_100ms"));
    registry.SetProperty(*original, "loop", Value(true));
    registry.SetProperty(*original, "volume", Value(0.5));
    registry.SetProperty(*original, "mute", Value(true));
    registry.SetProperty(*original, "pitch", Value(1.25));
    registry.SetProperty(*original, "playOnAwake", Value(false));

    // What copying a template does: every writable property, read from one, written to the other.
    auto copy = type->Create();
    for (const PropertyInfo* p : type->Properties())
        if (p->set) p->set(*copy, p->get(*original));

    auto& a = static_cast<AudioSource&>(*original);
    auto& b = static_cast<AudioSource&>(*copy);
    ASSERT_NE(a.clip(), nullptr);
    EXPECT_EQ(b.clip(), a.clip());
    EXPECT_EQ(registry.GetProperty(b, "clip").AsString(), "Test/Audio/sine_100ms");
    EXPECT_TRUE(b.loop());
    EXPECT_FLOAT_EQ(b.volume(), 0.5f);
    EXPECT_TRUE(b.mute());
    EXPECT_FLOAT_EQ(b.pitch(), 1.25f);
    EXPECT_FALSE(b.playOnAwake());

    registry.Invoke(b, "Play", {});
    EXPECT_TRUE(registry.GetProperty(b, "isPlaying").AsBool());
    registry.Invoke(b, "Pause", {});
    EXPECT_FALSE(b.isPlaying());
    registry.Invoke(b, "UnPause", {});
    registry.Invoke(b, "Stop", {});
    EXPECT_FALSE(b.isPlaying());
}

TEST_F(AudioSourceReflection, AClipPathThatFindsNothingLeavesNoClipAndOneWarning) {
    AudioSource source;
    source.SetClip(MakeClip("beep", 100));
    CapturedLog log;
    registry.SetProperty(source, "clip", Value("Test/Audio/missing"));
    EXPECT_EQ(source.clip(), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
    registry.SetProperty(source, "clip", Value(""));
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace engine
