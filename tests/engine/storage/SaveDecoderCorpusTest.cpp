/*
 * Replays the seed files of the fuzz corpus as an ordinary test. Each regular file goes through
 * the fuzz entry point and then straight through DecodeSave, whose result is checked against the
 * prefix of the file name. A seed with neither prefix only has to get through the entry point with
 * 0.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/engine/storage/StorageTestSupport.h"

// The fuzz target itself, so the corpus runs through exactly what the fuzzer runs.
#include "fuzz/save_decoder.cpp"

namespace engine {
namespace {

const std::filesystem::path kCorpus = QUELL_TEST_DIR "/../../../fuzz/corpus/save_decoder";

TEST(SaveDecoderCorpus, EveryFileDecodesOrFailsCleanly) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().filename().string());
        const std::vector<std::uint8_t> bytes = testing::ReadBytes(entry.path());
        EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);

        // The seeds say in their names what they are.
        const std::string name = entry.path().filename().string();
        // The extension alone picks the encryption, so an encrypted seed saved without .qsav would
        // be decoded as plain text.
        const SaveEncryption encryption =
            entry.path().extension() == ".qsav" ? SaveEncryption::Aes : SaveEncryption::None;
        StorageResult<DecodedSave> decoded = DecodeSave(bytes, encryption, FuzzKeyFor, kFuzzName);
        if (name.rfind("valid-", 0) == 0) {
            EXPECT_TRUE(decoded) << decoded.error().Describe();
        } else if (name.rfind("damaged-", 0) == 0) {
            // Must be an ASSERT: the next line reads the error, which a successful result does not
            // have.
            ASSERT_FALSE(decoded);
            EXPECT_EQ(decoded.error().kind, StorageErrorKind::Damaged) << decoded.error().Describe();
        }
        ++files;
    }
    EXPECT_GE(files, 10) << "the seed corpus is missing from " << kCorpus;
}

}  // namespace
}  // namespace engine
