#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "budgets.h"
#include "engine/platform/files.h"

// bench                  the budgets, then the benchmarks
// bench --budgets-only   only the budgets
// bench --no-budgets     only the benchmarks, which take Google Benchmark's options
// bench --home DIR       plays the budgets' home into DIR, or uses the one that it holds
// bench --only WORD,...  only the budgets whose scenes in bench/scenes have one of the WORDs in their names
int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // The game's processes are forked from this one.
  // The budgets were set on eight cores. More threads speed a full-screen quad up more than a scene, whose vertices
  // the software renderer works through on one, so they would count a scene dearer than it is on such a machine.
  setenv("LP_NUM_THREADS", "8", /*overwrite=*/0);
  if (argc == 5 && std::strcmp(argv[1], "--launch") == 0) return bench::ProbeLaunch(argv[2], argv[3], argv[4]);
  bool budgets = true, benchmarks = true;
  std::string home, only;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--home") == 0 && i + 1 < argc) {
      home = argv[++i];
    } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
      only = argv[++i];
    } else if (std::strcmp(argv[i], "--budgets-only") == 0) {
      benchmarks = false;
    } else if (std::strcmp(argv[i], "--no-budgets") == 0) {
      budgets = false;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (budgets) bench::RunBudgets(engine::files::ProgramFolder() + "/bench", home, only);
  if (benchmarks) benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
