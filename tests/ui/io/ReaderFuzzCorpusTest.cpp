/*
 * Runs each kept corpus file through the matching fuzz target as an ordinary test, with the
 * targets compiled straight into this unit.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The fuzz targets themselves, so the kept corpora run through exactly what the fuzzer runs.
#define LLVMFuzzerTestOneInput FuzzByteReader
#include "fuzz/byte_reader.cpp"
#undef LLVMFuzzerTestOneInput
// Both sources define the same entry point, so each is renamed while it is included; otherwise the
// two definitions would clash.
#define LLVMFuzzerTestOneInput FuzzCsvReader
#include "fuzz/csv_reader.cpp"
#undef LLVMFuzzerTestOneInput

namespace quell {
namespace {

int ReplayCorpus(const std::string& name, int (*target)(const std::uint8_t*, std::size_t)) {
    const std::filesystem::path corpus = std::filesystem::path(QUELL_TEST_DIR "/../../fuzz/corpus") / name;
    int files = 0;
    // Throws if the folder is missing, which fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        // Stream buffer iterators keep whitespace bytes, which formatted reading would skip.
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        EXPECT_EQ(target(bytes.data(), bytes.size()), 0);
        ++files;
    }
    return files;
}

TEST(ReaderFuzzCorpus, EveryKeptInputReadsToTheEnd) {
    // The lower bound keeps an empty folder from passing unnoticed.
    EXPECT_GE(ReplayCorpus("byte_reader", FuzzByteReader), 2);
    EXPECT_GE(ReplayCorpus("csv_reader", FuzzCsvReader), 2);
}

}  // namespace
}  // namespace quell
