#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/object/Log.h"
#include "tests/support/CapturedLog.h"

namespace engine::testing {

// Steps the frame clock as the frame loop would.
inline void StepFrame(float seconds) {
    static double realNow = 0.0;
    realNow += seconds;
    Time::Advance(realNow, seconds);
}

// A clip that exists only in memory: 1000 frames a second, so `frames` / 1000 seconds long.
inline std::shared_ptr<const AudioClip> MakeClip(std::string name, std::int64_t frames) {
    return std::make_shared<const AudioClip>(std::move(name), AudioClipInfo{1000, 1, frames});
}

// A fresh frame clock and a silent backend made current for each test.
class SilentAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        SetCurrentAudioBackend(&backend);
    }
    void TearDown() override { SetCurrentAudioBackend(nullptr); }

    SilentAudioBackend backend;
};

}  // namespace engine::testing
