/*
 * Replays the stored fuzz inputs through the fuzz entry point as an ordinary test. The entry point
 * is renamed while its source is included, so it can be called under a name of its own.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The fuzz target itself, so the kept corpus runs through exactly what the fuzzer runs.
#define LLVMFuzzerTestOneInput FuzzTablesJson
#include "fuzz/tables_json.cpp"
#undef LLVMFuzzerTestOneInput

namespace quell {
namespace {

TEST(TablesFuzzCorpus, EveryKeptInputLoadsOrIsRefusedCleanly) {
    const std::filesystem::path corpus = QUELL_TEST_DIR "/../../fuzz/corpus/tables_json";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        EXPECT_EQ(FuzzTablesJson(bytes.data(), bytes.size()), 0);
        ++files;
    }
    // A nearly empty folder would otherwise pass, having checked next to nothing.
    EXPECT_GE(files, 5);
}

}  // namespace
}  // namespace quell
