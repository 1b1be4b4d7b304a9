// zu-bench: the benchmarks, then the table of goals checked against this run's medians.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <iostream>

#include "bench/GoalTable.h"
#include "bench/Goals.h"

int main(int argc, char** argv) {
  // Takes the library's own flags out of argv, so whatever remains for the next check is unknown
  // and ends the run with status 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const auto options = isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                             : benchmark::ConsoleReporter::OO_Tabular;
  zu::bench::MeasuringReporter reporter(options);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Needs the finished run, since the reporter collects the measurements; the table does not
  // affect the exit status.
  zu::bench::PrintGoalTable(std::cout, zu::bench::RegisteredGoals(), reporter.Measured());
  std::cout.flush();
  return 0;
}
