#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/storage/SaveFiles.h"
#include "engine/storage/SaveWriteQueue.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using quell::testing::TempFolder;
using testing::FilesStartingWith;

// A writer killed at any moment must leave a file that reads back whole, with the old or the new value.
// With writes coalesced per frame, a frame's changes to one file land together or not at all.
struct WriterKind {
    SaveEncryption encryption;
    bool perFrame;
};

class KilledWriter : public ::testing::TestWithParam<WriterKind> {};

INSTANTIATE_TEST_SUITE_P(
    All, KilledWriter,
    ::testing::Values(WriterKind{SaveEncryption::None, false}, WriterKind{SaveEncryption::Aes, false},
                      WriterKind{SaveEncryption::None, true}, WriterKind{SaveEncryption::Aes, true}),
    [](const auto& info) {
        return std::string(info.param.encryption == SaveEncryption::Aes ? "Aes" : "Plain") +
               (info.param.perFrame ? "PerFrame" : "EverySet");
    });

TEST_P(KilledWriter, LeavesTheOldOrTheNewValueNeverABrokenFile) {
    TempFolder folder;
    const SaveSettings s{"file_round.es3", GetParam().encryption, "TrovaLune"};
    SaveFileOptions options;
    options.syncWrites = false;  // a killed process loses nothing the kernel already has
    const std::string payload(20000, 'r');
    {
        SaveFiles files(folder.path(), options);
        ASSERT_TRUE(files.Set(s, "round", payload));
        ASSERT_TRUE(files.Set(s, "counter", 0));
        ASSERT_TRUE(files.Set(s, "twin", 0));
    }

    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> delayMicros(0, 5000);
    int last = 0;
    for (int run = 0; run < 25; ++run) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Every other run syncs, so both paths of the writer get killed mid-way.
            SaveFileOptions childOptions = options;
            childOptions.syncWrites = run % 2 == 1;
            SaveFiles files(folder.path(), childOptions);
            int counter = files.Get(s, "counter", -1).value_or(-1);
            // Loaded (and the key derived): from here on the writer only writes.
            const char byte = 1;
            if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
            SaveWriteQueue::SetDeferring(GetParam().perFrame);
            for (int i = 0; i < 1'000'000; ++i) {
                ++counter;
                if (!files.Set(s, "counter", counter)) ::_exit(3);
                if (!files.Set(s, "twin", counter)) ::_exit(3);
                if (GetParam().perFrame && !SaveWriteQueue::FlushPending()) ::_exit(4);
                if (i == 0 && ::write(ready[1], &byte, 1) != 1) ::_exit(2);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        // On a slow machine one write can outlast every delay; some runs wait for the first one to land,
        // so the file's new value is read back too, not only the old one.
        if (run % 4 == 3) {
            ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        }
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);

        SaveFiles files(folder.path(), options);
        StorageResult<int> counter = files.Get(s, "counter", -1);
        ASSERT_TRUE(counter) << "run " << run << ": " << counter.error().Describe();
        EXPECT_GE(counter.value(), last) << "run " << run << " went back to an older value";
        if (GetParam().perFrame) {
            EXPECT_EQ(files.Get(s, "twin", -1).value(), counter.value()) << "run " << run << " split a frame";
        }
        EXPECT_EQ(files.Get(s, "round", "").value(), payload);
        last = counter.value();
    }
    EXPECT_GT(last, 0) << "the writer never got to write";
    EXPECT_TRUE(FilesStartingWith(folder.path(), "file_round.es3.corrupt").empty());
}

}  // namespace
}  // namespace engine
