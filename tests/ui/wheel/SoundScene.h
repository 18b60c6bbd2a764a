#pragma once

#include <string>

#include "core/audio/AudioManager.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/scene/Component.h"
#include "tests/core/assets/AssetTestRoot.h"
#include "tests/ui/input/InputScene.h"

namespace quell::testing {

// The UI scene with the audio manager running on a silent backend, which records every clip
// played. The named effects exist as short clips in a resources folder of the test's own.
class SoundScene : public InputScene {
protected:
    class Host : public engine::Component {};

    explicit SoundScene(std::initializer_list<const char*> effects) : root(data / "resources") {
        engine::EngineRuntime::RegisterEngineTypes();  // the players are copies of a template player
        engine::SetCurrentAudioBackend(&backend);
        for (const char* name : effects)
            root.Copy("Test/Audio/sine_100ms.wav", std::string("Audio/sound_") + name + ".wav");
        auto* host = scene().CreateObject("GameMain")->AddComponent<Host>();
        audio.SetRoot(engine::Ref<engine::Component>(host), LogicWeight::SYSTEM);
        audio.OnInit();
    }
    ~SoundScene() override {
        audio.OnDestroy();
        engine::SetCurrentAudioBackend(nullptr);
    }

    // Frames as the game runs them: the frame loop, then the manager driver's pass.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            audio.OnUpdate(kDt);
        }
    }
    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& record : backend.played())
            if (record.clip == clip) ++n;
        return n;
    }

    engine::SilentAudioBackend backend;
    AssetTestRoot root;
    AudioManager& audio = AudioManager::Instance();
};

}  // namespace quell::testing
