/*
 * Checks how SaveFiles keeps typed values under keys, in plain JSON files and in encrypted ones.
 * An instance holds on to the documents it has loaded, so a test that is about the disk reads
 * through a second SaveFiles or looks at the raw bytes. Fast, Plain and Encrypted build the
 * options and settings, and the SaveFilesByEncryption fixture runs its tests once for each
 * encoding. The SaveKeys tests at the end cover the keys: one salt for a folder, the logical name
 * as part of the key, and files of the first format.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/storage/SaveFiles.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using nlohmann::json;
using quell::testing::TempFolder;
using testing::FilesStartingWith;
using testing::ReadBytes;

// Leaves out the sync on every write. The tests read back within the same running system, so they
// see the same bytes without it.
SaveFileOptions Fast() {
    SaveFileOptions options;
    options.syncWrites = false;
    return options;
}

SaveSettings Plain(std::string path) {
    return {std::move(path), SaveEncryption::None, {}};
}
// The shared default password lets separate calls with the same path mean the same readable file.
// Tests about passwords pass their own.
SaveSettings Encrypted(std::string path, std::string password = "TrovaLune") {
    return {std::move(path), SaveEncryption::Aes, std::move(password)};
}

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    // The braces pick the constructor from two iterators, so zero bytes in an encrypted file are
    // kept and a search covers the whole file.
    return {bytes.begin(), bytes.end()};
}

// gtest builds a new fixture for each test and parameter, so every run starts with a folder of its
// own and the file names below cannot collide.
class SaveFilesByEncryption : public ::testing::TestWithParam<SaveEncryption> {
protected:
    SaveSettings Settings(std::string path) const {
        return GetParam() == SaveEncryption::Aes ? Encrypted(std::move(path)) : Plain(std::move(path));
    }
    TempFolder folder_;
};

INSTANTIATE_TEST_SUITE_P(Both, SaveFilesByEncryption,
                         ::testing::Values(SaveEncryption::None, SaveEncryption::Aes), [](const auto& info) {
                             return info.param == SaveEncryption::Aes ? "Aes" : "Plain";
                         });

TEST_P(SaveFilesByEncryption, EveryKeyTypeRoundTripsThroughTheDisk) {
    const SaveSettings s = Settings("file_userdata.es3");
    // The 123456 microseconds at the end would be lost if times were stored in seconds or
    // milliseconds.
    const SaveDateTime when = SaveDateTime(std::chrono::microseconds(1'718'000'000'123'456));
    // One day and one microsecond before the epoch: negative and not a whole second, which shows
    // up a conversion that rounds towards zero.
    const SaveDateTime beforeEpoch = SaveDateTime(std::chrono::microseconds(-86'400'000'001));
    // Covers an array, a nested object, a null and text outside ASCII in one value.
    const json object = {{"signings", {1, 2, 3}}, {"nested", {{"a", nullptr}, {"b", "文字"}}}};
    const json array = json::array({1, "two", 3.5, json::object()});
    {
        SaveFiles files(folder_.path(), Fast());
        ASSERT_TRUE(files.Set(s, "yes", true));
        ASSERT_TRUE(files.Set(s, "no", false));
        ASSERT_TRUE(files.Set(s, "int_min", std::numeric_limits<int>::min()));
        ASSERT_TRUE(files.Set(s, "int_max", std::numeric_limits<int>::max()));
        ASSERT_TRUE(files.Set<std::int64_t>(s, "long_min", std::numeric_limits<std::int64_t>::min()));
        ASSERT_TRUE(files.Set<std::int64_t>(s, "long_max", std::numeric_limits<std::int64_t>::max()));
        // 0.1 has no exact binary form, and the float and the double nearest to it differ. Both
        // are compared exactly below, so the text in the file must carry enough digits for each
        // type.
        ASSERT_TRUE(files.Set(s, "float", 0.1f));
        // Close to the largest finite float, about 3.4028e38, so it must not turn into infinity on
        // the way.
        ASSERT_TRUE(files.Set(s, "float_big", -3.4e38f));
        ASSERT_TRUE(files.Set(s, "double", 0.1));
        ASSERT_TRUE(files.Set(s, "double_tiny", 1e-300));
        ASSERT_TRUE(files.Set(s, "text", "已经是新数据了 \"quoted\"\n\ttab"));
        ASSERT_TRUE(files.Set(s, "empty_text", std::string()));
        ASSERT_TRUE(files.Set(s, "when", when));
        ASSERT_TRUE(files.Set(s, "before_epoch", beforeEpoch));
        ASSERT_TRUE(files.Set(s, "object", object));
        ASSERT_TRUE(files.Set(s, "array", array));
    }
    SaveFiles files(folder_.path(), Fast());  // nothing cached: everything comes from the file
    // The defaults passed here differ from the stored values, so a key that got lost cannot pass
    // as read.
    EXPECT_TRUE(files.Get(s, "yes", false).value());
    EXPECT_FALSE(files.Get(s, "no", true).value());
    EXPECT_EQ(files.Get(s, "int_min", 0).value(), std::numeric_limits<int>::min());
    EXPECT_EQ(files.Get(s, "int_max", 0).value(), std::numeric_limits<int>::max());
    // The type has to be spelled out: a literal 0 alone would ask for an int, and a key stored as
    // another type reads as the default.
    EXPECT_EQ(files.Get<std::int64_t>(s, "long_min", 0).value(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(files.Get<std::int64_t>(s, "long_max", 0).value(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(files.Get(s, "float", 0.0f).value(), 0.1f);
    EXPECT_EQ(files.Get(s, "float_big", 0.0f).value(), -3.4e38f);
    EXPECT_EQ(files.Get(s, "double", 0.0).value(), 0.1);
    EXPECT_EQ(files.Get(s, "double_tiny", 0.0).value(), 1e-300);
    EXPECT_EQ(files.Get(s, "text", "").value(), "已经是新数据了 \"quoted\"\n\ttab");
    // An empty text that was stored is a value of its own and must not be mistaken for an absent
    // key.
    EXPECT_EQ(files.Get(s, "empty_text", "default").value(), "");
    EXPECT_EQ(files.Get(s, "when", SaveDateTime{}).value(), when);
    EXPECT_EQ(files.Get(s, "before_epoch", SaveDateTime{}).value(), beforeEpoch);
    EXPECT_EQ(files.Get(s, "object", json()).value(), object);
    EXPECT_EQ(files.Get(s, "array", json()).value(), array);
    // One key for each of the 16 sets above, so none was dropped or written over another.
    EXPECT_EQ(files.Keys(s).value().size(), 16u);
}

TEST_P(SaveFilesByEncryption, AbsentKeysAndMissingFilesGiveTheDefault) {
    SaveFiles files(folder_.path(), Fast());
    const SaveSettings s = Settings("file_dot.es3");
    EXPECT_FALSE(files.FileExists(s));
    EXPECT_EQ(files.Get(s, "guide_step", -1).value(), -1);
    EXPECT_TRUE(files.Get(s, "first_open", true).value());
    EXPECT_FALSE(files.HasKey(s, "guide_step").value());
    EXPECT_TRUE(files.Keys(s).value().empty());
    EXPECT_FALSE(files.FileExists(s)) << "reading must not create the file";
    // Get covers a missing file with the default, whereas Open tells the caller about it.
    EXPECT_EQ(files.Open(s).error().kind, StorageErrorKind::NotFound);
}

TEST_P(SaveFilesByEncryption, AKeyOfAnotherTypeReadsAsTheDefault) {
    SaveFiles files(folder_.path(), Fast());
    const SaveSettings s = Settings("types.es3");
    ASSERT_TRUE(files.Set(s, "int", 5));
    ASSERT_TRUE(files.Set(s, "float", 2.5f));
    ASSERT_TRUE(files.Set(s, "text", "5"));
    ASSERT_TRUE(files.Set(s, "json", json::object({{"a", 1}})));
    // Each of the four keys is read as eight types, leaving out its own. The stored type tag
    // decides, not whether the value would fit: the text "5" is not parsed as a number.
    for (const char* key : {"int", "float", "text", "json"}) {
        SCOPED_TRACE(key);
        const std::string k = key;
        if (k != "int") {
            EXPECT_EQ(files.Get(s, key, -7).value(), -7);
        }
        if (k != "float") {
            EXPECT_EQ(files.Get(s, key, -7.0f).value(), -7.0f);
        }
        if (k != "text") {
            EXPECT_EQ(files.Get(s, key, "dflt").value(), "dflt");
        }
        if (k != "json") {
            EXPECT_EQ(files.Get(s, key, json("dflt")).value(), json("dflt"));
        }
        // No key here was stored with one of these last four types, so they need no exception. The
        // int 5 is not widened to 64 bits or to a double either.
        EXPECT_EQ(files.Get<std::int64_t>(s, key, -7).value(), -7);
        EXPECT_EQ(files.Get(s, key, -7.0).value(), -7.0);
        EXPECT_TRUE(files.Get(s, key, true).value());
        EXPECT_EQ(files.Get(s, key, SaveDateTime{}).value(), SaveDateTime{});
    }
}

TEST_P(SaveFilesByEncryption, KeysAreListedChangedAndDeleted) {
    const SaveSettings s = Settings("file_round.es3");
    {
        SaveFiles files(folder_.path(), Fast());
        ASSERT_TRUE(files.Set(s, "round", "{}"));
        // The other key is a prefix of this one, so deleting this one must compare whole names.
        ASSERT_TRUE(files.Set(s, "roundchain", "{}"));
        ASSERT_TRUE(files.Set(s, "round", "{\"step\":2}"));
        ASSERT_TRUE(files.DeleteKey(s, "roundchain"));
        // Deleting a key that does not exist counts as success.
        ASSERT_TRUE(files.DeleteKey(s, "never_written"));
    }
    SaveFiles files(folder_.path(), Fast());
    // Read from disk by a new instance, so the deletion has to have reached the file and not just
    // memory.
    EXPECT_EQ(files.Keys(s).value(), std::vector<std::string>{"round"});
    EXPECT_EQ(files.Get(s, "round", "").value(), "{\"step\":2}");
    EXPECT_TRUE(files.HasKey(s, "round").value());
    EXPECT_FALSE(files.HasKey(s, "roundchain").value());
}

TEST_P(SaveFilesByEncryption, DeletingAFileRemovesItAndItsBackup) {
    SaveFiles files(folder_.path(), Fast());
    const SaveSettings s = Settings("file_shop.es3");
    ASSERT_TRUE(files.Set(s, "total_purchase", 1));
    // The second, different value makes the first version the backup, which the deletion below
    // must remove as well.
    ASSERT_TRUE(files.Set(s, "total_purchase", 2));
    ASSERT_TRUE(files.FileExists(s));
    ASSERT_TRUE(std::filesystem::exists(folder_ / "file_shop.es3.bak"));
    ASSERT_TRUE(files.DeleteFile(s));
    EXPECT_FALSE(files.FileExists(s));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "file_shop.es3"));
    // A backup left behind would still hold the data the caller asked to delete.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "file_shop.es3.bak"));
    // Asked of the same instance, so the document in memory must be gone along with the file.
    EXPECT_EQ(files.Get(s, "total_purchase", 0).value(), 0);
    EXPECT_TRUE(files.DeleteFile(s)) << "deleting a missing file is fine";
}

TEST_P(SaveFilesByEncryption, TheDocumentIsReadOnceAndKept) {
    SaveFiles files(folder_.path(), Fast());
    const SaveSettings s = Settings("cached.es3");
    ASSERT_TRUE(files.Set(s, "a", 1));
    // Someone else's change on disk is not seen: the library owns its files.
    testing::WriteBytes(folder_ / "cached.es3", {'{', '}'});
    // An empty object is a readable file with no keys, so going back to the disk would give 0 here
    // instead of 1.
    EXPECT_EQ(files.Get(s, "a", 0).value(), 1);
}

TEST_P(SaveFilesByEncryption, ValuesAFileCannotHoldAreRefusedAndTheFileStaysWritable) {
    SaveFiles files(folder_.path(), Fast());
    const SaveSettings s = Settings("refused.es3");
    ASSERT_TRUE(files.Set(s, "kept", 1));
    const auto before = ReadBytes(folder_ / "refused.es3");

    // JSON has no notation for NaN or infinity, so such a number could not be read back.
    EXPECT_EQ(files.Set(s, "nan", std::nan("")).error().kind, StorageErrorKind::InvalidArgument);
    EXPECT_EQ(files.Set(s, "inf", std::numeric_limits<float>::infinity()).error().kind,
              StorageErrorKind::InvalidArgument);
    // The bytes FF and FE never occur in UTF-8.
    EXPECT_EQ(files.Set(s, "bad_utf8", std::string("\xff\xfe")).error().kind,
              StorageErrorKind::InvalidArgument);
    // Keys are checked like values: C3 starts a two-byte character whose second byte is absent.
    EXPECT_EQ(files.Set(s, std::string("\xc3"), 1).error().kind, StorageErrorKind::InvalidArgument);
    // The number sits inside an array, so the check has to go through the whole value and not just
    // its top level.
    EXPECT_EQ(files.Set(s, "json_nan", json::array({1, std::nan("")})).error().kind,
              StorageErrorKind::InvalidArgument);
    json deep = json::array();
    // The value starts as one level and each pass wraps another around it, which makes
    // kMaxSaveJsonDepth + 2 levels in the end.
    for (int i = 0; i < kMaxSaveJsonDepth + 1; ++i) deep = json::array({deep});
    EXPECT_EQ(files.Set(s, "deep", deep).error().kind, StorageErrorKind::InvalidArgument);

    EXPECT_EQ(ReadBytes(folder_ / "refused.es3"), before) << "nothing is written for a refused value";
    EXPECT_FALSE(files.HasKey(s, "bad_utf8").value());
    // Every write takes the whole document, so a refused value that stayed in memory would make
    // this save fail too.
    EXPECT_TRUE(files.Set(s, "next", 2));
    SaveFiles fresh(folder_.path(), Fast());
    // Only the two accepted keys may be in the file.
    EXPECT_EQ(fresh.Keys(s).value(), (std::vector<std::string>{"kept", "next"}));
}

TEST(SaveFiles, AnEncryptedFileHidesItsContentAndUsesAFreshNonceEveryWrite) {
    TempFolder folder;
    SaveFiles files(folder.path(), Fast());
    const SaveSettings s = Encrypted("secret.es3");
    ASSERT_TRUE(files.Set(s, "user_id", "player-secret-id"));
    const auto first = ReadBytes(folder / "secret.es3");
    ASSERT_TRUE(files.Set(s, "user_id", "player-secret-id"));
    EXPECT_EQ(ReadBytes(folder / "secret.es3"), first) << "a set that changes nothing writes nothing";
    // Only the last letter changes, so both files have the same length and can be compared field
    // by field below.
    ASSERT_TRUE(files.Set(s, "user_id", "player-secret-ie"));
    const auto second = ReadBytes(folder / "secret.es3");

    EXPECT_EQ(AsText(first).substr(0, 4), "QSAV");
    // Neither the value nor the name of the key may be readable in the file; the magic in front is
    // the part left in the open.
    EXPECT_EQ(AsText(first).find("player-secret-id"), std::string::npos);
    EXPECT_EQ(AsText(first).find("user_id"), std::string::npos);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(std::equal(first.begin() + 8, first.begin() + 24, second.begin() + 8)) << "one salt per file";
    // Bytes 32 to 43 are the nonce. The salt, and with it the key, stays the same from write to
    // write, so each write needs a nonce of its own.
    EXPECT_FALSE(std::equal(first.begin() + 32, first.begin() + 44, second.begin() + 32)) << "nonce reused";
}

TEST(SaveFiles, AnEncryptedFileNeedsAPassword) {
    TempFolder folder;
    SaveFiles files(folder.path(), Fast());
    // Refused at the Set itself, before a file is made, as the last check of this test confirms.
    EXPECT_EQ(files.Set(Encrypted("a.es3", ""), "k", 1).error().kind, StorageErrorKind::InvalidArgument);
    // An empty path is refused in the same way, even for a plain file that needs no password.
    EXPECT_EQ(files.Set(Plain(""), "k", 1).error().kind, StorageErrorKind::InvalidArgument);
    EXPECT_FALSE(files.FileExists(Encrypted("a.es3", "")));
}

TEST(SaveFiles, APlainFileIsItsJsonText) {
    TempFolder folder;
    SaveFiles files(folder.path(), Fast());
    ASSERT_TRUE(files.Set(Plain("plain.es3"), "score_current", 12));
    // Both sides are parsed before comparing, so spacing in the file does not matter, only its
    // content. Each key holds its type tag next to the value.
    EXPECT_EQ(json::parse(AsText(ReadBytes(folder / "plain.es3"))),
              json::parse(R"({"score_current":{"type":"int","value":12}})"));
}

TEST(SaveFiles, AFileOfAnotherPasswordOrEncodingIsKeptAsideAndSavingGoesOn) {
    TempFolder folder;
    {
        SaveFiles files(folder.path(), Fast());
        ASSERT_TRUE(files.Set(Encrypted("enc.es3", "first"), "k", 1));
        ASSERT_TRUE(files.Set(Plain("plain.es3"), "k", 1));
    }
    // Taken before the second instance opens the files, since that moves them aside under other
    // names.
    const auto encrypted = ReadBytes(folder / "enc.es3");
    const auto plain = ReadBytes(folder / "plain.es3");
    quell::testing::CapturedLog log;
    SaveFiles files(folder.path(), Fast());

    // Open has to come before any Get: the first access meets the bad file and returns the error,
    // and later ones work from the defaults.
    EXPECT_EQ(files.Open(Encrypted("enc.es3", "second")).error().kind, StorageErrorKind::WrongPassword);
    EXPECT_EQ(files.Open(Encrypted("plain.es3")).error().kind, StorageErrorKind::WrongEncryption);
    // Reported once; from then on the files work from the defaults and take new saves.
    EXPECT_EQ(files.Get(Encrypted("enc.es3", "second"), "k", 0).value(), 0);
    ASSERT_TRUE(files.Set(Encrypted("enc.es3", "second"), "k", 2));
    ASSERT_TRUE(files.Set(Encrypted("plain.es3"), "k", 3));
    // Read by a new instance, which shows that the file on disk now belongs to the second
    // password.
    EXPECT_EQ(SaveFiles(folder.path(), Fast()).Get(Encrypted("enc.es3", "second"), "k", 0).value(), 2);
    EXPECT_EQ(SaveFiles(folder.path(), Fast()).Get(Encrypted("plain.es3"), "k", 0).value(), 3);

    // Nothing is lost: the unreadable bytes are kept under names that say why.
    const auto wrongKey = FilesStartingWith(folder.path(), "enc.es3.wrongkey-");
    const auto wrongEncoding = FilesStartingWith(folder.path(), "plain.es3.wrongencoding-");
    ASSERT_EQ(wrongKey.size(), 1u);
    ASSERT_EQ(wrongEncoding.size(), 1u);
    EXPECT_EQ(ReadBytes(wrongKey[0]), encrypted);
    EXPECT_EQ(ReadBytes(wrongEncoding[0]), plain);
    // Two files, two reports, although each file is used several times after its first failure.
    EXPECT_EQ(log.CountContaining("cannot be read"), 2);
}

TEST(SaveFiles, CopyReEncodesBetweenPlainAndEncrypted) {
    TempFolder folder;
    const SaveSettings plain = Plain("file_userdata.es3");
    const SaveSettings hidden = Encrypted("aGlkZGVu.dat");
    // The folder sub does not exist yet, so the copy has to create it.
    const SaveSettings back = Plain("sub/roundtrip.es3");
    {
        SaveFiles files(folder.path(), Fast());
        ASSERT_TRUE(files.Set(plain, "score_current", 40));
        ASSERT_TRUE(files.Set(plain, "has_guide", false));
        ASSERT_TRUE(files.Set(plain, "item_data", json::object({{"1", 3}})));
        ASSERT_TRUE(files.Copy(plain, hidden));
        // The source of this copy is the encrypted file just written, so the values pass through
        // both encodings before they are compared.
        ASSERT_TRUE(files.Copy(hidden, back));
    }
    EXPECT_EQ(AsText(ReadBytes(folder / "aGlkZGVu.dat")).substr(0, 4), "QSAV");
    SaveFiles files(folder.path(), Fast());
    for (const SaveSettings& s : {plain, hidden, back}) {
        SCOPED_TRACE(s.path.string());
        // The keys come back in alphabetical order, not in the order they were set.
        EXPECT_EQ(files.Keys(s).value(),
                  (std::vector<std::string>{"has_guide", "item_data", "score_current"}));
        EXPECT_EQ(files.Get(s, "score_current", 0).value(), 40);
        EXPECT_FALSE(files.Get(s, "has_guide", true).value());
        EXPECT_EQ(files.Get(s, "item_data", json()).value(), json::object({{"1", 3}}));
    }
    // The source is checked before the target is touched; the next line relies on that.
    EXPECT_EQ(files.Copy(Plain("missing.es3"), hidden).error().kind, StorageErrorKind::NotFound);
    EXPECT_EQ(files.Get(hidden, "score_current", 0).value(), 40) << "a failed copy leaves the target alone";
}

TEST(SaveFiles, CopyCanReEncodeAFileInPlace) {
    TempFolder folder;
    SaveFiles files(folder.path(), Fast());
    ASSERT_TRUE(files.Set(Plain("same.es3"), "k", 7));
    // Source and target are one path and differ only in encryption, so the source must be read in
    // full before it is overwritten.
    ASSERT_TRUE(files.Copy(Plain("same.es3"), Encrypted("same.es3")));
    // The same instance loaded this path as plain and must now answer for it as encrypted.
    EXPECT_EQ(files.Get(Encrypted("same.es3"), "k", 0).value(), 7);
    SaveFiles fresh(folder.path(), Fast());
    // Had the file stayed plain on disk, a new instance would put it aside as wrongly encoded and
    // return 0.
    EXPECT_EQ(fresh.Get(Encrypted("same.es3"), "k", 0).value(), 7);
}

TEST(SaveFiles, RelativePathsLiveInTheSaveFolderAndAbsoluteOnesWhereTheySay) {
    TempFolder folder;
    TempFolder elsewhere;
    SaveFiles files(folder.path(), Fast());
    ASSERT_TRUE(files.Set(Plain("rel.es3"), "k", 1));
    // The absolute path leads into a second temporary folder, so a file put under the save folder
    // instead would not be found there.
    ASSERT_TRUE(files.Set(Plain((elsewhere / "abs.es3").string()), "k", 1));
    EXPECT_TRUE(std::filesystem::exists(folder / "rel.es3"));
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "abs.es3"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// file_game_setting.es3 must stay first: one test below damages it and then expects the files from
// index 1 on to be readable, and another compares every salt with that of the first entry.
const std::vector<std::string> kEightFiles = {"file_game_setting.es3", "file_round.es3", "file_userdata.es3",
                                              "file_challenge.es3",    "file_sdk.es3",   "file_dot.es3",
                                              "file_history.es3",      "file_shop.es3"};

TEST(SaveKeys, AStartDerivesOneKeyForEveryFileOfTheFolder) {
    TempFolder folder;
    {
        SaveFiles files(folder.path(), Fast());
        for (const std::string& name : kEightFiles) ASSERT_TRUE(files.Set(Encrypted(name), "k", 1));
        // Eight encrypted files, one derivation: the first file brings it about and the others use
        // its result.
        EXPECT_EQ(files.keys().derivations(), 1);
    }
    // Cuts the salt, bytes 8 to 23 of the header, out of the raw file, so the comparison does not
    // depend on what SaveFiles reports.
    const auto salt = [&](const std::string& name) {
        const auto bytes = ReadBytes(folder / name);
        return std::vector<std::uint8_t>(bytes.begin() + 8, bytes.begin() + 24);
    };
    // A new instance has its own count, so the check at the end covers eight reads and one new
    // file together.
    SaveFiles files(folder.path(), Fast());
    for (const std::string& name : kEightFiles) {
        EXPECT_EQ(salt(name), salt(kEightFiles[0])) << name << " carries the folder's salt";
        EXPECT_EQ(files.Get(Encrypted(name), "k", 0).value(), 1) << name;
    }
    // A file that did not exist before takes the folder's salt as well, otherwise it would need a
    // second derivation.
    ASSERT_TRUE(files.Set(Encrypted("file_new.es3"), "k", 2));
    EXPECT_EQ(files.keys().derivations(), 1);
}

TEST(SaveKeys, ADamagedSaltInOneFileLeavesTheOthersReadable) {
    TempFolder folder;
    {
        SaveFiles files(folder.path(), Fast());
        for (const std::string& name : kEightFiles) ASSERT_TRUE(files.Set(Encrypted(name), "k", 1));
    }
    auto bytes = ReadBytes(folder / "file_game_setting.es3");  // the first file by name
    // Byte 12 lies within the salt, so this file now names a salt that the other seven do not
    // have.
    bytes.at(12) ^= 0x20;
    testing::WriteBytes(folder / "file_game_setting.es3", bytes);

    quell::testing::CapturedLog log;
    SaveFiles files(folder.path(), Fast());
    // The damaged file is opened first on purpose: whatever its salt leads to must not be carried
    // over to the files read after it.
    EXPECT_EQ(files.Get(Encrypted("file_game_setting.es3"), "k", 0).value(), 0);
    for (std::size_t i = 1; i < kEightFiles.size(); ++i) {
        EXPECT_EQ(files.Get(Encrypted(kEightFiles[i]), "k", 0).value(), 1) << kEightFiles[i];
    }
    ASSERT_TRUE(files.Set(Encrypted("file_game_setting.es3"), "k", 3));
    // The new save replaces the damaged file with one that a later run can open.
    EXPECT_EQ(SaveFiles(folder.path(), Fast()).Get(Encrypted("file_game_setting.es3"), "k", 0).value(), 3);
    // A changed salt gives another key, so the damage shows as a wrong key and not as corrupt.
    EXPECT_EQ(FilesStartingWith(folder.path(), "file_game_setting.es3.wrongkey-").size(), 1u);
}

TEST(SaveKeys, AFileOpensUnderItsLogicalNameWhateverItIsCalledOnDisk) {
    TempFolder folder;
    SaveSettings hidden = Encrypted("aGlkZGVu.dat");
    // From here on the name the file is known by differs from its name on disk.
    hidden.logicalName = "file_round.es3";
    ASSERT_TRUE(SaveFiles(folder.path(), Fast()).Set(hidden, "round", "state"));
    std::filesystem::copy_file(folder / "aGlkZGVu.dat", folder / "kept-aside-copy");

    SaveSettings copy = hidden;
    // Only the path changes; the logical name stays, and that is what lets the copy open.
    copy.path = "kept-aside-copy";
    SaveFiles files(folder.path(), Fast());
    EXPECT_EQ(files.Get(copy, "round", "").value(), "state");

    // The name is part of the key and is authenticated: another file's name does not open it.
    SaveSettings otherName = hidden;
    otherName.logicalName = "file_userdata.es3";
    quell::testing::CapturedLog log;
    SaveFiles again(folder.path(), Fast());
    // The password is the right one, yet the other name leads to another key, so the error is the
    // same as for a wrong password.
    EXPECT_EQ(again.Open(otherName).error().kind, StorageErrorKind::WrongPassword);
}

TEST(SaveKeys, AFileOfTheFirstFormatIsReadAndWrittenBackInTheCurrentOne) {
    TempFolder folder;
    // Written by the first format: the key straight from the file's own salt.
    std::filesystem::copy_file(QUELL_TEST_DIR "/data/version1-userdata.qsav", folder / "file_userdata.es3");
    {
        SaveFiles files(folder.path(), Fast());
        EXPECT_EQ(files.Get(Encrypted("file_userdata.es3"), "score_current", 0).value(), 7);
        // Byte 4 of the header is the format version. It stays 1 after the Get, so the old file is
        // not converted until something is saved.
        EXPECT_EQ(ReadBytes(folder / "file_userdata.es3").at(4), 1) << "reading changes nothing on disk";
        // This changes one key but writes the whole document, which moves the old score to the
        // current format too.
        ASSERT_TRUE(files.Set(Encrypted("file_userdata.es3"), "has_guide", false));
    }
    // The version byte is now 2, and the new instance below finds both the old and the new key in
    // the file.
    EXPECT_EQ(ReadBytes(folder / "file_userdata.es3").at(4), 2);
    SaveFiles files(folder.path(), Fast());
    EXPECT_EQ(files.Get(Encrypted("file_userdata.es3"), "score_current", 0).value(), 7);
    EXPECT_FALSE(files.Get(Encrypted("file_userdata.es3"), "has_guide", true).value());
    // Once rewritten, the file needs just one derivation, like any other file of the folder.
    EXPECT_EQ(files.keys().derivations(), 1);
}

}  // namespace
}  // namespace engine
