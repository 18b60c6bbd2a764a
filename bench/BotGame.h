// The game started headless with the bot playing, as the benchmarks that measure play need it.

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/random/SharedRandom.h"
#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/object/Log.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/scene/Screen.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/startup/GameScene.h"

namespace bench {

struct ScreenSize {
    int width = 0, height = 0;  // 0: the engine's own
};

// Fixed clock, seed and step, so each run measures the same game; `bot` is null when it did not
// start. Only one may live per process: the game's managers are process-wide.
struct BotGame {
    std::unique_ptr<engine::EngineRuntime> runtime;
    std::shared_ptr<const quell::AutoplayBot> bot;

    explicit BotGame(std::string_view dataFolderName, ScreenSize screen = {}) {
        // The game's console lines would measure the terminal, not the game.
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        auto dataDir = std::filesystem::temp_directory_path() / dataFolderName;
        std::filesystem::remove_all(dataDir);
        engine::LaunchOptions options;
        options.headless = true;
        options.fixedDt = 1.0 / 60.0;
        options.dataDir = dataDir.string();
        engine::IWallClock::SetCurrent(std::make_shared<engine::FixedWallClock>(1772445600000));
        quell::SharedRandom::Seed(3);
        runtime = std::make_unique<engine::EngineRuntime>(options);
        if (!runtime->Start()) return;
        if (screen.width > 0) engine::Screen::Set(screen.width, screen.height);
        quell::BuildGameScene(runtime->app());
        bot = quell::StartAutoplay(runtime->app(), runtime->scriptedInput()->pointers(), 1 << 30, 0, {});
    }
};

}  // namespace bench
