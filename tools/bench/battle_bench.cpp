#include <benchmark/benchmark.h>

#include "base/file.h"
#include "bench/full_battle.h"
#include "rules/combat/simulator.h"

namespace {

// From the unit records to the result. A hit is one strike on one living target.
void ComputedBattle(benchmark::State& state) {
    rules::Simulator simulator(base::DefaultContentDir());
    auto start = bench::FullBattle(simulator.m_rangers, simulator.m_kungfus);
    // Tougher than in the game, so that buffs have time to pile up.
    for (auto& unit : start.m_tUnitRecords) unit.m_nInitHp = unit.m_finalAttr[rules::FightAttr::MaxHP] *= 4;
    int64_t hits = 0;
    for ([[maybe_unused]] auto iteration : state) hits += simulator.Compute(start)->m_nHitCount;

    using benchmark::Counter;
    state.counters["hits"] = Counter(hits, Counter::kAvgIterations);
    state.counters["per_hit"] = Counter(hits, Counter::kIsRate | Counter::kInvert);
}

BENCHMARK(ComputedBattle)->Name("Battle/computed")->Unit(benchmark::kMicrosecond);

}  // namespace
