#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Result.h"
#include "engine/sdk/DesktopAdNetwork.h"

namespace engine {

// The executable's options.
struct LaunchOptions {
    bool headless = false;
    bool demo = false;
    bool help = false;
    std::int64_t frames = 0;    // 0: until the window closes
    double seconds = 0.0;       // 0: no limit
    double fixedDt = 0.0;       // 0: real time
    std::string dataDir;        // empty: the platform's per-user folder
    std::string screenshot;     // PNG of the last frame
    std::string inputScript;    // scripted pointer actions
    std::string server;         // game server; empty: offline
    std::int64_t autoplay = 0;  // rounds the bot plays
    std::optional<std::uint64_t> seed;
    DesktopAdAnswer ads = DesktopAdAnswer::Grant;  // how the desktop ad network answers
    std::string mode = "main";                     // the bot's game mode
    // Window and screenshot size in pixels; 0: the window's 540 x 960, 1080 x 1920 headless.
    int width = 0;
    int height = 0;
};

// The error is one line.
Result<LaunchOptions> ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace engine
