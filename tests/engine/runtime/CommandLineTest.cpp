/*
 * Feeds argument lists straight to ParseCommandLine, which returns either the filled options or an
 * error carrying a message. One test reads the parsed fields back, the other runs a table of
 * malformed lists through a loop.
 */
#include <gtest/gtest.h>

#include "engine/runtime/CommandLine.h"

namespace engine {
namespace {

TEST(CommandLine, ParsesEveryOption) {
    // --data-dir takes its value after an equals sign while the other options take theirs from the
    // next argument, so both spellings are covered.
    auto r = ParseCommandLine({"--headless", "--frames", "60", "--data-dir=/tmp/d", "--screenshot", "s.png",
                               "--fixed-dt", "0.016", "--seed", "42", "--autoplay", "3", "--server",
                               "http://x", "--ads", "hang", "--size", "1536x2048"});
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_TRUE(r->headless);
    EXPECT_EQ(r->frames, 60);
    EXPECT_EQ(r->dataDir, "/tmp/d");
    EXPECT_EQ(r->screenshot, "s.png");
    EXPECT_DOUBLE_EQ(r->fixedDt, 0.016);
    EXPECT_EQ(r->seed, 42u);
    EXPECT_EQ(r->autoplay, 3);
    EXPECT_EQ(r->server, "http://x");
    EXPECT_EQ(r->ads, DesktopAdAnswer::Hang);
    EXPECT_EQ(r->width, 1536);
    EXPECT_EQ(r->height, 2048);
    // With no arguments parsing still succeeds, leaving width at 0 and ads at Grant.
    EXPECT_EQ(ParseCommandLine({})->width, 0);
    EXPECT_EQ(ParseCommandLine({})->ads, DesktopAdAnswer::Grant);
}

TEST(CommandLine, RejectsBadArgumentsWithOneLine) {
    // A value has to match in full: 10x is refused for its trailing letter, 1080X1920 for the
    // capital X, and --headless=1 because that switch takes no value.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "abc"},
        {"--frames", "-3"},
        {"--frames", "10x"},
        {"--seconds", "nan"},
        {"--fixed-dt", "0"},
        {"--bogus"},
        {"--headless=1"},
        {"--seed", "-1"},
        {"--data-dir", ""},
        {"--ads", "Grant"},
        {"--ads", ""},
        {"--size", "1080"},
        {"--size", "x1920"},
        {"--size", "1080x"},
        {"--size", "0x960"},
        {"--size", "-5x9"},
        {"--size", "1080X1920"},
        {"--size", "99999x99999"},
        {"--size", "1080x1920x3"},
    };
    for (const auto& args : bad) {
        auto r = ParseCommandLine(args);
        EXPECT_FALSE(r) << args[0];
        EXPECT_FALSE(r.error().message.empty());
        EXPECT_EQ(r.error().message.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
