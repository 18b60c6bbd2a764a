// StringUtils::Format next to fmt::format on the same texts.
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/core.h>

#include "core/text/StringUtils.h"

namespace {

// The numbers are kept as text too, so both formatters only copy strings and no integer conversion
// enters the comparison.
const std::string kName = "LoginJob";
const std::string kStatus = "Failed";
const std::string kTotal = "1234";
const std::string kBlocked = "12";
const std::string kStalled = "3";
const std::string kExecuted = "1219";
const std::string kReason = "the server did not answer in time";

void BM_StringUtilsOneArgument(benchmark::State& state) {
    // DoNotOptimize keeps the compiler from dropping a string nobody reads. Building and freeing
    // that string are part of the time.
    for (auto _ : state) benchmark::DoNotOptimize(quell::StringUtils::Format("Job CANCELLED: {0}", kName));
}
BENCHMARK(BM_StringUtilsOneArgument);

void BM_FmtOneArgument(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(fmt::format("Job CANCELLED: {0}", kName));
}
BENCHMARK(BM_FmtOneArgument);

void BM_StringUtilsSevenArguments(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(quell::StringUtils::Format(
            "Job FAILED: {0} [{1}] in {2}ms (blocked {3}ms, stalled {4}ms, executed {5}ms) Reason: {6}",
            kName, kStatus, kTotal, kBlocked, kStalled, kExecuted, kReason));
    }
}
BENCHMARK(BM_StringUtilsSevenArguments);

// Template and arguments must stay identical to the StringUtils case above, or the two times no
// longer compare.
void BM_FmtSevenArguments(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(fmt::format(
            "Job FAILED: {0} [{1}] in {2}ms (blocked {3}ms, stalled {4}ms, executed {5}ms) Reason: {6}",
            kName, kStatus, kTotal, kBlocked, kStalled, kExecuted, kReason));
    }
}
BENCHMARK(BM_FmtSevenArguments);

// The comma form gives the field width, with a negative one for left alignment; the fmt case below
// spells the same layout in its own syntax.
void BM_StringUtilsAligned(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(quell::StringUtils::Format("[{0,-12}|{1,8}]", kName, kTotal));
}
BENCHMARK(BM_StringUtilsAligned);

// The result is 23 characters: LoginJob with 4 spaces after it, 1234 with 4 before it, and the
// three marks around them.
void BM_FmtAligned(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(fmt::format("[{0:<12}|{1:>8}]", kName, kTotal));
}
BENCHMARK(BM_FmtAligned);

}  // namespace
