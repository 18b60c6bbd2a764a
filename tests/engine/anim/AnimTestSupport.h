#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/app/Time.h"
#include "engine/object/Log.h"
#include "engine/scene/Scene.h"
#include "tests/support/CapturedLog.h"

namespace engine::anim_testing {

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
