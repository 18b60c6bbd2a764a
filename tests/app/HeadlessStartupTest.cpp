/*
 * Plays the game's whole start-up inside the test process and checks what it left behind. Run
 * builds a headless runtime and the game scene, and a render hook copies the managers, the
 * procedure step and the visible pages into a RunResult on the last frame, while they still exist.
 * The tests then compare that snapshot, the captured log lines and the log files with what is
 * expected. Managers, listeners and the log agent are shared by the process, so Run resets such
 * state before each start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/assets/AssetManager.h"
#include "core/assets/AssetSystem.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "core/log/LogAgent.h"
#include "core/log/QLog.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/prefs/PlayerPrefs.h"
#include "core/procedure/ProcedureManager.h"
#include "core/singleton/MonoSingletonCreator.h"
#include "data/settings/GameSetting.h"
#include "data/storage/StorageManager.h"
#include "data/tables/TableDataManager.h"
#include "data/time/TimeManager.h"
#include "data/user/UserDataManager.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/runtime/EngineRuntime.h"
#include "game/controllers/ItemsManager.h"
#include "game/rules/EffectManager.h"
#include "game/startup/GameLogic.h"
#include "game/startup/GameScene.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/achievements/AchievementSystemManager.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/VideoManager.h"
#include "services/analytics/DotManager.h"
#include "services/network/LoginManager.h"
#include "services/network/NetworkManager.h"
#include "services/remote/RemoteConfigHandleManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"
#include "ui/pages/UIPageManager.h"

namespace quell {
namespace {

namespace fs = std::filesystem;

// Counts "OnInitFinished" events. It is global because the listener is a plain function with no
// object to write to.
int g_initFinished = 0;
void CountInitFinished() {
    ++g_initFinished;
}

// What a headless run of the game's start-up left behind.
struct RunResult {
    // Stays -1 when the runtime fails to start, so a failed start cannot pass for a clean exit.
    int exitCode = -1;
    // Addresses of the manager singletons, compared later with Instance(); they are not owned
    // here.
    std::vector<ManagerBase*> registered;
    std::vector<ManagerBase*> initialised;
    int procedureStep = 0;
    std::vector<std::string> shownPages;  // "id@layer", in the order first opened
    std::vector<std::string> lines;       // every engine log line, in order
};

class HeadlessStartup : public ::testing::Test {
protected:
    // Runs once per test, not once per Run, so a test that runs the game twice must zero the
    // counter itself.
    HeadlessStartup() { g_initFinished = 0; }
    ~HeadlessStartup() override {
        EventManager::ClearListener();
        LogAgent::Release();
    }

    // As `quellbrook --headless --frames 120 --data-dir DIR`, in this process at a fixed step.
    RunResult Run() {
        RunResult result;
        // Declared outside the runtime's block, so it outlives the runtime and also captures the
        // lines logged while that shuts down.
        testing::CapturedLog log;
        MonoSingletonCreator::ResetApplicationQuit();
        LogAgent::Release();
        // Drops the listeners of an earlier run; otherwise CountInitFinished could be registered
        // twice and count one event as two.
        EventManager::ClearListener();
        engine::LaunchOptions options;
        options.headless = true;
        // 120 frames at 1/60 s make 2 s of game time, ample for the SDK job, which finishes after
        // 0.1 s, about 6 frames.
        options.frames = 120;
        options.fixedDt = 1.0 / 60.0;
        options.dataDir = dataDir.string();
        {
            engine::EngineRuntime runtime(options);
            if (engine::Status started = runtime.Start(); !started) {
                // ADD_FAILURE is used because a fatal ASSERT needs a function returning void, and
                // this one returns the result.
                ADD_FAILURE() << started.error().message;
                return result;
            }
            BuildGameScene(runtime.app());
            // Must be in place before runtime.Run(), during which the event is raised.
            EventManager::AddEventListener("OnInitFinished", &CountInitFinished);
            runtime.app().AddHook(engine::FramePhase::Render, "observe", [&result] {
                // Written halfway through, so that the log file has a known error line to be
                // searched for.
                if (engine::Time::frameCount() == 60) QLog::Error("an error line of the run");
                // The snapshot is taken on frame 120 only. If the run ended sooner, the lists
                // would stay empty and the comparisons would fail.
                if (engine::Time::frameCount() != 120) return;
                const ManagerLogic& managers = GameLogic::Instance().managerLogic();
                result.registered = managers.managerList();
                result.initialised = managers.managerInitedList();
                result.procedureStep = ProcedureManager::Instance().procedureStep;
                // A page counts only when it is both shown and initialised; the lobby is then
                // recorded as "LobbyPanel@GT_Main".
                for (const auto& page : UIPageManager::Instance().pages())
                    if (page->isShow && page->inited)
                        result.shownPages.push_back(page->ID() + "@" + page->uiLayer->table->name);
            });
            result.exitCode = runtime.Run();
        }
        // Copied after the runtime is destroyed; only the text of each captured pair is kept.
        for (const auto& line : log.lines) result.lines.push_back(line.second);
        return result;
    }

    static int Count(const RunResult& run, const std::string& line) {
        return static_cast<int>(std::count(run.lines.begin(), run.lines.end(), line));
    }
    // Searching backwards from position 0 can match only at the start of a line, so whatever
    // follows the prefix is ignored.
    static int CountStarting(const RunResult& run, const std::string& prefix) {
        return static_cast<int>(std::count_if(run.lines.begin(), run.lines.end(),
                                              [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    // Gives the position of the first equal line, or the number of lines when there is none. With
    // 500 lines, a missing one gives 500.
    static std::ptrdiff_t Index(const RunResult& run, const std::string& line) {
        return std::find(run.lines.begin(), run.lines.end(), line) - run.lines.begin();
    }

    std::string LogFileText() const {
        std::string text;
        // Files come in no fixed order, so the joined text suits searches for single lines, not
        // checks of order between files. The iterator throws when the folder is missing, hence the
        // is_directory check before the call.
        for (const auto& entry : fs::directory_iterator(dataDir / "log")) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream content;
            content << in.rdbuf();
            text += content.str();
        }
        return text;
    }

    // Must stay above dataDir, whose initialiser reads it; members are initialised in the order of
    // declaration.
    testing::TempFolder temp;
    fs::path dataDir = temp.path();
};

TEST_F(HeadlessStartup, RunsFromTheFirstLogLineToTheGameAndExits) {
    RunResult run = Run();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(Count(run, "【Core】Game Start"), 1);

    // The expected order of start-up. A manager added, removed or moved in the game needs the same
    // change here.
    const std::vector<ManagerBase*> order = {&StorageManager::Instance(),
                                             &GameSetting::Instance(),
                                             &ProcedureManager::Instance(),
                                             &AssetSystem::Instance(),
                                             &Wend::AssetManager::Instance(),
                                             &TableDataManager::Instance(),
                                             &ObjectPoolManager::Instance(),
                                             &UIPageManager::Instance(),
                                             &EffectManager::Instance(),
                                             &AudioManager::Instance(),
                                             &DotManager::Instance(),
                                             &UserDataManager::Instance(),
                                             &PlayLogic::Instance(),
                                             &AchievementManager::Instance(),
                                             &ItemsManager::Instance(),
                                             &ChallengeManager::Instance(),
                                             &DailyChallengeManager::Instance(),
                                             &AdManager::Instance(),
                                             &TimeManager::Instance(),
                                             &NetworkManager::Instance(),
                                             &LoginManager::Instance(),
                                             &VideoManager::Instance(),
                                             &LoomFramework::RemoteConfigHandleManager::Instance(),
                                             &AchievementSystemManager::Instance()};
    // Comparing whole lists also catches a missing, extra or repeated manager, and the second
    // check shows that they were initialised in the order they were registered.
    EXPECT_EQ(run.registered, order);
    EXPECT_EQ(run.initialised, order);

    // The chain, in order, each job one after the other, then the game.
    const std::ptrdiff_t lobby = Index(run, "openPage name:LobbyPanel");
    const std::ptrdiff_t sdk = Index(run, "Starting job: SDKInitJob DEP=> None");
    const std::ptrdiff_t analytics = Index(run, "Starting job: LogInitJob DEP=> None");
    const std::ptrdiff_t privacy = Index(run, "openPage name:PrivacyPanel");
    EXPECT_LT(Index(run, "openPage name:BGPanel"), lobby);
    EXPECT_LT(lobby, sdk);
    EXPECT_LT(sdk, analytics);
    EXPECT_LT(analytics, privacy);
    // Completes the chain of comparisons: a missing line has the index lines.size(), so this
    // proves that the privacy line exists, and each smaller index before it then exists too.
    EXPECT_LT(privacy, static_cast<std::ptrdiff_t>(run.lines.size()));
    EXPECT_EQ(CountStarting(run, "Job completed: SDKInitJob [Success]"), 1);
    EXPECT_EQ(CountStarting(run, "Job completed: LogInitJob [Success]"), 1);
    // The game step is reached while the privacy panel is still open, as the page list below
    // shows.
    EXPECT_EQ(run.procedureStep, ProcedureManager::STEP_ENTERGAME);
    EXPECT_EQ(g_initFinished, 1);
    EXPECT_EQ(run.shownPages, (std::vector<std::string>{"BGPanel@GT_Background", "LobbyPanel@GT_Main",
                                                        "PrivacyPanel@GT_Top"}));

    // Only error lines go to the log file.
    ASSERT_TRUE(fs::is_directory(dataDir / "log"));
    const std::string file = LogFileText();
    // The line break in the search text requires the message to end its line in the file.
    EXPECT_NE(file.find("an error line of the run\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("Game Start"), std::string::npos) << file;
}

// Both runs share one data folder, so the stored preference is all that should make the second
// differ.
TEST_F(HeadlessStartup, AcceptedPrivacyIsRememberedAcrossRuns) {
    RunResult first = Run();
    EXPECT_EQ(Count(first, "openPage name:PrivacyPanel"), 1);

    // Stands in for the player's consent, which nobody gives in a headless run. The preferences
    // are closed again before the next run starts.
    PlayerPrefs::Open(dataDir);
    PlayerPrefs::SetInt("privacyPanel", 1);
    PlayerPrefs::Close();
    g_initFinished = 0;
    RunResult second = Run();
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(Count(second, "openPage name:PrivacyPanel"), 0);
    EXPECT_EQ(g_initFinished, 1);
    EXPECT_EQ(second.procedureStep, ProcedureManager::STEP_ENTERGAME);
}

}  // namespace
}  // namespace quell
