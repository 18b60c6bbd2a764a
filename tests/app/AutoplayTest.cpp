#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The bot's tally line as numbers, by name.
std::map<std::string, long long> ParseTally(const std::string& line) {
    std::map<std::string, long long> values;
    std::istringstream in(line);
    std::string field;
    while (in >> field) {
        auto eq = field.find('=');
        if (eq != std::string::npos) values[field.substr(0, eq)] = std::stoll(field.substr(eq + 1));
    }
    return values;
}

// Starts the game as a player would, with the bot, in a fresh data folder.
FILE* StartBot(const fs::path& dataDir, int rounds, int seed, const std::string& extra = {}) {
    fs::remove_all(dataDir);
    std::string command = std::string("\"") + QUELL_GAME_EXE + "\" --headless --autoplay " +
                          std::to_string(rounds) + " --seed " + std::to_string(seed) + " --data-dir \"" +
                          dataDir.string() + "\" " + extra + " 2>/dev/null";
    return popen(command.c_str(), "r");
}

// Waits for a bot started by StartBot; the last line of its standard output is the tally.
std::string FinishBot(FILE* pipe, int* exitCode) {
    if (!pipe) return {};
    std::array<char, 4096> buffer{};
    std::string last;
    while (fgets(buffer.data(), buffer.size(), pipe)) {
        std::string line(buffer.data());
        if (line.rfind("rounds=", 0) == 0) last = line.substr(0, line.find_last_not_of("\r\n") + 1);
    }
    int status = pclose(pipe);
    if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return last;
}

std::string RunBot(const fs::path& dataDir, int rounds, int seed, int* exitCode) {
    return FinishBot(StartBot(dataDir, rounds, seed), exitCode);
}

// How many analytics lines of the run name the event.
int EventLines(const fs::path& dataDir, const std::string& name) {
    std::ifstream in(dataDir / "analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find("\"name\":\"" + name + "\"") != std::string::npos) ++count;
    return count;
}

class Autoplay : public ::testing::Test {
protected:
    quell::testing::TempFolder temp;
    fs::path root = temp.path();
};

TEST_F(Autoplay, PlaysWholeRoundsThroughThePlayersPath) {
    int exitCode = -1;
    std::string line = RunBot(root / "a", 2, 11, &exitCode);
    ASSERT_FALSE(line.empty()) << "no tally line";
    EXPECT_EQ(exitCode, 0) << line;
    auto tally = ParseTally(line);
    EXPECT_EQ(tally["rounds"], 2) << line;
    EXPECT_GT(tally["placements"], 10) << line;
    EXPECT_GT(tally["merges"], 0) << line;
    EXPECT_GT(tally["best"], 0) << line;
    EXPECT_GE(tally["score_total"], tally["best"]) << line;
}

TEST_F(Autoplay, TheSameSeedOnAFreshFolderReplaysTheSameRun) {
    std::string first = RunBot(root / "first", 1, 5, nullptr);
    std::string second = RunBot(root / "second", 1, 5, nullptr);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

// The bot tries each revival offer once by video: a round ends whatever the ad network answers,
// and only the answers that reach the screen show a video.
TEST_F(Autoplay, ARoundFinishesWhateverTheAdNetworkAnswers) {
    struct Case {
        const char* answer;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"grant", true}, {"skip", true}, {"fail", false}, {"never", false}, {"hang", true}};
    std::vector<FILE*> runs;
    for (const Case& c : cases)
        runs.push_back(StartBot(root / c.answer, 1, 3, std::string("--ads ") + c.answer));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        int exitCode = -1;
        std::string line = FinishBot(runs[i], &exitCode);
        EXPECT_EQ(exitCode, 0) << cases[i].answer << ": " << line;
        EXPECT_EQ(ParseTally(line)["rounds"], 1) << cases[i].answer << ": " << line;
        EXPECT_EQ(EventLines(root / cases[i].answer, "ShowRv") > 0, cases[i].shown) << cases[i].answer;
    }
}

}  // namespace

// Each challenge mode plays its daily definition to the end of its rounds, and a seed replays a
// run exactly.
TEST_F(Autoplay, PlaysEachChallengeModeAndReplaysASeed) {
    const char* modes[] = {"chain", "collect", "crowded", "overmax", "shape", "timelimit"};
    std::vector<FILE*> runs;
    for (int i = 0; i < 6; ++i)
        runs.push_back(StartBot(root / modes[i], 2, 2, std::string("--mode ") + modes[i]));
    FILE* replay = StartBot(root / "replay", 2, 2, "--mode chain");
    std::vector<std::string> lines;
    for (int i = 0; i < 6; ++i) {
        int exitCode = -1;
        lines.push_back(FinishBot(runs[static_cast<std::size_t>(i)], &exitCode));
        SCOPED_TRACE(modes[i]);
        ASSERT_FALSE(lines.back().empty()) << "no tally line";
        EXPECT_EQ(exitCode, 0) << lines.back();
        std::map<std::string, long long> tally = ParseTally(lines.back());
        EXPECT_EQ(tally["rounds"], 2);
        EXPECT_GT(tally["placements"], 0);
        EXPECT_EQ(tally.count("wins"), 1u);
        EXPECT_GE(EventLines(root / modes[i], "click_minigame"), 1);
    }
    EXPECT_EQ(FinishBot(replay, nullptr), lines[0]);
}
