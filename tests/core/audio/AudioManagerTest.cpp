/*
 * Runs the shared AudioManager against a silent backend that records what was played and the state
 * of each voice, so playback is checked without a sound device. PlaySound and PlayMusic load a
 * clip by path, take a player from an object pool and list it in workingSources until an OnUpdate
 * finds the clip's time over and returns it. The music and sound switches change by direct calls
 * or through a settings object whose change notices the manager follows. The manager is one
 * process-wide instance, so the fixture binds the backend before OnInit and detaches everything
 * afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/audio/IVibrator.h"
#include "core/events/Subject.h"
#include "core/log/QLog.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/Scene.h"
#include "tests/core/assets/AssetTestRoot.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

// An empty component that gives the manager a game object to put its AudioRoot under.
class Host : public engine::Component {};

// Set announces a change, while writing a field directly does not. Tests use the direct way before
// OnInit, or for the vibration switch.
class FakeSettings : public IAudioSettings {
public:
    bool enableMusic() const override { return music; }
    bool enableSound() const override { return sound; }
    bool enableVibration() const override { return vibration; }
    Subscription SubscribeChanged(std::function<void()> onChanged) override {
        // Adapts a callback without arguments to a Subject that carries an int. The lambda holds
        // its own copy, because the parameter ends with this call.
        return changed.Subscribe([onChanged](const int&) { onChanged(); });
    }
    void Set(bool musicOn, bool soundOn) {
        music = musicOn;
        sound = soundOn;
        // Sent after both fields are set, so a listener that reads them back sees the new values.
        // The 0 itself is ignored.
        changed.OnNext(0);
    }
    bool music = true, sound = true, vibration = true;
    Subject<int> changed;
};

class CountingVibrator : public IVibrator {
public:
    void Vibrate() override { ++count; }
    int count = 0;
};

class AudioManagerTest : public testing::AppFixture {
protected:
    AudioManagerTest() : root(dataDir / "resources") {
        engine::SetCurrentAudioBackend(&backend);
        QLog::Init("-1", "Error", "-1");
        // One short sample under three names: the clips stay distinguishable in the backend's
        // records while their length is the same.
        root.Copy("Test/Audio/sine_100ms.wav", "Audio/sound_click.wav");
        root.Copy("Test/Audio/sine_100ms.wav", "Audio/sound_dice_drop.wav");
        root.Copy("Test/Audio/sine_100ms.wav", "Audio/music_background_1.wav");
        host = scene().CreateObject("GameMain")->AddComponent<Host>();
        Frames(1);
    }
    // The manager outlives the test but the backend member does not, so its pointers are cleared
    // and the next test starts without them.
    ~AudioManagerTest() override {
        audio.OnDestroy();
        audio.SetSettings(nullptr);
        audio.SetVibrator(nullptr);
        engine::SetCurrentAudioBackend(nullptr);
    }

    // Kept out of the constructor so that a test can attach settings first or leave the host out.
    // The root has to be set before OnInit, which builds AudioRoot under it.
    void Init() {
        audio.SetRoot(engine::Ref<engine::Component>(host), LogicWeight::SYSTEM);
        audio.OnInit();
    }
    // Frames as the game runs them: the frame loop, then the manager driver's per-frame pass.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // Ended players return to the pool in this call, so tests that wait for a clip to
            // finish use Run and not Frames.
            audio.OnUpdate(static_cast<float>(kFrame));
        }
    }
    std::size_t Working() const { return audio.workingSources().size(); }
    // Finds the voice by clip name, so two players with the same clip cannot be told apart.
    // Stopped also stands for having no voice at all.
    engine::VoiceState StateOf(const GameAudioSource* player) {
        for (const auto& voice : backend.Voices())
            if (voice.clip == player->source->clip()->name()) return voice.state;
        return engine::VoiceState::Stopped;
    }
    // At 1000 samples a second the length is the seconds times 1000, so 1.5 s gives 1500. Such
    // clips need no asset and can have any length.
    static std::shared_ptr<const engine::AudioClip> Clip(const std::string& name, float seconds) {
        return std::make_shared<const engine::AudioClip>(
            name, engine::AudioClipInfo{1000, 1, static_cast<std::int64_t>(seconds * 1000)});
    }

    engine::SilentAudioBackend backend;
    testing::AssetTestRoot root;
    Host* host = nullptr;
    AudioManager& audio = AudioManager::Instance();
};

TEST_F(AudioManagerTest, ThePlayersAreCopiesOfATemplateUnderAudioRoot) {
    Init();
    engine::GameObject* audioRoot = host->gameObject().FindChild("AudioRoot");
    ASSERT_NE(audioRoot, nullptr);
    ASSERT_NE(audio.templateSource(), nullptr);
    EXPECT_EQ(&audio.templateSource()->gameObject(), audioRoot->FindChild("AudioSource"));

    // Players are made on demand, so the first sound creates the first copy of the template.
    audio.PlaySound(AudioConst::CLICK);
    ASSERT_EQ(Working(), 1u);
    engine::GameObject& copy = audio.workingSources()[0]->source->gameObject();
    EXPECT_EQ(copy.parent(), audioRoot);
    EXPECT_EQ(copy.name(), "AudioSource(Clone)");
}

TEST_F(AudioManagerTest, EachEffectGetsItsOwnPlayerWhichReturnsWhenTheClipEnds) {
    Init();
    audio.PlaySound(AudioConst::CLICK);
    audio.PlaySound(AudioConst::DICE_DROP);
    ASSERT_EQ(Working(), 2u);
    EXPECT_NE(audio.workingSources()[0], audio.workingSources()[1]);
    ASSERT_EQ(backend.played().size(), 2u);
    EXPECT_EQ(backend.played()[1].clip, "sound_dice_drop");
    EXPECT_FALSE(backend.played()[1].loop);
    EXPECT_TRUE(audio.workingSources()[0]->isSound);

    // Three frames are enough for both short clips to end and their players to go back.
    Run(3);
    EXPECT_EQ(Working(), 0u);
    EXPECT_EQ(audio.pool()->countInactive(), 2);
    audio.PlaySound(AudioConst::CLICK);
    // countAll covers idle and busy players alike, so it would rise to 3 if a new one were made.
    EXPECT_EQ(audio.pool()->countAll(), 2) << "an idle player is reused";
}

TEST_F(AudioManagerTest, AMissingClipIsReportedOnceAndTakesNoPlayer) {
    Init();
    audio.PlaySound("missing");
    // The repeat must not log again. The music call below looks for another path,
    // Audio/music_missing, and so gets an error of its own.
    audio.PlaySound("missing");
    audio.PlayMusic("missing", true);
    EXPECT_EQ(audio.pool()->countAll(), 0);
    EXPECT_TRUE(backend.played().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "LoadAudio Error:load asset return null. path:Audio/sound_missing"),
              1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "LoadAudio Error:load asset return null. path:Audio/music_missing"),
              1);
}

TEST_F(AudioManagerTest, LoopedMusicRunsOnAndAOneShotStopsOnTheFirstTickPastItsEnd) {
    Init();
    audio.PlayMusic(AudioConst::BACKGROUND, true);
    GameAudioSource* longClip = audio.Play(Clip("long", 1.5f), false);
    ASSERT_NE(longClip, nullptr);
    EXPECT_TRUE(backend.played()[0].loop);
    EXPECT_FALSE(audio.workingSources()[0]->isSound);
    // After 14 frames, about 1.4 s, the 1.5 s clip is still working; two more frames take it past
    // its end.
    Run(14);
    EXPECT_EQ(Working(), 2u);
    Run(2);
    ASSERT_EQ(Working(), 1u);
    EXPECT_EQ(audio.workingSources()[0]->source->clip()->name(), "music_background_1");
    // Far longer than the music clip, so only looping keeps its player in use.
    Run(50);
    EXPECT_EQ(Working(), 1u);
}

TEST_F(AudioManagerTest, SoundOffStopsTheEffectsLeavesTheMusicAndLoadsNothing) {
    Init();
    audio.PlayMusic(AudioConst::BACKGROUND, true);
    // Play does not mark the player as an effect, and EnableSound(false) chooses what to stop by
    // this flag, so it is set by hand.
    audio.Play(Clip("effect", 5.0f), false)->isSound = true;
    audio.EnableSound(false);
    ASSERT_EQ(Working(), 1u);
    EXPECT_FALSE(audio.workingSources()[0]->isSound);

    // This clip does not exist, so a load would log an error. The count of 0 shows that PlaySound
    // gives up before loading.
    audio.PlaySound("never_loaded");
    EXPECT_EQ(Working(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "LoadAudio Error:load asset return null. path:Audio/sound_never_loaded"),
              0);
    audio.EnableSound(true);
    EXPECT_EQ(Working(), 1u) << "switching on restarts nothing";
}

TEST_F(AudioManagerTest, MusicOffPausesEveryPlayerAndAPausedOneShotStillReturns) {
    Init();
    audio.PlayMusic(AudioConst::BACKGROUND, true);
    GameAudioSource* effect = audio.Play(Clip("effect", 0.5f), false);
    effect->isSound = true;
    // The music switch pauses effects too, not just the music.
    audio.EnableMusic(false);
    for (const auto& voice : backend.Voices())
        EXPECT_EQ(voice.state, engine::VoiceState::Paused) << voice.clip;
    // Return goes by elapsed time and not by the voice's position: 0.5 s have passed within seven
    // frames even though the voice stood still.
    Run(7);
    EXPECT_EQ(Working(), 1u) << "the paused effect went back once its end had passed";
    EXPECT_EQ(backend.Voices().size(), 1u) << "and its voice was stopped";
    audio.EnableMusic(true);
    EXPECT_EQ(StateOf(audio.workingSources()[0]), engine::VoiceState::Playing);
}

TEST_F(AudioManagerTest, MusicStartedWhileOffWaitsPausedAndResumesWhereItWas) {
    FakeSettings settings;
    // Set before OnInit, so the manager starts with music off.
    settings.music = false;
    audio.SetSettings(&settings);
    Init();
    EXPECT_FALSE(audio.EnableMusic());
    // Unlike an effect with sound off, music still takes a player and a voice, held paused until
    // the switch comes on.
    audio.PlayMusic(AudioConst::BACKGROUND, true);
    ASSERT_EQ(Working(), 1u);
    GameAudioSource* music = audio.workingSources()[0];
    EXPECT_EQ(StateOf(music), engine::VoiceState::Paused);
    Run(3);
    settings.Set(true, true);
    EXPECT_TRUE(audio.EnableMusic());
    EXPECT_EQ(StateOf(music), engine::VoiceState::Playing);
    EXPECT_NEAR(music->source->time(), 0.0f, 1e-4) << "it goes on from where it was paused";
}

TEST_F(AudioManagerTest, TheSettingsSwitchesAreFollowed) {
    FakeSettings settings;
    audio.SetSettings(&settings);
    Init();
    audio.PlaySound(AudioConst::CLICK);
    // The notice alone stops the running effect; the test makes no call on the manager.
    settings.Set(true, false);
    EXPECT_FALSE(audio.EnableSound());
    EXPECT_EQ(Working(), 0u);
    audio.PlaySound(AudioConst::CLICK);
    EXPECT_EQ(Working(), 0u);
}

TEST_F(AudioManagerTest, IdlePlayersShedByThePoolTakeTheirObjectsWithThem) {
    Init();
    audio.PlaySound(AudioConst::CLICK);
    audio.PlaySound(AudioConst::CLICK);
    Run(3);
    ASSERT_EQ(audio.pool()->countInactive(), 2);
    engine::GameObject* audioRoot = host->gameObject().FindChild("AudioRoot");
    // The template and the two idle players.
    EXPECT_EQ(audioRoot->childCount(), 3);
    ObjectPoolManager::Instance().ReleaseAllPool();
    Frames(1);
    EXPECT_EQ(audioRoot->childCount(), 1) << "only the template is left";
}

TEST_F(AudioManagerTest, VibratesOnlyWithTheSwitchOnAndADevice) {
    FakeSettings settings;
    audio.SetSettings(&settings);
    Init();
    // No device is attached yet, so the call does nothing.
    audio.Vibrate();
    CountingVibrator vibrator;
    audio.SetVibrator(&vibrator);
    audio.Vibrate();
    // Changed without a notice, so the manager has to read the switch at the time of the call.
    settings.vibration = false;
    audio.Vibrate();
    EXPECT_EQ(vibrator.count, 1);
}

TEST_F(AudioManagerTest, WithoutAHostNothingPlaysAndTheReasonIsLogged) {
    // Init is bypassed so that no host is set. OnInit and PlaySound both meet the missing root,
    // yet it is logged once.
    audio.OnInit();
    audio.PlaySound(AudioConst::CLICK);
    EXPECT_EQ(Working(), 0u);
    EXPECT_TRUE(backend.played().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "AudioManager: no root component to put \"AudioRoot\" under; no sound will play"),
              1);
}

}  // namespace
}  // namespace quell
