// tripod-bench: runs the benchmarks that the files beside this one register.
#include <benchmark/benchmark.h>

#include "base/log.h"
#include "bench/openings.h"

int main(int argc, char** argv) {
    base::SetLogLevel(base::LogLevel::Muted);
    benchmark::Initialize(&argc, argv);
    bench::RegisterOpenings();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
