#include <functional>

#include <gtest/gtest.h>

#include "engine/storage/SaveFiles.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using testing::FilesStartingWith;
using testing::LogCapture;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

using Bytes = std::vector<std::uint8_t>;

struct Damage {
    const char* name;
    SaveEncryption encryption;
    std::function<void(Bytes&)> apply;
    // Damage to the salt or key check reads as another password; only a good backup tells them apart.
    bool readsAsWrongPassword = false;
};

void Flip(Bytes& b, std::size_t at) {
    b.at(at) ^= 0x20;
}

// Header offsets: magic 0, salt 8, key check 24, nonce 32, tag 44, ciphertext from 60.
const Damage kDamages[] = {
    {"EncryptedMagic", SaveEncryption::Aes, [](Bytes& b) { Flip(b, 1); }},
    {"EncryptedReservedByte", SaveEncryption::Aes, [](Bytes& b) { Flip(b, 6); }},
    {"EncryptedSalt", SaveEncryption::Aes, [](Bytes& b) { Flip(b, 10); }, true},
    {"EncryptedKeyCheck", SaveEncryption::Aes, [](Bytes& b) { Flip(b, 25); }, true},
    {"EncryptedNonce", SaveEncryption::Aes, [](Bytes& b) { Flip(b, 40); }},
    {"EncryptedTag", SaveEncryption::Aes, [](Bytes& b) { Flip(b, 50); }},
    {"EncryptedFirstCipherByte", SaveEncryption::Aes, [](Bytes& b) { Flip(b, 60); }},
    {"EncryptedLastCipherByte", SaveEncryption::Aes, [](Bytes& b) { Flip(b, b.size() - 1); }},
    {"EncryptedTruncatedBody", SaveEncryption::Aes, [](Bytes& b) { b.resize(b.size() - 5); }},
    {"EncryptedTruncatedHeader", SaveEncryption::Aes, [](Bytes& b) { b.resize(30); }},
    {"EncryptedEmpty", SaveEncryption::Aes, [](Bytes& b) { b.clear(); }},
    {"PlainTruncated", SaveEncryption::None, [](Bytes& b) { b.resize(b.size() / 2); }},
    {"PlainGarbled", SaveEncryption::None, [](Bytes& b) { b.at(0) = 'x'; }},
    {"PlainEntryMalformed", SaveEncryption::None,
     [](Bytes& b) {
         std::string text(b.begin(), b.end());
         text.replace(text.find("\"int\""), 5, "\"bool\"");  // the value no longer fits its tag
         b.assign(text.begin(), text.end());
     }},
    {"PlainEmpty", SaveEncryption::None, [](Bytes& b) { b.clear(); }},
};

class DamagedSaveFile : public ::testing::TestWithParam<Damage> {
protected:
    SaveSettings Settings() const { return {"file_userdata.es3", GetParam().encryption, "TrovaLune"}; }
    std::filesystem::path Main() const { return folder_ / "file_userdata.es3"; }
    SaveFileOptions Options() const {
        SaveFileOptions options;
        options.syncWrites = false;
        options.now = [] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
        };
        return options;
    }
    void WriteScore(int value) {
        SaveFiles files(folder_.path(), Options());
        ASSERT_TRUE(files.Set(Settings(), "score_current", value));
    }
    Bytes DamageMain() {
        Bytes bytes = ReadBytes(Main());
        GetParam().apply(bytes);
        WriteBytes(Main(), bytes);
        return bytes;
    }
    TempFolder folder_;
};

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedSaveFile, IsMovedAsideAndTheBackupTakesItsPlace) {
    WriteScore(1);
    WriteScore(2);  // the file holds 2, its backup 1
    const Bytes damaged = DamageMain();

    LogCapture log;
    {
        SaveFiles files(folder_.path(), Options());
        StorageResult<int> score = files.Get(Settings(), "score_current", 0);
        ASSERT_TRUE(score) << score.error().Describe();
        EXPECT_EQ(score.value(), 1);
    }
    const auto aside = FilesStartingWith(folder_.path(), "file_userdata.es3.corrupt-20231114-221320");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), damaged) << "the damaged bytes are kept as they were";
    EXPECT_TRUE(log.Contains("is damaged")) << "the damage is logged";
    EXPECT_TRUE(log.Contains("restored from its backup"));

    // The backup was put back in place, so the next run reads it without any repair.
    LogCapture quiet;
    SaveFiles files(folder_.path(), Options());
    EXPECT_EQ(files.Get(Settings(), "score_current", 0).value(), 1);
    EXPECT_TRUE(quiet.lines().empty());
}

TEST_P(DamagedSaveFile, WithoutABackupFailsLoudlyThenStartsAfresh) {
    WriteScore(5);  // a first write leaves no backup
    const Bytes damaged = DamageMain();

    LogCapture log;
    SaveFiles files(folder_.path(), Options());
    StorageStatus opened = files.Open(Settings());
    ASSERT_FALSE(opened);
    if (GetParam().readsAsWrongPassword) {
        // Left exactly as it is: a build with the right password may still read it.
        EXPECT_EQ(opened.error().kind, StorageErrorKind::WrongPassword);
        EXPECT_EQ(files.Set(Settings(), "score_current", 9).error().kind, StorageErrorKind::WrongPassword);
        EXPECT_EQ(ReadBytes(Main()), damaged);
        return;
    }
    EXPECT_EQ(opened.error().kind, StorageErrorKind::Damaged);
    EXPECT_TRUE(log.Contains("no backup"));
    EXPECT_EQ(FilesStartingWith(folder_.path(), "file_userdata.es3.corrupt-").size(), 1u);

    // Once reported, the file starts empty; the damaged copy stays on disk.
    EXPECT_EQ(files.Get(Settings(), "score_current", -1).value(), -1);
    ASSERT_TRUE(files.Set(Settings(), "score_current", 9));
    SaveFiles fresh(folder_.path(), Options());
    EXPECT_EQ(fresh.Get(Settings(), "score_current", 0).value(), 9);
    EXPECT_EQ(FilesStartingWith(folder_.path(), "file_userdata.es3.corrupt-").size(), 1u);
}

TEST(SaveFileRecovery, ADamagedBackupIsMovedAsideToo) {
    TempFolder folder;
    SaveFileOptions options;
    options.syncWrites = false;
    const SaveSettings s{"f.es3", SaveEncryption::Aes, "pw"};
    {
        SaveFiles files(folder.path(), options);
        ASSERT_TRUE(files.Set(s, "k", 1));
        ASSERT_TRUE(files.Set(s, "k", 2));
    }
    for (const char* name : {"f.es3", "f.es3.bak"}) {
        Bytes bytes = ReadBytes(folder / name);
        bytes.at(70) ^= 1;
        WriteBytes(folder / name, bytes);
    }
    LogCapture log;
    SaveFiles files(folder.path(), options);
    EXPECT_EQ(files.Get(s, "k", 0).error().kind, StorageErrorKind::Damaged);
    EXPECT_EQ(FilesStartingWith(folder.path(), "f.es3.corrupt-").size(), 1u);
    EXPECT_EQ(FilesStartingWith(folder.path(), "f.es3.bak.corrupt-").size(), 1u);
    EXPECT_FALSE(files.FileExists(s));
}

TEST(SaveFileRecovery, AFailedWriteIsKeptInMemoryAndRetriedByFlush) {
    TempFolder folder;
    SaveFileOptions options;
    options.syncWrites = false;
    const SaveSettings s{"f.es3", SaveEncryption::Aes, "pw"};
    SaveFiles files(folder.path(), options);
    ASSERT_TRUE(files.Set(s, "k", 1));
    // A folder where the temporary file must go makes every write fail.
    std::filesystem::create_directory(folder / "f.es3.tmp");
    {
        LogCapture log;
        EXPECT_EQ(files.Set(s, "k", 2).error().kind, StorageErrorKind::Io);
        EXPECT_TRUE(log.Contains("could not be written"));
    }
    EXPECT_EQ(files.Get(s, "k", 0).value(), 2);
    EXPECT_EQ(SaveFiles(folder.path(), options).Get(s, "k", 0).value(), 1)
        << "the disk still has the old file";

    std::filesystem::remove(folder / "f.es3.tmp");
    ASSERT_TRUE(files.Flush());
    EXPECT_EQ(SaveFiles(folder.path(), options).Get(s, "k", 0).value(), 2);
}

}  // namespace
}  // namespace engine
