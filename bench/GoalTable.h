#pragma once
// The goal table: what each benchmark of a run measured, and each registered goal checked
// against it.

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "bench/Goals.h"

namespace zu::bench {

// One benchmark's steady state: its median over the repetitions (or its one run without
// repetitions), per iteration.
struct Measurement {
  double seconds = 0;  // wall-clock time
  double items = 0;    // items and bytes processed, 0 when the benchmark reports none
  double bytes = 0;
  int repetitions = 1;
};

using Measurements = std::map<std::string, Measurement>;

// Passes every run on to the console reporter and keeps each benchmark's measurement.
class MeasuringReporter : public benchmark::ConsoleReporter {
 public:
  using benchmark::ConsoleReporter::ConsoleReporter;
  void ReportRuns(const std::vector<Run>& Runs) override;
  const Measurements& Measured() const { return FMeasured; }

 private:
  Measurements FMeasured;
};

struct GoalResult {
  enum class Verdict { Pass, Miss, NotRun };
  Verdict verdict = Verdict::NotRun;
  double figure = 0;  // the ratio, or seconds per item
};

GoalResult Evaluate(const Goal& Goal, const Measurements& Measured);

// The table of every goal: what it compares, its figure, pass or miss.
void PrintGoalTable(std::ostream& Out, const std::vector<Goal>& Goals,
                    const Measurements& Measured);

}  // namespace zu::bench
