// The Open/<screen> benchmarks, one for each screen of the screen table that opens from the town.
#pragma once

namespace bench {

// Reads the screen table from a game of its own, so it runs before the benchmarks do.
void RegisterOpenings();

}  // namespace bench
