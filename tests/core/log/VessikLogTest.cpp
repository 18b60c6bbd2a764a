/*
 * Captures what the static log front ends write and checks both text and level. VessikLog and
 * LogManager obey the same `enabled` switch, so turning it off silences both.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/log/LogManager.h"
#include "core/log/VessikLog.h"
#include "tests/support/CapturedLog.h"

namespace quell::LoomFramework {
namespace {

TEST(VessikLog, JoinsItsValuesWithoutSeparatorsAtTheRightLevel) {
    testing::CapturedLog log;
    const char* absent = nullptr;
    VessikLog::Log("a", 1, "b");
    // A bool prints as `True` and a null C string adds no text, so the line ends right after
    // `True`.
    VessikLog::LogWarning("ready: ", true, absent);
    LogManager::LogError("code ", 2.5);
    LogManager::Log("via ", "manager");
    EXPECT_EQ(log.lines, (decltype(log.lines){{engine::LogLevel::Info, "a1b"},
                                              {engine::LogLevel::Warning, "ready: True"},
                                              {engine::LogLevel::Error, "code 2.5"},
                                              {engine::LogLevel::Info, "via manager"}}));
}

TEST(VessikLog, WritesNothingWhileSwitchedOff) {
    testing::CapturedLog log;
    VessikLog::enabled = false;
    LogManager::LogWarning("hidden");
    LogManager::LogException(std::runtime_error("hidden too"));
    // The switch is static and outlives the test, so it has to go back on before the next
    // expectations and later tests.
    VessikLog::enabled = true;
    EXPECT_TRUE(log.lines.empty());
    LogManager::LogException(std::runtime_error("disk full"));
    EXPECT_EQ(log.lines, (decltype(log.lines){{engine::LogLevel::Error, "std::runtime_error: disk full"}}));
}

}  // namespace
}  // namespace quell::LoomFramework
