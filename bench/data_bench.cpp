// Start-up and in-round costs of the save files as the game uses them: opening all eight encrypted
// files at start-up, and saving a full round snapshot after a move.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "data/records/GameRecorder.h"
#include "data/records/IRoundBoard.h"
#include "data/storage/StorageManager.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFiles.h"

namespace {

using quell::StorageManager;

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quell-data-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

engine::SaveFileOptions Options(bool sync) {
    engine::SaveFileOptions options;
    options.syncWrites = sync;
    return options;
}

void StartStorage(const std::filesystem::path& folder, engine::Preferences& preferences, bool sync) {
    StorageManager::Instance().Attach(std::make_unique<engine::SaveFiles>(folder, Options(sync)),
                                      &preferences);
    StorageManager::Instance().OnInit();
}

// A full 5 x 5 board with both hands.
class FullBoard final : public quell::IRoundBoard {
public:
    quell::GameType gameType() const override { return quell::GameType::MainGame; }
    std::vector<quell::DiceData> UsedDices() const override {
        std::vector<quell::DiceData> dices;
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 5; ++col) {
                dices.push_back({1 + (row * 5 + col) % 6, row, col, col == 2, quell::SealType::None});
            }
        }
        return dices;
    }
    std::optional<quell::DiceData> DiceAt(int, int) const override { return std::nullopt; }
    bool HasSlot(int row, int col) const override { return row >= 0 && row < 5 && col >= 0 && col < 5; }
    void DeleteHandDices() override {}
    void DeleteNextHandDices() override {}
    void ClearAll() override {}
    void PlaceDices(const std::vector<quell::DiceData>&) override {}
    void SetCurrentScore(int) override {}
    int CrowdedShapeId() const override { return 0; }
};

// Start-up reads a key of each file: every file is read, its key derived and the document
// decrypted and parsed.
void BM_OpenAllEightFilesAtStartUp(benchmark::State& state) {
    BenchFolder folder;
    {
        engine::Preferences preferences(folder.path(), Options(false));
        StartStorage(folder.path(), preferences, false);
        StorageManager& storage = StorageManager::Instance();
        for (std::string_view file : StorageManager::AllFiles()) {
            for (int i = 0; i < 40; ++i) storage.Save("key_" + std::to_string(i), i * 31, file);
        }
        storage.Attach(nullptr, nullptr);
    }
    for (auto _ : state) {
        engine::Preferences preferences(folder.path(), Options(false));
        StartStorage(folder.path(), preferences, false);
        int sum = 0;
        for (std::string_view file : StorageManager::AllFiles()) {
            sum += StorageManager::Instance().Load("key_7", file, 0);
        }
        benchmark::DoNotOptimize(sum);
        StorageManager::Instance().Attach(nullptr, nullptr);
    }
}
BENCHMARK(BM_OpenAllEightFilesAtStartUp)->Unit(benchmark::kMillisecond);

// A move on a full board with ten snapshots kept: the record is appended, trimmed and written.
// Arg 1 writes as the game does (each write synced to disk), 0 shows the cost without the sync.
void BM_SaveFullRoundSnapshot(benchmark::State& state) {
    BenchFolder folder;
    engine::Preferences preferences(folder.path(), Options(false));
    StartStorage(folder.path(), preferences, state.range(0) != 0);
    FullBoard board;
    quell::GameRecorder recorder(board);
    recorder.randomNumbers = {3, 4};
    recorder.nextRandomNumbers = {5, 6};
    recorder.RecordItemUsed(2, 1);
    for (std::size_t i = 0; i < quell::MachineRecordData::kMaxRoundDatas; ++i) recorder.RecordDatas();
    for (auto _ : state) recorder.RecordDatas();
    state.counters["record_bytes"] =
        static_cast<double>(StorageManager::Instance().GetRoundStringValue("round").size());
    StorageManager::Instance().Attach(nullptr, nullptr);
}
BENCHMARK(BM_SaveFullRoundSnapshot)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
