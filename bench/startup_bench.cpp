// A player's start of the game, in-process and headless: CPU time from the runtime's construction to
// the first frame in which the lobby's Play button takes a tap, on a returning player's data folder
// (three save files, or all eight), with the save files encrypted and, for comparison, plain.

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/log/LogAgent.h"
#include "core/prefs/PlayerPrefs.h"
#include "core/random/SharedRandom.h"
#include "core/singleton/MonoSingletonCreator.h"
#include "data/storage/StorageManager.h"
#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/object/Log.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/storage/SaveFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "game/autoplay/BotFinger.h"
#include "game/startup/GameScene.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPage.h"
#include "ui/pages/UIPageManager.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kDayMillis = 1772445600000;
// At the fixed step of 1/60 s this is 10 seconds of game time.
constexpr int kFrameLimit = 600;

// Counts the CPU time of all the process's threads and leaves out time spent sleeping or waiting
// for the disk.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The Play button is on screen and a tap at its centre would reach it.
bool LobbyTakesATap() {
    // Anything still missing below counts as "not yet", since the caller asks again after each
    // frame.
    auto* page = quell::UIPageManager::Instance().GetUIPage<quell::UIPage>("LobbyPanel");
    if (!page || !quell::UIPageManager::Instance().IsPageShow("LobbyPanel") || !page->uiMono.get())
        return false;
    auto* play = page->uiMono.get()->GetValueByKey<engine::Button>("Button_Play");
    if (!play || !play->gameObject().activeInHierarchy() || !play->IsInteractable()) return false;
    auto* rect = play->gameObject().GetComponent<engine::RectTransform>();
    engine::EventSystem* events = engine::EventSystem::current();
    if (!rect || !events) return false;
    engine::PointerEventData pointer(events);
    pointer.position = quell::BotFinger::ScreenCenter(*rect);
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    if (hits.empty() || !hits.front().gameObject.get()) return false;
    // The front hit may be a child of the button, such as its label, so the walk climbs from it
    // through the parents. A hit on something covering the button reaches the root without meeting
    // it and gives false.
    for (engine::Transform* t = &hits.front().gameObject.get()->transform(); t; t = t->parent()) {
        if (&t->gameObject() == &play->gameObject()) return true;
    }
    return false;
}

// One start of the game on the folder; CPU seconds until the lobby takes a tap, or < 0.
double StartOnce(const fs::path& dataDir, bool encrypted) {
    // All starts share one process, so what an earlier one left in the process-wide managers is
    // reset here, before the new runtime exists.
    quell::MonoSingletonCreator::ResetApplicationQuit();
    quell::LogAgent::Release();
    quell::EventManager::ClearListener();
    quell::SharedRandom::Seed(1);
    // Set before the runtime starts, so the save files are opened in the mode the folder was made
    // with.
    quell::StorageManager::Instance().SetFileEncryption(encrypted ? engine::SaveEncryption::Aes
                                                                  : engine::SaveEncryption::None);
    auto previous = engine::IWallClock::SetCurrent(std::make_shared<engine::FixedWallClock>(kDayMillis));
    // Stays negative when the runtime does not start or the lobby takes no tap within the frame
    // limit.
    double took = -1.0;
    {
        engine::LaunchOptions options;
        options.headless = true;
        options.fixedDt = 1.0 / 60.0;
        options.dataDir = dataDir.string();
        // The clock starts before the runtime's constructor, as that is part of a start. The tap
        // check after each frame is counted too.
        const double start = CpuSeconds();
        engine::EngineRuntime runtime(options);
        if (runtime.Start()) {
            quell::BuildGameScene(runtime.app());
            for (int frame = 0; frame < kFrameLimit; ++frame) {
                runtime.app().Step();
                if (LobbyTakesATap()) {
                    took = CpuSeconds() - start;
                    break;
                }
            }
            // The time is already taken, so shutting down is not in the figure. The runtime is
            // destroyed at the end of this block, before the earlier wall clock is put back.
            runtime.app().Quit();
            runtime.Run();
        }
    }
    engine::IWallClock::SetCurrent(std::move(previous));
    return took;
}

// A returning player's folder: the files a first start writes, and with `allEight` the others too.
fs::path ReturningFolder(bool allEight, bool encrypted) {
    // The process id keeps two runs of the benchmark apart, and each combination has its own
    // folder, such as "three-aes" or "eight-plain".
    const fs::path dir = fs::temp_directory_path() / ("quell-startup-bench-" + std::to_string(::getpid())) /
                         ((allEight ? "eight-" : "three-") + std::string(encrypted ? "aes" : "plain"));
    // Later repetitions reuse the folder as the previous start left it, so the set-up is paid once
    // per combination.
    if (fs::exists(dir)) return dir;
    fs::create_directories(dir);
    // This start is only for the files it writes; its time is dropped.
    StartOnce(dir, encrypted);
    quell::PlayerPrefs::Open(dir);
    quell::PlayerPrefs::SetInt("privacyPanel", 1);
    if (allEight) {
        quell::StorageManager& storage = quell::StorageManager::Instance();
        // The encryption mode chosen by StartOnce is still in force here, so the added files match
        // the others.
        storage.Attach(std::make_unique<engine::SaveFiles>(dir), quell::PlayerPrefs::preferences());
        storage.OnInit();
        // One saved key per file is enough to have every file present for the measured starts.
        for (std::string_view file : quell::StorageManager::AllFiles()) storage.Save("bench", 1, file);
        // The storage manager was handed a pointer to the preferences, so it lets go of them
        // before they are closed.
        storage.Attach(nullptr, nullptr);
    }
    quell::PlayerPrefs::Close();
    return dir;
}

void BM_Startup(benchmark::State& state) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    const bool allEight = state.range(0) == 8;
    const bool encrypted = state.range(1) == 1;
    const fs::path dir = ReturningFolder(allEight, encrypted);
    for (auto _ : state) {
        const double seconds = StartOnce(dir, encrypted);
        if (seconds < 0) {
            state.SkipWithError("the lobby never took a tap");
            return;
        }
        // Reports the CPU seconds measured inside StartOnce, which is why the registration below
        // asks for manual time.
        state.SetIterationTime(seconds);
    }
    state.SetLabel(std::string(allEight ? "8 files" : "3 files") + (encrypted ? ", encrypted" : ", plain"));
}
// Two folder sizes times two encryption modes give 4 cases. Each is one start repeated 11 times,
// 44 measured starts in all, with only the aggregates printed.
BENCHMARK(BM_Startup)
    ->ArgsProduct({{3, 8}, {1, 0}})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
