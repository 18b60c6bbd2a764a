/*
 * Damages a save file in many ways and checks what the next SaveFiles makes of it: the bad bytes
 * go to a copy whose name gives the reason, and the backup or the defaults take over. AllDamages
 * builds the table, AllCases doubles it, and the DamagedSaveFile fixture takes one case through
 * writing, damaging, repairing and reading again. Each of these steps uses a new SaveFiles,
 * because an instance keeps the document it has loaded. The tests after it cover a damaged backup,
 * a write that fails and leftover temporary files.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "engine/storage/SaveFiles.h"
#include "engine/storage/SaveWriteQueue.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using quell::testing::CapturedLog;
using quell::testing::TempFolder;
using testing::FilesStartingWith;
using testing::ReadBytes;
using testing::WriteBytes;

using Bytes = std::vector<std::uint8_t>;

// One way to spoil a file. The test reads the file into memory, lets apply edit the bytes and
// writes them back, so apply may also change the length.
struct Damage {
    // Ends up in the gtest case name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    std::string name;
    SaveEncryption encryption;
    std::function<void(Bytes&)> apply;
    std::string keptAs;  // the reason in the name of the copy kept aside
};

// The XOR changes one bit, so the byte is sure to differ from before. With at() a file shorter
// than expected throws instead of writing past the end.
void Flip(Bytes& b, std::size_t at) {
    b.at(at) ^= 0x20;
}

// Header: magic 0, version 4, reserved 5, salt 8, key check 24, nonce 32, tag 44, ciphertext from 60.
std::string ReasonForHeaderByte(std::size_t at) {
    if (at == 4) return "newer";  // 1 ^ 0x20 reads as version 33
    // Salt and key check. After a change in either, the derived key and the stored check no longer
    // agree, which looks the same as a wrong password.
    if (at >= 8 && at < 32) return "wrongkey";
    // The rest is magic, reserved bytes, nonce and tag. A broken magic counts as damage here,
    // while readable JSON in place of an encrypted file is told apart as wrongencoding.
    return "corrupt";
}

std::vector<Damage> AllDamages() {
    std::vector<Damage> damages;
    for (std::size_t at = 0; at < 60; ++at) {
        // The offset is captured by value because the lambda runs long after this loop has ended.
        damages.push_back({"HeaderByte" + std::to_string(at), SaveEncryption::Aes,
                           [at](Bytes& b) { Flip(b, at); }, ReasonForHeaderByte(at)});
    }
    // The cuts fall on and around the field borders: 59 is one byte short of a header, 60 a header
    // with no body, 61 a single body byte. All must be reported as corrupt, even where the version
    // or the salt is still whole.
    for (std::size_t cut : {0, 3, 4, 5, 8, 24, 32, 44, 59, 60, 61}) {
        damages.push_back({"CutAt" + std::to_string(cut), SaveEncryption::Aes,
                           [cut](Bytes& b) { b.resize(cut); }, "corrupt"});
    }
    const auto aes = [&](std::string name, std::function<void(Bytes&)> apply, std::string why) {
        damages.push_back({std::move(name), SaveEncryption::Aes, std::move(apply), std::move(why)});
    };
    aes(
        "FirstBodyByte", [](Bytes& b) { Flip(b, 60); }, "corrupt");
    aes(
        "LastBodyByte", [](Bytes& b) { Flip(b, b.size() - 1); }, "corrupt");
    aes(
        "CutBeforeTheEnd", [](Bytes& b) { b.pop_back(); }, "corrupt");
    // The header has no length field, so the extra byte is taken as ciphertext and the tag no
    // longer matches.
    aes(
        "LongerByOne", [](Bytes& b) { b.push_back(0); }, "corrupt");
    aes(
        "Garbage", [](Bytes& b) { std::fill(b.begin(), b.end(), std::uint8_t(0xA5)); }, "corrupt");
    // Zero is below the known versions and counts as damage; a number above them, as in the next
    // case, means a newer format.
    aes(
        "VersionZero", [](Bytes& b) { b.at(4) = 0; }, "corrupt");
    aes(
        "NewerVersion", [](Bytes& b) { b.at(4) = 200; }, "newer");
    aes(
        "PlainTextWhereEncrypted",
        [](Bytes& b) {
            const std::string text = R"({"score_current":{"type":"int","value":7}})";
            b.assign(text.begin(), text.end());
        },
        "wrongencoding");
    const auto plain = [&](std::string name, std::function<void(Bytes&)> apply, std::string why) {
        damages.push_back({std::move(name), SaveEncryption::None, std::move(apply), std::move(why)});
    };
    plain(
        "PlainTruncated", [](Bytes& b) { b.resize(b.size() / 2); }, "corrupt");
    plain(
        "PlainGarbage", [](Bytes& b) { b.at(0) = 'x'; }, "corrupt");
    // A file of zero bytes is damage, not a save without keys, so the backup is used if there is
    // one.
    plain(
        "PlainEmpty", [](Bytes& b) { b.clear(); }, "corrupt");
    plain(
        "PlainEntryMalformed",
        [](Bytes& b) {
            // The text still parses as JSON afterwards, so this covers the check of the entries
            // themselves. It needs an int entry in the file, which WriteScore provides; without
            // one, replace would throw.
            std::string text(b.begin(), b.end());
            text.replace(text.find("\"int\""), 5, "\"bool\"");  // the value no longer fits its tag
            b.assign(text.begin(), text.end());
        },
        "corrupt");
    plain(
        "EncryptedWherePlain",
        [](Bytes& b) {
            // The four magic bytes in front are enough for the file to be taken as encrypted,
            // although the rest is still plain JSON.
            b.insert(b.begin(), {'Q', 'S', 'A', 'V'});
        },
        "wrongencoding");
    return damages;
}

struct DamageCase {
    Damage damage;
    bool withBackup;
};

// The 84 damages (60 header bytes, 11 cuts, 8 more encrypted and 5 plain) give 168 cases.
std::vector<DamageCase> AllCases() {
    std::vector<DamageCase> cases;
    for (const Damage& damage : AllDamages()) {
        cases.push_back({damage, true});
        cases.push_back({damage, false});
    }
    return cases;
}

class DamagedSaveFile : public ::testing::TestWithParam<DamageCase> {
protected:
    const Damage& damage() const { return GetParam().damage; }
    SaveSettings Settings() const { return {"file_userdata.es3", damage().encryption, "TrovaLune"}; }
    std::filesystem::path Main() const { return folder_ / "file_userdata.es3"; }
    SaveFileOptions Options() const {
        SaveFileOptions options;
        options.syncWrites = false;
        // A fixed clock makes the time stamp in the name of the kept copy predictable. The test
        // looks for this very instant, written in UTC.
        options.now = [] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
        };
        return options;
    }
    // Each call is a run of its own. A second call must pass another value, since setting an equal
    // one writes nothing and would leave no backup.
    void WriteScore(int value) {
        SaveFiles files(folder_.path(), Options());
        ASSERT_TRUE(files.Set(Settings(), "score_current", value));
    }
    TempFolder folder_;
};

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveFile, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    return info.param.damage.name + (info.param.withBackup ? "WithBackup" : "WithoutBackup");
});

// Whatever happened to the file, the game starts, nothing on disk is lost, and saving goes on.
TEST_P(DamagedSaveFile, IsKeptAsideAndTheBackupOrTheDefaultsTakeItsPlace) {
    WriteScore(1);
    if (GetParam().withBackup) WriteScore(2);  // the file holds 2, its backup 1
    Bytes bytes = ReadBytes(Main());
    damage().apply(bytes);
    WriteBytes(Main(), bytes);

    // -1 is the default handed to Get below, so it stands for nothing having been restored.
    const int expected = GetParam().withBackup ? 1 : -1;
    CapturedLog log;
    {
        SaveFiles files(folder_.path(), Options());
        StorageResult<int> score = files.Get(Settings(), "score_current", -1);
        ASSERT_TRUE(score) << score.error().Describe();
        EXPECT_EQ(score.value(), expected);
        ASSERT_TRUE(files.Set(Settings(), "has_guide", false)) << "the next save lands";
    }
    const auto aside =
        FilesStartingWith(folder_.path(), "file_userdata.es3." + damage().keptAs + "-20231114-221320");
    ASSERT_EQ(aside.size(), 1u) << "kept aside as ." << damage().keptAs;
    // Compared with the damaged bytes, not with the file as it was first saved.
    EXPECT_EQ(ReadBytes(aside[0]), bytes) << "the unreadable bytes are kept as they were";
    ASSERT_EQ(log.CountAt(LogLevel::Error), 1) << "reported once";
    EXPECT_TRUE(
        log.Contains(GetParam().withBackup ? "restored from its backup" : "starting from the defaults"));

    // The next run reads the file without any repair.
    CapturedLog quiet;
    SaveFiles files(folder_.path(), Options());
    EXPECT_EQ(files.Get(Settings(), "score_current", -1).value(), expected);
    EXPECT_FALSE(files.Get(Settings(), "has_guide", true).value());
    EXPECT_TRUE(quiet.lines.empty());
}

TEST(SaveFileRecovery, ADamagedBackupIsKeptAsideTooAndTheFileStartsEmpty) {
    TempFolder folder;
    SaveFileOptions options;
    options.syncWrites = false;
    const SaveSettings s{"f.es3", SaveEncryption::Aes, "pw"};
    {
        SaveFiles files(folder.path(), options);
        // Two different values, so that the second write leaves the first one behind as f.es3.bak.
        ASSERT_TRUE(files.Set(s, "k", 1));
        ASSERT_TRUE(files.Set(s, "k", 2));
    }
    for (const char* name : {"f.es3", "f.es3.bak"}) {
        Bytes bytes = ReadBytes(folder / name);
        // Byte 70 lies past the 60-byte header, so the key check still passes and the body is what
        // fails.
        bytes.at(70) ^= 1;
        WriteBytes(folder / name, bytes);
    }
    CapturedLog log;
    SaveFiles files(folder.path(), options);
    // Open is the first access and gets the error. By the time of the Get below the file has been
    // moved aside, and the default comes back without an error.
    EXPECT_EQ(files.Open(s).error().kind, StorageErrorKind::Damaged);
    EXPECT_EQ(files.Get(s, "k", 0).value(), 0);
    EXPECT_EQ(FilesStartingWith(folder.path(), "f.es3.corrupt-").size(), 1u);
    EXPECT_EQ(FilesStartingWith(folder.path(), "f.es3.bak.corrupt-").size(), 1u);
    EXPECT_TRUE(log.Contains("its backup cannot be read either"));
}

TEST(SaveFileRecovery, AFailedWriteIsReportedOnceAndRetriedByTheNextChange) {
    TempFolder folder;
    SaveFileOptions options;
    options.syncWrites = false;
    const SaveSettings s{"f.es3", SaveEncryption::Aes, "pw"};
    SaveFiles files(folder.path(), options);
    ASSERT_TRUE(files.Set(s, "k", 1));
    // A folder where the temporary file must go makes every write fail.
    std::filesystem::create_directory(folder / "f.es3.tmp");
    {
        CapturedLog log;
        // These are 39 failing writes in a row, and they may leave only one line in the log.
        for (int value = 2; value <= 40; ++value)
            EXPECT_EQ(files.Set(s, "k", value).error().kind, StorageErrorKind::Io);
        EXPECT_EQ(log.lines.size(), 1u) << "one report per file and run";
        EXPECT_TRUE(log.Contains("could not be written"));
    }
    // A failed write does not roll back the value in memory: this instance goes on with 40, while
    // a new one still reads 1 from the disk.
    EXPECT_EQ(files.Get(s, "k", 0).value(), 40);
    EXPECT_EQ(SaveFiles(folder.path(), options).Get(s, "k", 0).value(), 1)
        << "the disk still has the old file";

    std::filesystem::remove(folder / "f.es3.tmp");
    // A write takes the whole document, so setting another key also brings the 40 to disk that
    // could not be written before.
    ASSERT_TRUE(files.Set(s, "other", 1));
    EXPECT_EQ(SaveFiles(folder.path(), options).Get(s, "k", 0).value(), 40);
}

TEST(SaveFileRecovery, HalfWrittenCopiesOfAKilledWriteAreRemovedOnFirstRead) {
    TempFolder folder;
    SaveFileOptions options;
    options.syncWrites = false;
    const SaveSettings s{"f.es3", SaveEncryption::None, {}};
    ASSERT_TRUE(SaveFiles(folder.path(), options).Set(s, "k", 1));
    // A lone brace is not valid JSON, so taking up either leftover as the save would show.
    WriteBytes(folder / "f.es3.tmp", {'{'});
    WriteBytes(folder / "f.es3.bak.tmp", {'{'});
    WriteBytes(folder / "other.tmp", {'x'});  // not ours
    SaveFiles files(folder.path(), options);
    EXPECT_EQ(files.Get(s, "k", 0).value(), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "f.es3.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder / "f.es3.bak.tmp"));
    EXPECT_TRUE(std::filesystem::exists(folder / "other.tmp"));
}

}  // namespace
}  // namespace engine
