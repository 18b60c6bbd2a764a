// Save-file costs for a document the size of a late-game "file_userdata.es3" (about 20 KB).
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveCodec.h"
#include "engine/storage/SaveFiles.h"

namespace {

using engine::SaveEncryption;
using engine::SaveFileOptions;
using engine::SaveFiles;
using engine::SaveSettings;
using nlohmann::json;

// Each benchmark makes its BenchFolder before its SaveFiles, so the SaveFiles is destroyed first
// and the directory is removed only once nothing in the benchmark uses it.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quell-storage-bench-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string, and afterwards it holds the name of the directory that was created.
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~BenchFolder() {
        // The overload with an error_code reports a failed removal without throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The last field is the same text that BM_DecodeFromDisk hands to DeriveFolderKey. The two must
// stay equal, or the key derived there will not match the encrypted file.
SaveSettings Settings(bool encrypted) {
    return {"file_userdata.es3", encrypted ? SaveEncryption::Aes : SaveEncryption::None, "TrovaLune"};
}

// About 20 KB once encoded: counters, flags, dates, a round record and the daily records.
void FillDocument(SaveFiles& files, const SaveSettings& s) {
    // counter_7 is the key the read benchmarks ask for, and it holds 7 * 37 = 259. Keep the name
    // if these loops change.
    for (int i = 0; i < 120; ++i) (void)files.Set(s, "counter_" + std::to_string(i), i * 37);
    for (int i = 0; i < 40; ++i) (void)files.Set(s, "flag_" + std::to_string(i), i % 3 == 0);
    for (int i = 0; i < 20; ++i) {
        (void)files.Set(s, "time_" + std::to_string(i),
                        engine::SaveDateTime(std::chrono::microseconds(1'700'000'000'000'000 + i)));
    }
    // Indexing the empty object with a new name adds a null value, and the first push_back turns
    // that null into an array. Day 29, the last, gets target 2900, progress 203 and done false.
    json daily = json::object();
    for (int d = 0; d < 30; ++d) {
        daily["dailyDatas"].push_back(
            {{"day", d}, {"target", d * 100}, {"progress", d * 7}, {"done", d % 2 == 0}});
    }
    (void)files.Set(s, "daily_challenge", daily);
    (void)files.Set(s, "round", std::string(9000, 'r'));
}

void BM_WriteOneKey(benchmark::State& state) {
    const bool encrypted = state.range(0) != 0;
    SaveFileOptions options;
    options.syncWrites = state.range(1) != 0;
    BenchFolder folder;
    SaveFiles files(folder.path(), options);
    const SaveSettings s = Settings(encrypted);
    FillDocument(files, s);
    // Read after FillDocument, because this form of file_size throws when the file does not exist.
    state.counters["file_bytes"] = double(std::filesystem::file_size(folder.path() / "file_userdata.es3"));
    int score = 0;
    // The score grows before each write, so no iteration stores the value that is already there.
    for (auto _ : state) {
        if (!files.Set(s, "score_current", ++score)) state.SkipWithError("write failed");
    }
}
// The product of the two lists gives four runs: plain and encrypted, each with and without synced
// writes.
BENCHMARK(BM_WriteOneKey)
    ->ArgNames({"encrypted", "fsync"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A file read and decoded with the key already derived: what the library pays per file after start-up.
void BM_DecodeFromDisk(benchmark::State& state) {
    const bool encrypted = state.range(0) != 0;
    SaveFileOptions options;
    options.syncWrites = false;
    BenchFolder folder;
    {
        // The writer lives in its own scope, so it is gone before the loop reads the file straight
        // from disk. Filling the file stays outside the timed part.
        SaveFiles files(folder.path(), options);
        FillDocument(files, Settings(encrypted));
    }
    const auto path = folder.path() / "file_userdata.es3";
    std::optional<engine::SaveKey> key;
    // The key is derived on the first call and reused after that, whatever salt comes in. This
    // holds because every iteration decodes the same unchanged file, and so meets the same salt.
    const engine::SaveKeySource keyFor = [&](const engine::SaveSalt& salt,
                                             int) -> engine::StorageResult<engine::SaveKey> {
        if (!key) key = engine::DeriveFolderKey("TrovaLune", salt).value();
        return *key;
    };
    for (auto _ : state) {
        auto bytes = engine::ReadWholeFile(path, std::size_t(1) << 26);
        auto decoded =
            engine::DecodeSave(bytes.value(), encrypted ? SaveEncryption::Aes : SaveEncryption::None, keyFor,
                               "file_userdata.es3");
        if (!decoded) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_DecodeFromDisk)->ArgName("encrypted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The first read of a file in a run, key derivation included.
void BM_FirstReadInARun(benchmark::State& state) {
    const bool encrypted = state.range(0) != 0;
    SaveFileOptions options;
    options.syncWrites = false;
    BenchFolder folder;
    {
        SaveFiles files(folder.path(), options);
        FillDocument(files, Settings(encrypted));
    }
    for (auto _ : state) {
        // A new SaveFiles in each iteration keeps a look-up from using what the previous object
        // held in memory. Making and destroying the object is part of the measured time.
        SaveFiles files(folder.path(), options);
        auto value = files.Get(Settings(encrypted), "counter_7", 0);
        if (!value) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FirstReadInARun)->ArgName("encrypted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Asks the object that wrote the document for the same key over and over, the counterpart of
// BM_FirstReadInARun, where each look-up gets a new object.
void BM_GetCached(benchmark::State& state) {
    SaveFileOptions options;
    options.syncWrites = false;
    BenchFolder folder;
    SaveFiles files(folder.path(), options);
    const SaveSettings s = Settings(true);
    FillDocument(files, s);
    for (auto _ : state) {
        auto value = files.Get(s, "counter_7", 0);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_GetCached);

}  // namespace
