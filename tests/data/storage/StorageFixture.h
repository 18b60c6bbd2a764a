/*
 * Gives storage tests a game whose disk, clock and error reports are under their control.
 * Restart() opens the preferences on a temporary folder, attaches new save files to the shared
 * StorageManager and runs its start-up. The log and the reported messages belong to the fixture,
 * so they add up over several restarts. The helpers reach around the manager to plant or inspect
 * files directly.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/prefs/PlayerPrefs.h"
#include "data/storage/IExceptionReporter.h"
#include "data/storage/StorageManager.h"
#include "engine/app/Clocks.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFiles.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

namespace quell {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in DateTime's own
// namespace, outside testing.
inline void PrintTo(const DateTime& time, std::ostream* out) {
    *out << time.ToString();
}

}  // namespace quell

namespace quell::testing {

// Keeps a reference to the caller's list, which must outlive it. Each restart makes a new
// reporter, yet all of them append to the same list.
class FakeExceptionReporter final : public IExceptionReporter {
public:
    explicit FakeExceptionReporter(std::vector<std::string>& messages) : messages_(messages) {}
    void Report(const std::exception& exception) override { messages_.emplace_back(exception.what()); }

private:
    std::vector<std::string>& messages_;
};

inline engine::SaveFileOptions FastSaves() {
    engine::SaveFileOptions options;
    options.syncWrites = false;
    return options;
}

// The storage manager on a fresh temporary data folder, under a pinned wall clock. Restart()
// stands for quitting and starting the game again on the same folder.
class StorageFixture : public ::testing::Test {
protected:
    // 2024-03-05 10:00:00 UTC
    static constexpr std::int64_t kStartMillis = 1'709'632'800'000;

    // With startNow false nothing is started, so a test can put old files in the folder before its
    // first Restart(). The clock is pinned first, so the start already runs under it.
    explicit StorageFixture(bool startNow = true) {
        clock = std::make_shared<engine::FixedWallClock>(kStartMillis, 0);
        previousClock_ = engine::IWallClock::SetCurrent(clock);
        if (startNow) Restart();
    }

    // The manager is a singleton that outlives the fixture. It lets go of the preferences before
    // PlayerPrefs closes them, and the earlier clock returns so that later tests don't run on the
    // pinned one.
    ~StorageFixture() override {
        storage().Attach(nullptr, nullptr);
        PlayerPrefs::Close();
        engine::IWallClock::SetCurrent(previousClock_);
    }

    StorageManager& storage() { return StorageManager::Instance(); }

    // A new run: everything in memory is dropped and the storage starts up again from the disk.
    void Restart() {
        storage().Attach(nullptr, nullptr);
        PlayerPrefs::Open(folder);
        // Taken again after every Open, so that tests and manager work on the preferences of the
        // current run.
        preferences = PlayerPrefs::preferences();
        storage().Attach(std::make_unique<engine::SaveFiles>(folder, FastSaves()), preferences,
                         std::make_unique<FakeExceptionReporter>(reported));
        storage().OnInit();
    }

    // A file as an earlier version of the game left it: plain JSON under its own name.
    template <class T>
    void WritePlain(const std::string& file, const std::string& key, const T& value) {
        engine::SaveFiles plain(folder, FastSaves());
        // ASSERT_TRUE returns from this helper only; the calling test carries on, though it is
        // marked as failed.
        ASSERT_TRUE(plain.Set<T>(engine::SaveSettings{file, engine::SaveEncryption::None, {}}, key, value));
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(folder / name); }

    // Finds files whose full name a test can't know, such as those with a suffix added on
    // conversion. The order is whatever the directory iterator yields.
    std::vector<std::string> NamesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }

    // Binary mode keeps encrypted bytes unchanged. A file that can't be opened reads as empty
    // text.
    std::string ReadText(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void WriteText(const std::string& name, const std::string& text) const {
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out << text;
    }

    CapturedLog log;
    TempFolder temp;
    // Initialised from temp, so it must stay declared after it.
    std::filesystem::path folder = temp.path();
    std::shared_ptr<engine::FixedWallClock> clock;
    engine::Preferences* preferences = nullptr;  // the open PlayerPrefs
    std::vector<std::string> reported;

private:
    std::shared_ptr<engine::IWallClock> previousClock_;
};

}  // namespace quell::testing
