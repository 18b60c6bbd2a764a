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
#include "tests/support/TempFolder.h"

namespace quell::testing {

// Error lines of the game's log reach the captured engine console, and table files can be
// written into a resources folder of the test's own, which the game reads while the test runs.
class TablesFixture : public ::testing::Test {
protected:
    TablesFixture() {
        std::filesystem::create_directories(root / "Tables");
        previousRoot = engine::Resources::root();
        LogAgent::Release();
        QLog::Init("-1", "Warning|Error", "-1");
    }
    ~TablesFixture() override {
        LogAgent::Release();
        engine::Resources::SetRoot(previousRoot);
    }

    // Makes the test's folder the game's resources; the shipped files are no longer seen.
    void UseOwnResources() { engine::Resources::SetRoot(root); }
    void WriteTable(std::string_view fileName, std::string_view text) {
        std::ofstream(root / "Tables" / fileName, std::ios::binary) << text;
    }

    CapturedLog log;
    TempFolder temp;
    std::filesystem::path root = temp.path();
    std::filesystem::path previousRoot;
};

}  // namespace quell::testing
