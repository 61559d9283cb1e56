#include <benchmark/benchmark.h>

#include "base/file.h"
#include "bench/full_battle.h"
#include "rules/combat/simulator.h"

namespace {

// From the unit records to the result. A hit is one strike on one living target.
void ComputedBattle(benchmark::State& state) {
    rules::Simulator simulator(base::DefaultContentDir());
    const auto start = bench::FullBattle(simulator.m_rangers, simulator.m_kungfus);
    int64_t hits = 0;
    for ([[maybe_unused]] auto iteration : state) hits += simulator.Compute(start)->m_nHitCount;

    using benchmark::Counter;
    state.counters["hits"] = Counter(hits, Counter::kAvgIterations);
    state.counters["per_hit"] = Counter(hits, Counter::kIsRate | Counter::kInvert);
}

BENCHMARK(ComputedBattle)->Name("Battle/computed")->Unit(benchmark::kMicrosecond);

}  // namespace
