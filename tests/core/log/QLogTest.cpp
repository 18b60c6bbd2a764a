/*
 * Checks which output a log line reaches, how the lines are formatted and when the file is
 * written. QLog::Init turns level lists into one bit mask per level, the log calls go to the
 * console or into a buffer according to those masks, and QLog::Tick writes the buffer to the file.
 * A fixed wall clock makes file names and block headers predictable. The agent, its flags and the
 * clock are process-wide, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/log/LogAgent.h"
#include "core/log/QLog.h"
#include "engine/app/Clocks.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

// Each output is one bit, so a level that goes to both has the mask kConsole | kFile.
constexpr std::uint32_t kConsole = static_cast<std::uint32_t>(LogOutput::Console);
constexpr std::uint32_t kFile = static_cast<std::uint32_t>(LogOutput::File);

// Converts a calendar time to milliseconds: whole days in seconds plus the time of day, times
// 1000. 15:04:05 adds 54245 s to the day.
std::int64_t At(int year, int month, int day, int hour, int minute, int second) {
    return (engine::DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second) * 1000;
}

// Reads in binary so that line ends are compared unchanged. A file that cannot be opened gives an
// empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class QLogTest : public testing::AppFixture {
protected:
    QLogTest() {
        wallClock = std::make_shared<engine::FixedWallClock>(At(2024, 3, 5, 15, 4, 5));
        previousClock = engine::IWallClock::SetCurrent(wallClock);
        // Any agent left over is dropped after the clock is replaced, so the next one takes its
        // file name from the fixed time.
        LogAgent::Release();
        LogAgent::IsRuntimeNoEditor = false;
    }
    ~QLogTest() override {
        LogAgent::Release();
        LogAgent::IsRuntimeNoEditor = false;
        QLog::print = true;
        // The clock goes back last, after the agent has been released.
        engine::IWallClock::SetCurrent(previousClock);
    }
    void InitAsTheGame() {
        // In order: levels for the file, levels for the console, and "-1" to leave the server
        // output off.
        QLog::Init("Error", "Info|Warning|Error|Assert|Exception|EngineException|Debug", "-1");
    }
    std::filesystem::path LogFolder() const { return dataDir / "log"; }
    // One frame of the game: the frame loop, then the logging tick as the main component does it.
    void GameFrames(int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            QLog::Tick();
        }
    }

    std::shared_ptr<engine::FixedWallClock> wallClock;
    std::shared_ptr<engine::IWallClock> previousClock;
};

TEST_F(QLogTest, LevelListsEnableTheLevelsTheyNameAndReportWhatDoesNotParse) {
    struct Case {
        const char* text;
        const char* ignore;
        bool enabled;
        std::array<std::uint32_t, 8> masks;
        int reports;
    };
    // A level may be given by name or number, and its number is its index in the masks: "3" sets
    // the same slot as "Error". 9 and -2 are no levels, hence two reports. None, Count and empty
    // parts are passed over silently, and a level named in the ignore text is left out.
    const Case cases[] = {
        {"-1", "", false, {}, 0},
        {"", "", false, {}, 0},
        {"Info|Bogus|Error", "", true, {0, kConsole, 0, kConsole, 0, 0, 0, 0}, 1},
        {"None|Count||", "", false, {}, 0},
        {"3|9|-2", "", true, {0, 0, 0, kConsole, 0, 0, 0, 0}, 2},
        {"Warning|EngineException", "EngineException", true, {0, 0, kConsole, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        log.lines.clear();
        std::array<std::uint32_t, 8> masks{};
        EXPECT_EQ(QLog::AddToLogAtrr(LogOutput::Console, masks, c.text, c.ignore), c.enabled) << c.text;
        EXPECT_EQ(masks, c.masks) << c.text;
        EXPECT_EQ(static_cast<int>(log.lines.size()), c.reports) << c.text;
    }
    log.lines.clear();
    std::array<std::uint32_t, 8> masks{};
    QLog::AddToLogAtrr(LogOutput::File, masks, "Info|Bogus");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, engine::LogLevel::Error);
    // rfind with position 0 tests for a prefix, so the rest of the line may vary.
    EXPECT_EQ(log.lines[0].second.rfind("LogType 转换类型失败请进行检查：Bogus  ", 0), 0u)
        << log.lines[0].second;
}

TEST_F(QLogTest, TheGamesConfigurationSendsErrorsToTheFileAndEverythingElseToTheConsole) {
    InitAsTheGame();
    const auto& masks = LogAgent::Instance().logOutput();
    EXPECT_EQ(masks[static_cast<int>(QLogType::Error)], kConsole | kFile);
    for (QLogType t :
         {QLogType::Info, QLogType::Warning, QLogType::Assert, QLogType::Exception, QLogType::Debug})
        EXPECT_EQ(masks[static_cast<int>(t)], kConsole) << ToString(t);
    // Named in the console list, yet it ends up with no output.
    EXPECT_EQ(masks[static_cast<int>(QLogType::EngineException)], 0u);
    EXPECT_FALSE(LogAgent::IsToServerRight);

    log.lines.clear();
    QLog::Log(LogTag::Core, "Game Start");
    QLog::Log(LogTag::Job, "Starting SEQUENCE job: {0} DEP=> {1}", "Boot", "A,B");
    QLog::Warning("slow frame {0}", "12");
    QLog::Error("save failed");
    QLog::Log("");
    EXPECT_EQ(log.lines,
              (decltype(log.lines){{engine::LogLevel::Info, "【Core】Game Start"},
                                   {engine::LogLevel::Info, "【Job】Starting SEQUENCE job: Boot DEP=> A,B"},
                                   {engine::LogLevel::Warning, "slow frame 12"},
                                   {engine::LogLevel::Error, "save failed"}}));
    GameFrames(1);
    const std::filesystem::path file = LogAgent::Instance().filePath();
    EXPECT_EQ(file, LogFolder() / "Game_2024-03-05-15-04-05.log");
    // Only the error has the file bit. The block header uses a 12-hour clock, so 15:04:05 appears
    // as 03:04:05, while the file name keeps the 15.
    EXPECT_EQ(ReadFile(file),
              "============out log time==========03:04:05=======================\nsave failed\n\n");
}

TEST_F(QLogTest, BufferedLinesReachTheFileAboutOnceASecond) {
    InitAsTheGame();
    QLog::Error("first");
    GameFrames(1);  // the first tick writes at once
    const std::filesystem::path file = LogAgent::Instance().filePath();
    const std::string afterFirst = ReadFile(file);
    QLog::Error("second");
    // Nine frames make 0.9 s, just short of the interval; the three that follow take it to 1.2 s.
    GameFrames(9);
    EXPECT_EQ(ReadFile(file), afterFirst);
    GameFrames(3);
    EXPECT_EQ(ReadFile(file),
              afterFirst + "============out log time==========03:04:05=======================\nsecond\n\n");
}

TEST_F(QLogTest, OnAPhoneOneFilePerDayIsSharedByTheRunsOfThatDay) {
    // Set before the agent is created, since it decides the form of the file name: the day alone,
    // without a time.
    LogAgent::IsRuntimeNoEditor = true;
    InitAsTheGame();
    log.lines.clear();
    QLog::Error("morning run");
    EXPECT_TRUE(log.lines.empty());  // no console on a phone
    GameFrames(1);
    LogAgent::Release();
    // Five hours later is still the same day, so the second run appends to the same file. 20:04:05
    // appears as 08:04:05.
    wallClock->Advance(5 * 3600 * 1000);
    InitAsTheGame();
    QLog::Error("evening run");
    GameFrames(1);
    EXPECT_EQ(ReadFile(LogFolder() / "Game_2024-03-05.log"),
              "============out log time==========03:04:05=======================\nmorning run\n\n"
              "============out log time==========08:04:05=======================\nevening run\n\n");
}

TEST_F(QLogTest, AFullLogFolderIsEmptiedBeforeTheNewFileOpens) {
    for (int existing : {99, 100}) {
        // The agent is released before its folder is deleted from under it.
        LogAgent::Release();
        std::filesystem::remove_all(LogFolder());
        std::filesystem::create_directories(LogFolder());
        for (int i = 0; i < existing; ++i)
            std::ofstream(LogFolder() / ("old" + std::to_string(i) + ".log")) << "x";
        // Creating the agent is enough to trigger the folder check: 99 files stay, 100 are
        // removed.
        LogAgent::Instance();
        const bool kept = std::filesystem::exists(LogFolder() / "old0.log");
        EXPECT_EQ(kept, existing < 100) << existing << " files";
    }
}

TEST_F(QLogTest, TheMasterSwitchAndEmptyMessagesLogNothing) {
    InitAsTheGame();
    log.lines.clear();
    QLog::print = false;
    QLog::Error("hidden");
    QLog::print = true;
    QLog::Error("");
    // If the hidden line had been buffered, this tick would write it. Not even a block header
    // appears.
    GameFrames(1);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(ReadFile(LogAgent::Instance().filePath()), "");
}

TEST_F(QLogTest, PausingWritesTheBufferedLinesAtOnce) {
    InitAsTheGame();
    GameFrames(1);  // spends the first, immediate write
    QLog::Error("before the pause");
    app->NotifyPause(true);
    // This runs the frame loop without QLog::Tick, so the write comes from the pause and not from
    // the regular tick.
    Frames(1);
    EXPECT_NE(ReadFile(LogAgent::Instance().filePath()).find("before the pause"), std::string::npos);
}

TEST_F(QLogTest, ALevelOutsideTheTableIsReportedOnTheConsole) {
    InitAsTheGame();
    log.lines.clear();
    // 9 lies beyond the eight mask slots. The exception is caught inside the call and becomes a
    // console line, so the caller does not see it.
    LogAgent::Instance().log(static_cast<QLogType>(9), "odd");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].second.rfind("[Exception] Exception occurred: std::out_of_range, Message: ", 0),
              0u)
        << log.lines[0].second;
}

}  // namespace
}  // namespace quell
