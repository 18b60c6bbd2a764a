#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/app/Time.h"
#include "engine/object/Log.h"
#include "engine/scene/Scene.h"

namespace engine::anim_testing {

// Collects warning and error lines for the life of the object.
class LogCapture {
public:
    LogCapture() {
        previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) lines.emplace_back(line);
        });
    }
    ~LogCapture() { Log::SetSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    LogSink previous_;
};

// A scene whose frames tests step by hand: starts, updates and late updates with a fixed delta.
class SceneFixture {
public:
    SceneFixture() {
        RegisterAnimTypes();
        Time::Reset();
    }
    ~SceneFixture() { Time::Reset(); }

    void Step(float dt) {
        Time::Advance(Time::realtimeSinceStartup() + dt, dt);
        scene.RunStarts();
        scene.RunUpdates(nullptr);
        scene.RunLateUpdates(nullptr);
    }
    void Steps(int count, float dt) {
        for (int i = 0; i < count; ++i) Step(dt);
    }

    Scene scene;
};

}  // namespace engine::anim_testing
