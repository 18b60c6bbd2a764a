#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/log/LogAgent.h"
#include "core/log/QLog.h"
#include "engine/resources/Resources.h"
#include "tests/support/CapturedLog.h"

namespace quell::testing {

// Error lines of the game's log reach the captured engine console, and table files can be
// written into a resources folder of the test's own, which the game reads while the test runs.
class TablesFixture : public ::testing::Test {
protected:
    TablesFixture() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() / "quell-tables" /
               (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Tables");
        previousRoot = engine::Resources::root();
        LogAgent::Release();
        QLog::Init("-1", "Warning|Error", "-1");
    }
    ~TablesFixture() override {
        LogAgent::Release();
        engine::Resources::SetRoot(previousRoot);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Makes the test's folder the game's resources; the shipped files are no longer seen.
    void UseOwnResources() { engine::Resources::SetRoot(root); }
    void WriteTable(std::string_view fileName, std::string_view text) {
        std::ofstream(root / "Tables" / fileName, std::ios::binary) << text;
    }

    CapturedLog log;
    std::filesystem::path root;
    std::filesystem::path previousRoot;
};

}  // namespace quell::testing
