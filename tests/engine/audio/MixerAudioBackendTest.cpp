#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/CreateAudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/resources/Resources.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using quell::testing::CapturedLog;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The mixer plays in real time on the dummy device, so an end can only be waited for.
bool StopsWithin(const AudioSource& source, int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 5) {
        if (!source.isPlaying()) return true;
        SDL_Delay(5);
    }
    return !source.isPlaying();
}

std::size_t Problems(const CapturedLog& log) {
    return log.lines.size() - static_cast<std::size_t>(log.CountAt(LogLevel::Info));
}

class MixerPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        backend_ = CreateAudioBackend(false);
        mixer = dynamic_cast<MixerAudioBackend*>(backend_.get());
        if (!mixer) GTEST_SKIP() << "no sound device, even the dummy one";
        SetCurrentAudioBackend(mixer);
        clip = Resources::LoadAudioClip("Test/Audio/sine_100ms");
        ASSERT_NE(clip, nullptr);
    }
    void TearDown() override { SetCurrentAudioBackend(nullptr); }

    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    std::unique_ptr<IAudioBackend> backend_;
    MixerAudioBackend* mixer = nullptr;
    std::shared_ptr<const AudioClip> clip;
};

TEST_F(MixerPlayback, PlaysTheTestClipToItsEnd) {
    CapturedLog log;
    AudioSource source;
    source.SetClip(clip);
    source.SetVolume(0.5f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.Pause();
    SDL_Delay(200);  // longer than the clip: a paused channel holds its place
    EXPECT_TRUE(source.isPaused());
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(StopsWithin(source, 3000));
    EXPECT_EQ(Problems(log), 0u) << log.Text();
}

TEST_F(MixerPlayback, ALoopOutlastsItsClipAndEndsItsPassOnceTurnedOff) {
    CapturedLog log;
    AudioSource music;
    music.SetClip(clip);
    music.SetLoop(true);
    music.Play();
    SDL_Delay(300);
    EXPECT_TRUE(music.isPlaying());
    music.SetLoop(false);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(StopsWithin(music, 3000));
    EXPECT_EQ(Problems(log), 0u);
}

TEST_F(MixerPlayback, AddsChannelsWhenAllAreBusy) {
    CapturedLog log;
    const int before = mixer->channelCount();
    std::vector<std::unique_ptr<AudioSource>> sources;
    for (int i = 0; i < before + 4; ++i) {
        sources.push_back(std::make_unique<AudioSource>());
        sources.back()->SetClip(clip);
        sources.back()->SetLoop(true);
        sources.back()->Play();
    }
    for (const auto& s : sources) EXPECT_TRUE(s->isPlaying());
    EXPECT_GE(mixer->channelCount(), before + 4);
    sources.clear();  // destroying a source stops its voice and frees the channel
    EXPECT_EQ(Problems(log), 0u);
}

TEST_F(MixerPlayback, OnlyOneDeviceIsOpenAtATime) {
    Result<std::unique_ptr<MixerAudioBackend>> second = MixerAudioBackend::Open();
    ASSERT_FALSE(second);
    EXPECT_FALSE(second.error().message.empty());
}

TEST(CreateAudioBackend, HeadlessRunsAreSilentWithoutAWord) {
    CapturedLog log;
    auto backend = CreateAudioBackend(true);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->name(), "silent");
    EXPECT_TRUE(log.lines.empty());
}

TEST(CreateAudioBackend, FallsBackToSilentWithOneLineWhenNoDeviceOpens) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    CapturedLog log;
    auto backend = CreateAudioBackend(false);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->name(), "silent");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(CreateAudioBackend, ADestroyedBackendIsNoLongerCurrent) {
    auto backend = CreateAudioBackend(true);
    SetCurrentAudioBackend(backend.get());
    EXPECT_EQ(CurrentAudioBackend(), backend.get());
    backend.reset();
    EXPECT_EQ(CurrentAudioBackend(), nullptr);
}

}  // namespace
}  // namespace engine
