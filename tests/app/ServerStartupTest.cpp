/*
 * Runs the whole game headless inside the test process, with or without a loopback server, and
 * checks the login, the sequence numbers and the log. Run sets up the process-wide state, drives
 * the engine for a fixed number of frames and copies what the tests need into a ServerRun, which
 * outlives the engine. The data folder belongs to the fixture, so two Run calls in one test act as
 * two launches of the same installation. The tests then compare the ServerRun with the batches the
 * server received.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/events/EventManager.h"
#include "core/log/LogAgent.h"
#include "core/procedure/ProcedureManager.h"
#include "core/singleton/MonoSingletonCreator.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/runtime/EngineRuntime.h"
#include "game/startup/GameScene.h"
#include "services/network/LoginManager.h"
#include "services/network/NetworkManager.h"
#include "tests/server/LoopbackGameServer.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

namespace quell {
namespace {

namespace fs = std::filesystem;

// The defaults mark a run that did not get far enough: exitCode stays -1 if the runtime fails to
// start, and the step and ids are filled only when the last frame is rendered.
struct ServerRun {
    int exitCode = -1;
    int procedureStep = 0;
    std::string userId;
    std::string deviceId;
    std::vector<std::string> lines;
};

// The game started headless as `quellbrook --headless --frames N --server URL`, in this process,
// with frames paced a little so that the loopback server's answers arrive as they would.
class ServerStartup : public ::testing::Test {
protected:
    // The server address, the listeners and the log agent are static state that outlives the
    // fixture, so a later test in this process would inherit them.
    ~ServerStartup() override {
        NetworkManager::URL.clear();
        EventManager::ClearListener();
        LogAgent::Release();
    }

    // With the default 240 frames of 1/60 s the game sees 4 s pass, while the pacing hook makes
    // the run last at least 480 ms of real time for the sockets to work in.
    ServerRun Run(const std::string& server, int frames = 240) {
        ServerRun result;
        testing::CapturedLog log;
        // A test may call Run twice, so what the previous run left in static state is reset before
        // a new runtime is constructed.
        MonoSingletonCreator::ResetApplicationQuit();
        LogAgent::Release();
        EventManager::ClearListener();
        NetworkManager::URL = server;
        engine::LaunchOptions options;
        options.headless = true;
        options.frames = frames;
        options.fixedDt = 1.0 / 60.0;
        options.dataDir = dataDir.string();
        options.server = server;
        {
            // The inner scope destroys the runtime before the log lines are copied, so lines
            // written during shutdown are counted too. The log capture is declared outside it and
            // is still active then.
            engine::EngineRuntime runtime(options);
            if (engine::Status started = runtime.Start(); !started) {
                // ADD_FAILURE with a return, because the ASSERT macros of Google Test work only in
                // functions that return void.
                ADD_FAILURE() << started.error().message;
                return result;
            }
            BuildGameScene(runtime.app());
            runtime.app().AddHook(engine::FramePhase::Render, "pace", [&result, frames] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                // The values are sampled during the final frame, while the managers are still
                // running, and not after Run has returned. A run that ends before this frame
                // leaves the defaults in place.
                if (engine::Time::frameCount() != frames) return;
                result.procedureStep = ProcedureManager::Instance().procedureStep;
                result.userId = LoginManager::Instance().UserId();
                result.deviceId = NetworkManager::Instance().DeviceId();
            });
            result.exitCode = runtime.Run();
        }
        for (const auto& line : log.lines) result.lines.push_back(line.second);
        return result;
    }

    // Analytics lines ("打点:") carry their events' parameters as sent; the device id of
    // "userdatacopy" is one of them.
    static int CountContaining(const ServerRun& run, const std::string& text, bool withAnalytics = true) {
        int n = 0;
        // Counts lines, not occurrences: a line holding the text twice adds one. The rfind from
        // position 0 is a starts-with test, so the analytics prefix matters only at the beginning
        // of a line.
        for (const std::string& line : run.lines)
            if (withAnalytics || line.rfind("打点:", 0) != 0) n += line.find(text) != std::string::npos;
        return n;
    }

    // Must stay declared before dataDir, whose initialiser reads its path.
    testing::TempFolder temp;
    fs::path dataDir = temp.path();
};

TEST_F(ServerStartup, StartUpLogsInAndUploadsWithTheServersSequencePlusOne) {
    testing::LoopbackGameServer server;
    ServerRun first = Run(server.BaseUrl());
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.procedureStep, ProcedureManager::STEP_ENTERGAME);
    const auto received = server.received();
    // ASSERT, since the lines below index into both batches.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].batch[0][1], 21100);
    EXPECT_EQ(received[1].batch[0][1], 42100);
    // Element 0 of an entry is the sequence number: a new player's first upload carries 1.
    EXPECT_EQ(received[1].batch[0][0], 1);
    ASSERT_FALSE(first.deviceId.empty());
    EXPECT_EQ(received[0].batch[0][3]["device"], first.deviceId);
    EXPECT_EQ(first.userId, server.TouristPlayer(first.deviceId).id);
    EXPECT_EQ(CountContaining(first, "Job completed: NetLoginJob [Success]"), 1);

    // The next run keeps the device id and counts on from the server's sequence.
    server.TouristPlayer(first.deviceId).sequence = 7;
    ServerRun second = Run(server.BaseUrl());
    EXPECT_EQ(second.deviceId, first.deviceId);
    const auto again = server.received();
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again[3].batch[0][0], 8);
    for (const ServerRun* run : {&first, &second}) {
        // Passing false leaves the analytics lines out, because those carry the full device id by
        // design of the event.
        EXPECT_EQ(CountContaining(*run, first.deviceId, false), 0) << "the device id is logged only in part";
        EXPECT_EQ(CountContaining(*run, "tk1x"), 0) << "no login token in the log";
    }
}

TEST_F(ServerStartup, AServerThatDoesNotAnswerInTimeDoesNotHoldTheGame) {
    testing::LoopbackGameServer server;
    // One fault is queued and exactly one failed login job is expected. The game must still reach
    // STEP_ENTERGAME within 150 frames, which is 2.5 s of game time.
    server.PushFault({.dropConnection = true});
    ServerRun dropped = Run(server.BaseUrl(), 150);
    EXPECT_EQ(dropped.procedureStep, ProcedureManager::STEP_ENTERGAME);
    EXPECT_EQ(CountContaining(dropped, "Job FAILED: NetLoginJob [Failed]"), 1);
}

TEST_F(ServerStartup, WithoutAServerTheGameSaysOnceItIsOfflineAndGoesOn) {
    ServerRun offline = Run("", 60);
    EXPECT_EQ(offline.exitCode, 0);
    EXPECT_EQ(offline.procedureStep, ProcedureManager::STEP_ENTERGAME);
    EXPECT_EQ(CountContaining(offline, "the game plays offline"), 1);
    // No line may mention the job at all: without an address the login is not attempted, rather
    // than attempted and failed.
    EXPECT_EQ(CountContaining(offline, "NetLoginJob"), 0);
}

}  // namespace
}  // namespace quell
