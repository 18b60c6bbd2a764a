/*
 * Plays the game end to end on a temporary data folder and checks that a round left behind comes
 * back as it was, or gives way to a new one when its record cannot be used. One test starts the
 * built executable as a separate process; the in-process runs go through PlayInProcess, which
 * steps the engine on a fixed clock and samples the board from frame hooks. Between runs, state
 * travels through the save files and preferences, which WithStorage opens while no run is going
 * on. The managers behind the game are process-wide singletons, so setup, run and teardown must
 * keep their order. The last two tests use the same fixture to compare what is drawn with what is
 * in play.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "core/events/EventManager.h"
#include "core/log/LogAgent.h"
#include "core/prefs/PlayerPrefs.h"
#include "core/random/SharedRandom.h"
#include "core/singleton/MonoSingletonCreator.h"
#include "data/records/GameRecorder.h"
#include "data/storage/StorageManager.h"
#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/app/Time.h"
#include "engine/input/PointerTracker.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/storage/SaveFiles.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/BotFinger.h"
#include "game/board/DiceItem.h"
#include "game/board/DiceItemGroup.h"
#include "game/board/HandItem.h"
#include "game/board/MachinePanelViewNew.h"
#include "game/board/MachinePanelX.h"
#include "game/board/SlotItem.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/machine/MachineFsmController.h"
#include "game/rules/GameGraphic.h"
#include "game/startup/GameScene.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementManager.h"
#include "services/ads/AdsManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPage.h"
#include "ui/pages/UIPageManager.h"
#include "ui/text/UITextNumberAnimation.h"

namespace quell {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The bot's calendar (see app/main.cpp), so a second run is played on the same day as the first.
constexpr std::int64_t kBotDayMillis = 1772445600000;

// One die as the round record and the board both describe it: row, col, number, frozen, seal.
using Die = std::tuple<int, int, int, bool, int>;

// exitCode stays -1 when the pipe could not be opened, and is set to -1 when a signal ended the
// process, so a crash cannot pass for exit code 0.
struct GameRun {
    int exitCode = -1;
    std::string output;
};

// Runs the built game as a player would start it, headless; stdout and stderr together.
GameRun RunGame(const std::string& args) {
    // QUELL_GAME_EXE is a string literal joined in at compile time. The redirection at the end is
    // needed because popen reads stdout alone, and error text would otherwise be missing from the
    // failure message.
    const std::string command =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"" QUELL_GAME_EXE "\" " + args + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    // Reading until fread returns 0 drains the pipe before pclose. A game that writes more than
    // the pipe holds would otherwise block, or be cut off when the pipe closes.
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    // pclose gives a wait status, not an exit code; WEXITSTATUS has a meaning only after WIFEXITED
    // is true.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// What the board held at the last frame of an in-process run.
struct BoardLook {
    // The defaults are values a running board is not expected to show, so a field that was not
    // read fails its comparison. For startLayout, -2 means it was not read at all, while -1 means
    // the preference is absent.
    bool ready = false;
    std::vector<Die> dice;
    std::vector<int> hand;        // the recorder's hand
    std::vector<int> handOnPage;  // the dice the player sees in the hand
    std::vector<int> next;
    int diceStep = -1;
    int revivals = -1;
    int score = -1;
    float scoreShown = -1.0f;
    int startLayout = -2;  // "preArrayRandomness"
};

// GoogleTest builds a new fixture for each test, so each one begins with its own temporary folder.
// Within a test the folder is kept from run to run, which is what lets a later run find the
// earlier round.
class RoundResume : public ::testing::Test {
protected:
    // Listeners and the log agent are static and outlive the fixture, so they are dropped here
    // before the next test. The members, the temporary folder among them, are destroyed after this
    // body.
    ~RoundResume() override {
        EventManager::ClearListener();
        LogAgent::Release();
    }

    // Opens the data folder's save files outside a run, to read them or to write what an
    // earlier run would have left.
    void WithStorage(const std::function<void(StorageManager&)>& use) const {
        // PlayerPrefs must be open before its preferences are handed to the storage, and the
        // storage must let go of them before PlayerPrefs closes. Because both are shared by the
        // process, call this between runs and not from a frame callback, and do not leave
        // PlayerPrefs open around it.
        PlayerPrefs::Open(dataDir);
        engine::SaveFileOptions options;
        options.syncWrites = false;
        StorageManager& storage = StorageManager::Instance();
        storage.Attach(std::make_unique<engine::SaveFiles>(dataDir, options), PlayerPrefs::preferences(),
                       nullptr);
        storage.OnInit();
        use(storage);
        storage.Attach(nullptr, nullptr);
        PlayerPrefs::Close();
    }

    // The main mode's round record as the game saved it; null when none is kept.
    json ReadRoundRecord() const {
        // An empty string stands for no record and becomes a null json, which callers test with
        // is_null or is_object. Text that is not valid JSON makes json::parse throw, so this
        // helper suits records expected to be readable.
        std::string text;
        WithStorage([&text](StorageManager& storage) { text = storage.GetRoundStringValue("round"); });
        return text.empty() ? json() : json::parse(text);
    }

    // Both callbacks are optional. Use eachFrame to observe the board and touch to put fingers
    // down or lift them.
    struct InProcess {
        std::string script;  // pointer actions, none when empty
        // At 60 frames a second this is nine seconds, so a Play tap at 3.5 s leaves more than five
        // seconds for the board to settle before the last frame is read.
        int frames = 540;
        int botRounds = 0;  // the test bot plays that many rounds when above 0
        std::uint64_t seed = 7;
        // Called every frame before it is drawn, with the frame's number.
        std::function<void(std::int64_t)> eachFrame;
        // Called every frame where the bot touches, after it.
        std::function<void(std::int64_t)> touch;
    };

    // The game in this process on the data folder, stepped at 60 frames a second as the bot's
    // runs are, on the bot's calendar; the board is read at the last frame.
    BoardLook PlayInProcess(const InProcess& run) {
        engine::LaunchOptions options;
        options.headless = true;
        options.frames = run.frames;
        options.fixedDt = 1.0 / 60.0;
        options.dataDir = dataDir.string();
        options.autoplay = run.botRounds;
        // The temporary stream is closed at the end of its statement, so the script is fully on
        // disk before the runtime is constructed and given its path.
        if (!run.script.empty()) {
            const fs::path scriptFile = dataDir / "input.txt";
            std::ofstream(scriptFile) << run.script;
            options.inputScript = scriptFile.string();
        }

        BoardLook look;
        // An earlier run in this process has already quit the application and left listeners and a
        // log agent behind. These are reset, and the shared random generator seeded, before the
        // new engine exists, so that a run does not depend on the one before it.
        MonoSingletonCreator::ResetApplicationQuit();
        LogAgent::Release();
        EventManager::ClearListener();
        SharedRandom::Seed(run.seed);
        auto previousClock =
            engine::IWallClock::SetCurrent(std::make_shared<engine::FixedWallClock>(kBotDayMillis));
        {
            // The runtime lives in this inner scope so that it is destroyed before the previous
            // clock is put back below; its shutdown still sees the bot's calendar.
            engine::EngineRuntime runtime(options);
            engine::Status started = runtime.Start();
            if (started) {
                BuildGameScene(runtime.app());
                // Both pointers lead into the runtime and are valid just while it runs. The test
                // callbacks use them without a null check, and they are cleared again after Run
                // returns.
                app = &runtime.app();
                pointers = &runtime.scriptedInput()->pointers();
                // Declared outside the if so that the bot stays alive until Run has returned.
                std::shared_ptr<const AutoplayBot> bot;
                if (run.botRounds > 0)
                    bot = StartAutoplay(runtime.app(), runtime.scriptedInput()->pointers(), run.botRounds,
                                        run.frames + 1000, nullptr);
                // Added after StartAutoplay, which keeps the test's touches behind the bot's. The
                // hook refers to run, which belongs to the caller and outlives the runtime.
                if (run.touch)
                    runtime.app().AddHook(engine::FramePhase::Poll, "touch",
                                          [&run] { run.touch(engine::Time::frameCount()); });
                const std::int64_t frames = run.frames;
                // The look is taken at exactly the last planned frame. A run that calls
                // app->Quit() earlier gets back a default BoardLook with ready false, so tests
                // that quit must keep their own copies from eachFrame or touch.
                runtime.app().AddHook(engine::FramePhase::Render, "look", [&look, &run, frames] {
                    const std::int64_t frame = engine::Time::frameCount();
                    if (run.eachFrame) run.eachFrame(frame);
                    if (frame == frames) look = LookAtBoard();
                });
                EXPECT_EQ(runtime.Run(), 0);
                app = nullptr;
                pointers = nullptr;
            } else {
                // ADD_FAILURE and EXPECT are used here because the fatal ASSERT macros work only
                // in functions that return void. The caller then receives the default look.
                ADD_FAILURE() << started.error().message;
            }
        }
        engine::IWallClock::SetCurrent(std::move(previousClock));
        return look;
    }

    // Reads the live singletons, so it belongs inside a running frame. While no normal controller
    // with a graphic exists, such as before a round is entered, only startLayout is filled in.
    static BoardLook LookAtBoard() {
        BoardLook look;
        look.startLayout = PlayerPrefs::GetInt(GameControllerNormal::kPreArrayKey, -1);
        auto* controller = dynamic_cast<GameControllerNormal*>(PlayLogic::Instance().Controller());
        if (!controller || !controller->Graphic()) return look;
        MachineFsmController* fsm = controller->FsmController();
        // Ready also demands that no target state is set, so a machine about to change state does
        // not count as settled.
        look.ready = fsm && fsm->IsReady() && !fsm->HasTargetState();
        GameGraphic& graphic = *controller->Graphic();
        // Row and column come from the grid cell being asked, not from the die, so a die sitting
        // in the wrong cell shows up in the comparison.
        for (int row = 0; row < graphic.RowCount(); ++row)
            for (int col = 0; col < graphic.ColCount(); ++col)
                if (DiceItem* die = graphic.GetDiceItem(row, col))
                    look.dice.emplace_back(row, col, die->number, die->isFrozen,
                                           static_cast<int>(die->sealType));
        std::sort(look.dice.begin(), look.dice.end());
        if (GameRecorder* recorder = controller->Recorder()) {
            // The recorder's hand and the hand on the page are read from separate objects on
            // purpose; comparing them shows whether the page draws what the round holds.
            look.hand = recorder->randomNumbers;
            look.next = recorder->nextRandomNumbers;
            look.diceStep = recorder->diceStep;
            look.revivals = recorder->revivalCount;
        }
        look.score = AchievementManager::Instance().currentScore;
        // When the panel, its view or the label is missing, scoreShown stays -1 and no comparison
        // with a real score succeeds.
        if (MachinePanelX* panel = controller->MachinePanel()) {
            if (HandItem* hand = panel->HandItem())
                for (DiceItem* die : hand->diceItems) look.handOnPage.push_back(die->number);
            if (panel->view)
                if (UITextNumberAnimation* label = panel->view->TxtScore.get())
                    look.scoreShown = label->currentNumber();
        }
        return look;
    }

    // Row, column and number must be present, or at() throws. A record that leaves out frozen or
    // sealType is read as a plain die, with false and 0.
    static std::vector<Die> DiceOf(const json& snapshot) {
        std::vector<Die> dice;
        for (const json& d : snapshot.at("diceDatas"))
            dice.emplace_back(d.at("row").get<int>(), d.at("col").get<int>(), d.at("number").get<int>(),
                              d.value("frozen", false), d.value("sealType", 0));
        // The record may list dice in a different order from the board scan, and vector equality
        // depends on order, so both sides are sorted by row, then column.
        std::sort(dice.begin(), dice.end());
        return dice;
    }

    // Must stay declared before dataDir, whose initializer reads it; members are initialized in
    // declaration order.
    testing::TempFolder temp;
    fs::path dataDir = temp.path();
    // While an in-process run goes on: its touches and the application.
    engine::PointerTracker* pointers = nullptr;
    engine::Application* app = nullptr;
};

// Press "Play" in the lobby once the start-up has settled and the lobby shows its buttons (one to
// two seconds after the start-up ends).
constexpr const char* kTapPlay = "3.5s down finger 0 540 741\n3.6s up finger 0\n";

// The first session runs in its own process, so nothing held in memory can reach the second one:
// whatever comes back must have come from the data folder.
TEST_F(RoundResume, ARoundLeftInTheMiddleComesBackWithItsBoardHandAndScore) {
    // The bot plays through the guide and well into its round, then the game is closed.
    const GameRun first =
        RunGame("--headless --autoplay 1 --seed 7 --frames 2000 --data-dir \"" + dataDir.string() + "\"");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const json left = ReadRoundRecord();
    ASSERT_TRUE(left.is_object()) << "no round was saved";
    ASSERT_FALSE(left.at("roundDatas").empty());
    // The last entry of roundDatas is the snapshot the resumed board is compared with. It is a
    // reference into left, which therefore has to stay alive and unchanged.
    const json& last = left.at("roundDatas").back();
    ASSERT_GT(last.at("score").get<int>(), 0) << last;
    ASSERT_GE(left.at("diceStep").get<int>(), 5)
        << "stopped too early to tell a resumed round from a new one";

    // The player comes back and presses Play; nobody touches the board after that.
    testing::CapturedLog log;
    // No bot is set, so the board at the last frame is the restored one and not the result of
    // further moves.
    InProcess comeBack;
    comeBack.script = kTapPlay;
    const BoardLook back = PlayInProcess(comeBack);
    ASSERT_TRUE(back.ready) << "the board is not ready for the player";
    EXPECT_EQ(back.dice, DiceOf(last));
    EXPECT_EQ(back.hand, last.at("currentDices").get<std::vector<int>>());
    EXPECT_EQ(back.handOnPage, back.hand);
    EXPECT_EQ(back.next, last.at("nextDices").get<std::vector<int>>());
    EXPECT_EQ(back.score, last.at("score").get<int>());
    // The label animates its number, so this also requires the animation to have reached the final
    // score by the last frame.
    EXPECT_EQ(back.scoreShown, static_cast<float>(back.score));
    EXPECT_EQ(back.diceStep, left.at("diceStep").get<int>());
    // A resumed round is not a new one: the start layouts stay where they were.
    EXPECT_EQ(back.startLayout, -1);
    EXPECT_EQ(log.Count("Enter MachineStateMainGameInit machine state!!!"), 1);
    // rfind with position 0 can match only at the start of the text, which makes this a prefix
    // test: npos means the line does not begin with "Read Error".
    for (const auto& line : log.lines)
        EXPECT_EQ(line.second.rfind("Read Error", 0), std::string::npos) << line.second;

    // And what the board saves again is the round it was given.
    const json again = ReadRoundRecord();
    ASSERT_TRUE(again.is_object());
    ASSERT_FALSE(again.at("roundDatas").empty());
    EXPECT_EQ(DiceOf(again.at("roundDatas").back()), DiceOf(last));
    EXPECT_EQ(again.at("roundDatas").back().at("score"), last.at("score"));
}

// Rows of a start layout, top row first.
std::vector<Die> Layout(const std::array<const char*, 5>& rows) {
    // A '0' is an empty cell and another digit is the die's number. "00112" as row 0 gives
    // (0,2,1), (0,3,1) and (0,4,2), each unfrozen and without a seal. The scan runs row by row, so
    // the result is already in the sorted order LookAtBoard uses.
    std::vector<Die> dice;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            if (rows[row][col] != '0') dice.emplace_back(row, col, rows[row][col] - '0', false, 0);
    return dice;
}

// The stored layout number steps forward by one per new round and wraps: from 25 the first round
// takes 26, and the second goes back to 0.
TEST_F(RoundResume, AfterAGameOverTheNextRoundStartsOnTheNextStartLayout) {
    // A player past the guide whose last new round used the second-to-last layout.
    PlayerPrefs::Open(dataDir);
    // These preferences must be closed again before WithStorage below, which opens and closes
    // PlayerPrefs itself.
    PlayerPrefs::SetInt(GameControllerNormal::kPreArrayKey, 25);
    PlayerPrefs::SetInt("privacyPanel", 1);
    PlayerPrefs::Close();
    WithStorage([](StorageManager& storage) { storage.SetUserBoolValue("has_guide", false); });

    // The board as each new round first offers it to the player.
    std::vector<BoardLook> starts;
    // A latch that lets each round be recorded once. It starts true so the first board at step 0
    // counts, drops to false when that board is stored, and rises again after a move, so the many
    // idle frames at step 0 add nothing.
    bool played = true;
    InProcess run;
    run.botRounds = 2;
    run.frames = 30000;
    run.eachFrame = [&starts, &played](std::int64_t) {
        BoardLook look = LookAtBoard();
        if (look.diceStep > 0) played = true;
        // A missing recorder leaves diceStep at -1, which also fails the test for 0, so half-built
        // boards are passed over.
        if (!look.ready || look.diceStep != 0 || !played) return;
        played = false;
        starts.push_back(look);
    };
    testing::CapturedLog log;
    // Videos closed early: the bot's try at the revival offer ends each round where it stands.
    AdsManager::Instance().UseDesktopNetwork(engine::DesktopAdAnswer::Skip);
    PlayInProcess(run);
    // AdsManager is a singleton that outlasts the run, so the network chosen above is removed
    // again for the tests that follow.
    AdsManager::Instance().SetNetwork(nullptr);

    // Fatal, because the checks below index both entries.
    ASSERT_EQ(starts.size(), 2u) << "rounds started: " << starts.size();
    EXPECT_EQ(starts[0].dice, Layout({"00112", "02001", "00202", "00001", "00000"}));
    EXPECT_EQ(starts[0].startLayout, 26);
    EXPECT_EQ(starts[1].dice, Layout({"00100", "01010", "10001", "01010", "00100"}));
    EXPECT_EQ(starts[1].startLayout, 0);
    for (const BoardLook& start : starts) {
        EXPECT_EQ(start.score, 0);
        EXPECT_EQ(start.scoreShown, 0.0f);
        EXPECT_FALSE(start.hand.empty());
        EXPECT_EQ(start.handOnPage, start.hand);
        EXPECT_FALSE(start.next.empty());
    }
    // Both rounds end, but only the first is followed by another, hence two game overs and a
    // single reset. No guide state may appear, since has_guide was stored as false.
    EXPECT_EQ(log.Count("Enter MachineStateMainGameGameOver machine state!!!"), 2);
    EXPECT_EQ(log.Count("Enter MachineStateMainGameReset machine state!!!"), 1);
    EXPECT_EQ(log.Count("Enter MachineStateMainGameGuideInit machine state!!!"), 0);
}

// No layout number is stored beforehand, so it goes from absent (-1) to 0 for the first round and
// to 1 for the restarted one. Coming back afterwards must leave it at 1.
TEST_F(RoundResume, ARestartFromTheSettingsStartsTheNextLayoutAndThatRoundIsTheOneResumed) {
    PlayerPrefs::Open(dataDir);
    PlayerPrefs::SetInt("privacyPanel", 1);
    PlayerPrefs::Close();
    WithStorage([](StorageManager& storage) { storage.SetUserBoolValue("has_guide", false); });

    // Once the board is ready, open the settings from it, restart, and leave when the new board is
    // ready.
    enum class Step { Settings, Restart, Wait, Done } step = Step::Settings;
    // Frame of the latest press. It paces the steps: a press at frame 600 is released at 602, and
    // the next step is tried from 640 on, which gives pages time to open.
    std::int64_t at = 0;
    std::optional<BoardLook> first;
    std::optional<BoardLook> restarted;
    // Presses the button where it lies on the screen, through the pointer tracker, so the press
    // takes the route of a real touch. Finger 1 keeps it apart from finger 0 in the Play script.
    auto tap = [this](engine::Button* button) {
        pointers->FingerDown(
            1, BotFinger::ScreenCenter(*button->gameObject().GetComponent<engine::RectTransform>()));
    };
    InProcess run;
    run.script = kTapPlay;
    run.frames = 2000;
    run.touch = [&](std::int64_t frame) {
        if (frame == at + 2) pointers->FingerUp(1);
        if (frame < at + 40) return;
        UIPageManager& pages = UIPageManager::Instance();
        // Gives null while the page is not shown or does not know the key. The step is then left
        // unchanged and tried again on the next frame.
        auto button = [&pages](const char* pageId, const char* key) -> engine::Button* {
            UIPage* page = pages.IsPageShow(pageId) ? pages.GetUIPage<UIPage>(pageId) : nullptr;
            return page && page->uiMono ? page->uiMono->GetValueByKey<engine::Button>(key) : nullptr;
        };
        engine::Button* pressed = nullptr;
        switch (step) {
            case Step::Settings: {
                BoardLook look = LookAtBoard();
                if (!look.ready || look.handOnPage.empty()) break;
                // Taken again on each attempt until the button is found, so it holds the board as
                // it was when the settings were opened.
                first = look;
                if ((pressed = button("MachinePanelX", "Button_Setting"))) step = Step::Restart;
                break;
            }
            case Step::Restart:
                if ((pressed = button("SettingPanel", "Button_Restart"))) step = Step::Wait;
                break;
            case Step::Wait: {
                BoardLook look = LookAtBoard();
                // The old board can still look ready just after the press. The layout number tells
                // them apart: 0 belongs to the first round and 1 to the restarted one.
                if (!look.ready || look.handOnPage.empty() || look.startLayout != 1) break;
                restarted = look;
                step = Step::Done;
                // Ends the run before its 2000 frames, so the board PlayInProcess returns is not
                // used; restarted already holds the copy that matters.
                app->Quit();
                break;
            }
            case Step::Done:
                break;
        }
        if (pressed) {
            tap(pressed);
            at = frame;
        }
    };
    PlayInProcess(run);
    ASSERT_TRUE(first);
    ASSERT_TRUE(restarted) << "no new round after the restart";
    EXPECT_EQ(first->dice, Layout({"00100", "01010", "10001", "01010", "00100"}));
    EXPECT_EQ(restarted->dice, Layout({"00200", "00100", "10001", "00200", "00100"}));
    EXPECT_EQ(restarted->score, 0);

    // The round the player comes back to is the restarted one.
    InProcess comeBack;
    comeBack.script = kTapPlay;
    const BoardLook back = PlayInProcess(comeBack);
    ASSERT_TRUE(back.ready);
    EXPECT_EQ(back.dice, restarted->dice);
    EXPECT_EQ(back.hand, restarted->hand);
    EXPECT_EQ(back.startLayout, 1);
}

// A saved round with one snapshot: a 2 at (0, 0), the given hand, score 10.
std::string SavedRound(const std::string& dice, const std::string& hand) {
    // The dice text is placed between brackets written here, so it is one or more objects
    // separated by commas. The hand text must bring its own brackets, as in "[1]".
    return R"({"roundDatas":[{"diceDatas":[)" + dice + R"(],"currentDices":)" + hand +
           R"(,"nextDices":[1],"propRoundUseDict":{},"score":10,"nextScore":100,"nearlyMaxCount":0}],)"
           R"("revivalCount":2,"extraRevivalCount":0,"acquiredExtraRevivalCount":false,"easyLevel":40,)"
           R"("diceStep":3,"rotateNum":0,"mergeNum":0,"showRecord":false})";
}

// The first text does not parse, while the other three are valid JSON whose content breaks a rule
// of the board or hand. Each must lead to the same outcome: the first start layout, score 0 and a
// logged read error.
TEST_F(RoundResume, ADamagedSavedRoundGivesANewRoundInstead) {
    // A die that is acceptable by itself, so in the cases that use it the record is refused
    // because of the other die or the hand.
    const std::string two = R"({"number":2,"row":0,"col":0,"frozen":false,"sealType":0})";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"text that is not a record", "{\"roundDatas\": [ {\"diceDatas\""},
        {"a die off the board",
         SavedRound(two + R"(,{"number":3,"row":7,"col":2,"frozen":false,"sealType":0})", "[1]")},
        {"a die of value 9",
         SavedRound(R"({"number":9,"row":1,"col":1,"frozen":false,"sealType":0})", "[1]")},
        {"a hand of three dice", SavedRound(two, "[1,2,3]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture and therefore one folder. Without emptying it, the layout
        // number stored by the previous case would carry over, and the next new round would start
        // on layout 1 instead of 0.
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        PlayerPrefs::Open(dataDir);
        PlayerPrefs::SetInt("privacyPanel", 1);
        PlayerPrefs::Close();
        WithStorage([&](StorageManager& storage) {
            storage.SetUserBoolValue("has_guide", false);
            storage.SetRoundStringValue("round", c.text);
        });
        testing::CapturedLog log;
        InProcess comeBack;
        comeBack.script = kTapPlay;
        const BoardLook back = PlayInProcess(comeBack);
        EXPECT_TRUE(back.ready);
        // With no layout number stored, a new round takes layout 0. A board resumed from one of
        // the saved texts would hold other dice and a score of 10.
        EXPECT_EQ(back.dice, Layout({"00100", "01010", "10001", "01010", "00100"}));
        EXPECT_EQ(back.startLayout, 0);
        EXPECT_EQ(back.score, 0);
        EXPECT_EQ(back.handOnPage, back.hand);
        EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const auto& line) {
            return line.second.rfind("Read Error : round", 0) == 0;
        }));
    }
}

// A backup can bring back a record of a round that is already over. The game has to recognise that
// and deal a new round rather than resume a finished one.
TEST_F(RoundResume, ARoundFileDamagedAfterItsRoundEndedAndRestoredFromItsBackupStartsANewRound) {
    PlayerPrefs::Open(dataDir);
    PlayerPrefs::SetInt("privacyPanel", 1);
    PlayerPrefs::Close();
    WithStorage([](StorageManager& storage) { storage.SetUserBoolValue("has_guide", false); });
    InProcess play;
    play.botRounds = 1;
    play.frames = 20000;
    PlayInProcess(play);
    // Confirms that the round really ended before the file is touched; a round still in progress
    // would have left a record and made the rest meaningless.
    ASSERT_TRUE(ReadRoundRecord().is_null()) << "the ended round leaves no record";

    // The round file is damaged on disk; its backup still holds the ended round's last move.
    fs::path roundFile;
    // The file name is asked for while the storage is attached, but the file is overwritten only
    // after WithStorage has closed it, so the open storage cannot write over the change.
    WithStorage([&](StorageManager& storage) {
        roundFile = dataDir / storage.GetFileName(StorageManager::FILE_ROUND, true);
    });
    ASSERT_TRUE(fs::exists(roundFile));
    std::ofstream(roundFile, std::ios::binary | std::ios::trunc) << "garbage";
    const json restored = ReadRoundRecord();
    // Establishes the precondition: if no record came back, the run below would start a new round
    // simply because none was saved.
    ASSERT_FALSE(restored.is_null()) << "the backup brings the ended round's record back";
    ASSERT_FALSE(restored.at("roundDatas").empty());

    testing::CapturedLog log;
    InProcess comeBack;
    comeBack.script = kTapPlay;
    const BoardLook back = PlayInProcess(comeBack);
    EXPECT_TRUE(back.ready);
    EXPECT_EQ(back.diceStep, 0) << "a new round, not the ended one";
    EXPECT_EQ(back.score, 0);
    EXPECT_EQ(log.Count("Enter MachineStateMainGameGameOver machine state!!!"), 0);
    // The longer prefix matters here: it requires the refusal to be for an ended round, not for
    // unreadable content.
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const auto& line) {
        return line.second.rfind("Read Error : round is of a round that has ended", 0) == 0;
    }));
}

// A revival clears the inner three by three cells of a full board, so 25 dice become the 16 of the
// outer ring, while score and step stay and one revival is used up.
TEST_F(RoundResume, ARevivedRoundGoesOnWithItsCentreClearedAndComesBackWithOneRevivalLess) {
    PlayerPrefs::Open(dataDir);
    PlayerPrefs::SetInt("privacyPanel", 1);
    PlayerPrefs::Close();
    WithStorage([](StorageManager& storage) { storage.SetUserBoolValue("has_guide", false); });

    // The bot plays until the board is full, then takes the revival the page offers by video (the
    // desktop videos grant the reward); the game is left once the board is ready again.
    int tapFrame = -1;
    std::optional<BoardLook> full;
    std::optional<BoardLook> revived;
    InProcess run;
    run.botRounds = 1;
    run.frames = 20000;
    run.touch = [&](std::int64_t frame) {
        // The board is copied on the first frame the page is seen, before the revival changes it.
        // No finger is put down here; the bot answers the page, and tapFrame only marks that it
        // has appeared.
        if (tapFrame < 0 && UIPageManager::Instance().IsPageShow("RevivalPanel")) {
            full = LookAtBoard();
            tapFrame = static_cast<int>(frame);
        }
    };
    run.eachFrame = [&](std::int64_t) {
        // Waits until the page has been seen and has gone again. Once revived is set nothing more
        // is read, so the copy stays that of the first settled board.
        if (tapFrame < 0 || revived || UIPageManager::Instance().IsPageShow("RevivalPanel")) return;
        BoardLook look = LookAtBoard();
        if (look.ready && !look.handOnPage.empty()) {
            revived = look;
            app->Quit();
        }
    };
    PlayInProcess(run);
    ASSERT_TRUE(full) << "the round never reached the revival page";
    ASSERT_TRUE(revived) << "the round did not go on after the revival";

    // Keeps the dice in row 0 or 4 or column 0 or 4. Filtering preserves the sorted order of
    // full->dice, so the result can be compared directly with the revived board.
    std::vector<Die> outer;
    for (const Die& die : full->dice) {
        const int row = std::get<0>(die), col = std::get<1>(die);
        if (row == 0 || row == 4 || col == 0 || col == 4) outer.push_back(die);
    }
    EXPECT_EQ(full->dice.size(), 25u);
    EXPECT_EQ(revived->dice, outer);
    EXPECT_EQ(revived->score, full->score);
    EXPECT_EQ(revived->diceStep, full->diceStep);
    EXPECT_EQ(revived->revivals, full->revivals - 1);

    // The revived round is saved as it goes on and comes back after a restart.
    InProcess comeBack;
    comeBack.script = kTapPlay;
    const BoardLook back = PlayInProcess(comeBack);
    ASSERT_TRUE(back.ready);
    EXPECT_EQ(back.dice, revived->dice);
    EXPECT_EQ(back.score, revived->score);
    EXPECT_EQ(back.revivals, revived->revivals);
}

// What the player is shown as the hand, the preview and the board, against what is in play.
std::string HandAndPreviewProblem() {
    // Returns a description of the first mismatch, or an empty string when there is none. Empty
    // also covers frames that cannot be judged, such as a board not ready, so a caller must check
    // separately that boards were seen.
    auto* controller = dynamic_cast<GameControllerNormal*>(PlayLogic::Instance().Controller());
    MachinePanelX* panel = controller ? controller->MachinePanel() : nullptr;
    MachineFsmController* fsm = controller ? controller->FsmController() : nullptr;
    if (!panel || !fsm || !fsm->IsReady() || fsm->HasTargetState() || !panel->HandItem()) return {};
    HandItem& hand = *panel->HandItem();
    // Between a drop and the merges the hand is empty while the round still names the piece.
    if (hand.diceItems.empty()) return {};
    // A die the hand does not hold is shown as 0.
    std::vector<int> shown;
    // Starts from what is drawn under the hand and looks up each die among those the hand holds,
    // by game object. A leftover drawing for a dealt 2,3 gives 0,2,3 and so fails the comparison.
    for (DiceItemGroup* die : hand.gameObject().GetComponentsInChildren<DiceItemGroup>()) {
        auto held = std::find_if(hand.diceItems.begin(), hand.diceItems.end(),
                                 [&](DiceItem* item) { return item->gameObject() == &die->gameObject(); });
        shown.push_back(held == hand.diceItems.end() ? 0 : (*held)->number);
    }
    std::vector<int> dealt = controller->Recorder()->randomNumbers;
    std::sort(shown.begin(), shown.end());
    std::sort(dealt.begin(), dealt.end());
    if (shown != dealt)
        return fmt::format("the hand shows dice {} for the dealt {}", fmt::join(shown, ","),
                           fmt::join(dealt, ","));

    engine::RectTransform* nextRoot = panel->view ? panel->view->NextRoot.get() : nullptr;
    if (!nextRoot) return "no preview";
    auto* box = dynamic_cast<engine::RectTransform*>(nextRoot->parent());
    if (!box) return "the preview has no box";
    // The checks below take corner 0 as the lower left and corner 2 as the upper right of the box.
    const std::array<glm::vec3, 4> corners = box->GetWorldCorners();
    std::vector<glm::vec3> places;
    for (DiceItemGroup* die : nextRoot->gameObject().GetComponentsInChildren<DiceItemGroup>()) {
        const glm::vec3 at = die->gameObject().GetComponent<engine::RectTransform>()->position();
        if (at.x < corners[0].x || at.x > corners[2].x || at.y < corners[0].y || at.y > corners[2].y)
            return fmt::format("a preview die lies outside the preview box, at ({}, {})", at.x, at.y);
        // Two dice count as overlapping when their centres are closer than 5 percent of the box
        // width, for example under 10 units in a box 200 wide. Depth is ignored, since it does not
        // separate them on the screen.
        for (const glm::vec3& other : places)
            if (glm::length(glm::vec2(at - other)) < 0.05f * (corners[2].x - corners[0].x))
                return "two preview dice lie on top of each other";
        places.push_back(at);
    }
    if (places.size() != controller->Recorder()->nextRandomNumbers.size())
        return fmt::format("the preview shows {} dice for {} dealt", places.size(),
                           controller->Recorder()->nextRandomNumbers.size());

    // Every other die drawn on the page lies on the board's grid.
    const std::size_t drawn = panel->gameObject()->GetComponentsInChildren<DiceItemGroup>().size();
    // With 7 dice on the board, 2 in the hand and 1 in the preview, exactly 10 may be drawn; an
    // eleventh is a die left on the page that belongs to nothing in play.
    const std::size_t known =
        controller->Graphic()->UsedDices().size() + hand.diceItems.size() + places.size();
    if (drawn != known) return fmt::format("{} dice are drawn on the page for {} in play", drawn, known);
    return {};
}

using BoardOnScreen = RoundResume;

TEST_F(BoardOnScreen, TheHandThePreviewAndTheBoardShowJustTheDiceInPlayThroughTwoRounds) {
    std::vector<std::string> problems;
    // Guards against an empty success: HandAndPreviewProblem reports nothing when there is no
    // ready board, so a run that never reached one would otherwise pass.
    int readyFrames = 0;
    InProcess run;
    run.botRounds = 2;
    run.frames = 20000;
    run.eachFrame = [&problems, &readyFrames](std::int64_t frame) {
        const std::string problem = HandAndPreviewProblem();
        auto* controller = dynamic_cast<GameControllerNormal*>(PlayLogic::Instance().Controller());
        if (controller && controller->FsmController() && controller->FsmController()->IsReady())
            ++readyFrames;
        // Five messages are enough to see a pattern; a mismatch that lasts would otherwise add a
        // line for thousands of frames.
        if (!problem.empty() && problems.size() < 5)
            problems.push_back(fmt::format("frame {}: {}", frame, problem));
    };
    PlayInProcess(run);
    EXPECT_GT(readyFrames, 100);
    EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
}

// Where the player sees the board's parts, in screen points (origin bottom-left, y up).
struct ScreenLayout {
    // Indexed by row, then column, with the centre of each slot.
    std::array<std::array<glm::vec2, 5>, 5> slots{};
    glm::vec2 hand{0.0f};
    glm::vec2 next{0.0f};
    glm::vec2 score{0.0f};
    glm::vec2 boosters{0.0f};
};

// Gives either a complete layout or nothing. A part that is missing yields nullopt, so the test
// does not compare a position left at zero.
std::optional<ScreenLayout> LookAtLayout() {
    auto* controller = dynamic_cast<GameControllerNormal*>(PlayLogic::Instance().Controller());
    MachinePanelX* panel = controller ? controller->MachinePanel() : nullptr;
    if (!panel || !panel->view || !controller->Graphic() || !panel->HandItem()) return std::nullopt;
    auto centre = [](engine::GameObject* object) -> std::optional<glm::vec2> {
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) return std::nullopt;
        return BotFinger::ScreenCenter(*rect);
    };
    ScreenLayout layout;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            // Slots are measured instead of dice, so empty cells have a position too.
            SlotItem* slot = controller->Graphic()->GetSlotItem(row, col);
            auto at = centre(slot ? slot->gameObject() : nullptr);
            if (!at) return std::nullopt;
            layout.slots[row][col] = *at;
        }
    const MachinePanelViewNew& view = *panel->view;
    auto hand = centre(&panel->HandItem()->gameObject());
    auto next = centre(view.NextRoot ? &view.NextRoot->gameObject() : nullptr);
    auto score = centre(view.TxtScore ? &view.TxtScore->gameObject() : nullptr);
    auto boosters = centre(view.PropsRectTrans ? &view.PropsRectTrans->gameObject() : nullptr);
    if (!hand || !next || !score || !boosters) return std::nullopt;
    layout.hand = *hand;
    layout.next = *next;
    layout.score = *score;
    layout.boosters = *boosters;
    return layout;
}

// The data folder starts empty and has_guide is not set, so the run begins in the guide and then
// moves on to an ordinary round.
TEST_F(BoardOnScreen, TheBoardIsAFiveByFiveGridWithTheScoreAboveAndTheHandAndPreviewBelow) {
    // The board the player first meets (in the guide) and the board of the round after it.
    std::optional<ScreenLayout> inGuide;
    std::optional<ScreenLayout> inRound;
    InProcess run;
    run.botRounds = 1;
    run.frames = 20000;
    run.eachFrame = [&](std::int64_t) {
        if (inRound) return;
        auto* controller = dynamic_cast<GameControllerNormal*>(PlayLogic::Instance().Controller());
        const BoardLook look = LookAtBoard();
        if (!controller || !look.ready || look.handOnPage.empty()) return;
        // The reference picks which of the two layouts this frame may fill. A layout already taken
        // is kept, and one that could not be read stays empty and is tried again on the next
        // frame.
        std::optional<ScreenLayout>& slot = controller->InGuide() ? inGuide : inRound;
        if (!slot) slot = LookAtLayout();
        if (inRound) app->Quit();
    };
    PlayInProcess(run);
    ASSERT_TRUE(inGuide);
    ASSERT_TRUE(inRound);

    for (const ScreenLayout* layout : {&*inGuide, &*inRound}) {
        SCOPED_TRACE(layout == &*inGuide ? "in the guide" : "in the round");
        const auto& s = layout->slots;
        // The top left slot and its two neighbours define the grid; the other slots are then
        // checked against these steps.
        const glm::vec2 colStep = s[0][1] - s[0][0];
        const glm::vec2 rowStep = s[1][0] - s[0][0];
        // The minimum step matters: if the slots lay on one point, both steps would be zero and
        // the grid check below would still hold.
        ASSERT_GT(colStep.x, 20.0f);
        ASSERT_LT(rowStep.y, -20.0f);  // row 0 is the top row
        EXPECT_NEAR(colStep.x, -rowStep.y, 1.0f);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 5; ++col) {
                // With a step of 100 points, slot (2, 3) must lie 300 to the right of slot (0, 0)
                // and 200 below it, within one point.
                const glm::vec2 expected =
                    s[0][0] + static_cast<float>(col) * colStep + static_cast<float>(row) * rowStep;
                EXPECT_NEAR(s[row][col].x, expected.x, 1.0f) << row << "," << col;
                EXPECT_NEAR(s[row][col].y, expected.y, 1.0f) << row << "," << col;
                EXPECT_GT(s[row][col].x, 0.0f);
                EXPECT_LT(s[row][col].x, static_cast<float>(engine::Screen::width));
            }
        const float top = s[0][0].y, bottom = s[4][0].y, cell = colStep.x;
        // Slot positions are centres, so half a cell above row 0 is the board's upper edge, and
        // the score must lie beyond it.
        EXPECT_GT(layout->score.y, top + cell * 0.5f);
        EXPECT_LT(layout->score.y, static_cast<float>(engine::Screen::height));
        // A full cell below the centre of the bottom row puts the hand's centre at least half a
        // cell clear of the board's lower edge.
        EXPECT_LT(layout->hand.y, bottom - cell);
        EXPECT_GT(layout->hand.y, layout->boosters.y);
        EXPECT_NEAR(layout->hand.x, s[0][2].x, cell * 0.5f);  // under the middle column
        EXPECT_LT(layout->next.y, bottom - cell);
        EXPECT_GT(layout->next.x, layout->hand.x + cell);
        EXPECT_GT(layout->boosters.y, 0.0f);
    }
    // The guide lifts the hand above its mask without moving it on the screen.
    EXPECT_NEAR(inGuide->hand.x, inRound->hand.x, 2.0f);
    EXPECT_NEAR(inGuide->hand.y, inRound->hand.y, 2.0f);
}

}  // namespace
}  // namespace quell
