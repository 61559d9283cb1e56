// tripod-bench: runs the benchmarks that the files beside this one register.
#include <benchmark/benchmark.h>

#include "base/log.h"
#include "bench/openings.h"
#include "bench/start_up.h"

int main(int argc, char** argv) {
    base::SetLogLevel(base::LogLevel::Muted);
    if (argc == 2 && argv[1] == bench::kStartUpRun) return bench::RunStartUp();
    benchmark::Initialize(&argc, argv);
    bench::RegisterOpenings();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
