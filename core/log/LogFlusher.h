#pragma once

#include "engine/scene/Component.h"

namespace quell {

// Writes QLog's buffered file lines when the application pauses or quits, so that they are not
// lost when the process ends before the next timed write.
class LogFlusher : public engine::Component {
public:
    // Puts one flusher on its own object kept across scene loads (nothing without a scene).
    static void Ensure();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace quell
