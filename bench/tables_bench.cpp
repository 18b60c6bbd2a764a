// Start-up cost of the static tables: the eight start-up files as the game loads them, one
// difficulty group as loaded on demand, and the look-ups that run per analytics event and per
// booster icon.
#include <benchmark/benchmark.h>

#include "data/tables/TableDataManager.h"
#include "data/tables/TableRoundDifficultyDao.h"
#include "engine/resources/Resources.h"

namespace {

using quell::TableDataManager;

void BM_LoadStartUpTables(benchmark::State& state) {
    engine::Resources::SetRoot(QUELL_RESOURCE_DIR);
    for (auto _ : state) {
        TableDataManager::Instance().OnInit();
        benchmark::DoNotOptimize(TableDataManager::GetCount<quell::TableDot>());
    }
}
BENCHMARK(BM_LoadStartUpTables)->Unit(benchmark::kMicrosecond);

void BM_LoadDifficultyGroup(benchmark::State& state) {
    engine::Resources::SetRoot(QUELL_RESOURCE_DIR);
    for (auto _ : state) {
        quell::TableRoundDifficultyDao rows;
        rows.LoadDataFile("Tables/RoundDifficulty4.json");
        benchmark::DoNotOptimize(rows.GetAll().size());
    }
}
BENCHMARK(BM_LoadDifficultyGroup)->Unit(benchmark::kMicrosecond);

void BM_LookUpByTextAndInt(benchmark::State& state) {
    engine::Resources::SetRoot(QUELL_RESOURCE_DIR);
    TableDataManager::Instance().OnInit();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TableDataManager::GetById_S<quell::TableDot>("spinwheel"));
        benchmark::DoNotOptimize(TableDataManager::GetById_S<quell::TableItem>(3));
    }
}
BENCHMARK(BM_LookUpByTextAndInt);

}  // namespace
