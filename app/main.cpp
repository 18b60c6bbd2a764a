/*
 * Turns the command line into launch options, starts the engine, builds either the demo scene or
 * the game, and runs the frame loop until it ends. The fixed clock, the random seed and the server
 * URL are process-wide, so they are set before the runtime is created. With autoplay on, a bot
 * plays through the runtime's scripted pointer input, and its tally callback sets the exit code
 * that is returned after the loop. A refused option or a failed start gives 2, a bot run short of
 * its rounds gives 1.
 */
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/random/SharedRandom.h"
#include "engine/app/Clocks.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/DemoScene.h"
#include "engine/runtime/EngineRuntime.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/startup/GameScene.h"
#include "game/startup/GameTest.h"
#include "services/ads/AdsManager.h"
#include "services/network/NetworkManager.h"

namespace {

// The bot's runs must not depend on the day they are played: the calendar stands still at
// 2026-03-02 10:00 UTC.
constexpr std::int64_t kAutoplayWallClockMillis = 1772445600000;
// A round the bot cannot finish in this many frames per round is a stall, not a slow game.
constexpr std::int64_t kAutoplayFramesPerRound = 200000;

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The game's own option; the engine's parser knows the rest.
    const auto devOverlayArg = std::find(args.begin(), args.end(), "--dev-overlay");
    const bool devOverlay = devOverlayArg != args.end();
    // The presence test is stored first because erase invalidates the iterator. Only the first
    // occurrence is removed, so a repeated flag still reaches the engine's parser.
    if (devOverlay) args.erase(devOverlayArg);
    engine::Result<engine::LaunchOptions> parsed = engine::ParseCommandLine(args);
    if (!parsed) {
        std::fprintf(stderr, "quellbrook: %s\n", parsed.error().message.c_str());
        return 2;
    }
    engine::LaunchOptions options = std::move(parsed).value();
    if (options.help) {
        std::fputs(engine::UsageText().c_str(), stdout);
        std::fputs("  --dev-overlay       show the developers' test overlay (group buttons, keys)\n", stdout);
        return 0;
    }
    if (options.autoplay > 0) {
        if (options.fixedDt <= 0.0) options.fixedDt = 1.0 / 60.0;
        engine::IWallClock::SetCurrent(std::make_shared<engine::FixedWallClock>(kAutoplayWallClockMillis));
    }
    if (options.seed) quell::SharedRandom::Seed(*options.seed);
    if (!options.server.empty()) {
        // CheckUrl returns the reason for a refusal; an empty optional means the address is
        // accepted.
        if (std::optional<std::string> refused = engine::HttpClient::CheckUrl(options.server)) {
            std::fprintf(stderr, "quellbrook: --server %s: %s\n", options.server.c_str(), refused->c_str());
            return 2;
        }
        quell::NetworkManager::URL = options.server;
    }

    engine::EngineRuntime runtime(options);
    if (engine::Status started = runtime.Start(); !started) {
        std::fprintf(stderr, "quellbrook: %s\n", started.error().message.c_str());
        return 2;
    }
    if (options.demo) {
        if (!engine::BuildDemoScene(runtime.app())) {
            std::fprintf(stderr, "quellbrook: the demo scene could not be loaded\n");
            return 2;
        }
    } else {
        quell::AdsManager::Instance().UseDesktopNetwork(options.ads);
        quell::BuildGameScene(runtime.app());
        if (devOverlay) quell::CreateDevOverlay(runtime.app());
    }

    int exitCode = 0;
    // The demo takes precedence over the bot, although the fixed clock and step set above still
    // apply to it.
    if (options.autoplay > 0 && !options.demo) {
        engine::ScriptedInputSource* input = runtime.scriptedInput();
        if (!input) {
            std::fprintf(stderr, "quellbrook: the bot has no pointer input to drive\n");
            return 2;
        }
        int rounds = static_cast<int>(options.autoplay);
        const quell::GameType mode =
            quell::AutoplayBot::ModeOf(options.mode).value_or(quell::GameType::MainGame);
        // The frame limit grows with the rounds: 3 rounds give 600,000 frames. The callback holds
        // exitCode by reference, which works because the variable outlives the Run call below.
        quell::StartAutoplay(
            runtime.app(), input->pointers(), rounds, kAutoplayFramesPerRound * rounds,
            [&exitCode, rounds](const quell::AutoplayTally& tally) {
                std::printf("%s\n", tally.Line().c_str());
                std::fflush(stdout);
                if (tally.rounds < rounds) exitCode = 1;
            },
            mode);
    }
    int runResult = runtime.Run();
    // A failure reported by the loop itself wins over the bot's result.
    return runResult != 0 ? runResult : exitCode;
}
