/*
 * Turns benchmark runs into pass or miss verdicts. While the benchmarks run, the reporter files
 * one Measurement per run name, in seconds, so that goals can compare benchmarks shown in
 * different time units. Evaluate looks up a goal's subject and peer in that map by exact name, and
 * PrintGoalTable evaluates the goals, gathers the rows, then pads the columns. The table therefore
 * has to be printed after the runs, from the same reporter's map.
 */
#include "bench/GoalTable.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace zu::bench {
namespace {

// The multiplier is the number of units in a second: 250 us / 1e6 gives 0.00025 s.
double Seconds(double Adjusted, benchmark::TimeUnit Unit) {
  return Adjusted / benchmark::GetTimeUnitMultiplier(Unit);
}

// A rate counter times the CPU time per iteration: what one iteration processed.
double PerIteration(const benchmark::UserCounters& Counters, const char* Rate, double CpuSeconds) {
  // The library divides such a counter by CPU time unless told otherwise, so multiplying undoes
  // it: 2e6 items/s x 0.0005 s = 1000 items. A missing counter gives 0, which Units passes on and
  // Evaluate rejects as a divisor.
  const auto it = Counters.find(Rate);
  return it == Counters.end() ? 0 : it->second.value * CpuSeconds;
}

const Measurement* Find(const Measurements& Measured, const std::string& Name) {
  const auto it = Measured.find(Name);
  return it == Measured.end() ? nullptr : &it->second;
}

double Units(const Measurement& M, Per PerUnit) {
  switch (PerUnit) {
    case Per::Item:
      return M.items;
    case Per::Byte:
      return M.bytes;
    case Per::Iteration:
      break;
  }
  // One unit per iteration leaves the time undivided.
  return 1;
}

// "1.5 us", "12 ms": three significant digits in the largest unit that keeps a whole number.
std::string FormatSeconds(double Value) {
  const char* unit = "s";
  // A negative value, possible when the subject ran faster than its peer, also takes this branch
  // and is shown in nanoseconds.
  if (Value < 1e-6) {
    Value *= 1e9;
    unit = "ns";
  } else if (Value < 1e-3) {
    Value *= 1e6;
    unit = "us";
  } else if (Value < 1) {
    Value *= 1e3;
    unit = "ms";
  }
  std::ostringstream text;
  text.precision(3);
  text << Value << " " << unit;
  return text.str();
}

std::string Describe(const Goal& G) {
  std::ostringstream text;
  if (G.kind == Goal::Kind::CostPerItem) {
    text << G.subject << " beyond " << G.peer << " <= " << FormatSeconds(G.bound) << " per item";
    return text.str();
  }
  text << G.subject << " <= " << G.bound << " x " << G.peer;
  if (G.per == Per::Item) text << ", per item";
  if (G.per == Per::Byte) text << ", per byte";
  return text.str();
}

std::string FormatFigure(const Goal& G, const GoalResult& Result) {
  if (G.kind == Goal::Kind::CostPerItem) return FormatSeconds(Result.figure);
  char text[32];
  std::snprintf(text, sizeof text, "%.3f x", Result.figure);
  return text;
}

// Whatever is not a pass reads as a miss, so callers must drop NotRun results first, as
// PrintGoalTable does.
const char* VerdictText(GoalResult::Verdict Verdict) {
  return Verdict == GoalResult::Verdict::Pass ? "pass" : "MISS";
}

// The fewest repetitions behind any measured goal, 0 when none was measured.
int FewestRepetitions(const std::vector<Goal>& Goals, const Measurements& Measured) {
  int fewest = 0;
  for (const Goal& goal : Goals) {
    for (const std::string* name : {&goal.subject, &goal.peer}) {
      if (const Measurement* m = Find(Measured, *name)) {
        // Zero can mean "none yet" because ReportRuns stores at least 1.
        fewest = fewest == 0 ? m->repetitions : std::min(fewest, m->repetitions);
      }
    }
  }
  return fewest;
}

}  // namespace

void MeasuringReporter::ReportRuns(const std::vector<Run>& Runs) {
  for (const Run& run : Runs) {
    // A failed run stores nothing, so a goal naming it ends as NotRun unless an earlier run filed
    // that name.
    if (run.error_occurred) continue;
    // With five repetitions the library reports the five runs and their aggregates under one run
    // name. Only the median is kept, as the others would overwrite it; without repetitions there
    // is no median and the one run counts.
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    if (!median && !single) continue;
    const double cpu = Seconds(run.GetAdjustedCPUTime(), run.time_unit);
    // The run name carries no "_median" suffix, so it matches the names the goals are written
    // with.
    Measurement& m = FMeasured[run.run_name.str()];
    m.seconds = Seconds(run.GetAdjustedRealTime(), run.time_unit);
    m.items = PerIteration(run.counters, "items_per_second", cpu);
    m.bytes = PerIteration(run.counters, "bytes_per_second", cpu);
    m.repetitions = int(std::max<std::int64_t>(1, run.repetitions));
  }
  ConsoleReporter::ReportRuns(Runs);
}

GoalResult Evaluate(const Goal& G, const Measurements& Measured) {
  GoalResult result;
  const Measurement* subject = Find(Measured, G.subject);
  const Measurement* peer = Find(Measured, G.peer);
  // Early returns hand back the default verdict, NotRun.
  if (!subject || !peer) return result;
  if (G.kind == Goal::Kind::CostPerItem) {
    const double items = subject->items - peer->items;
    // Equal counts, including two benchmarks that report no items, leave nothing to divide by.
    if (items == 0) return result;
    // With 64 items in 90 us against 1 item in 27 us, the extra 63 items took 63 us: 1 us each.
    result.figure = (subject->seconds - peer->seconds) / items;
  } else {
    const double subjectUnits = Units(*subject, G.per), peerUnits = Units(*peer, G.per);
    if (subjectUnits <= 0 || peerUnits <= 0 || peer->seconds <= 0) return result;
    // For 1000000 items in 12 ms against 100000 in 1 ms the figure is 12 per iteration but 1.2 per
    // item.
    result.figure = (subject->seconds / subjectUnits) / (peer->seconds / peerUnits);
  }
  result.verdict = result.figure <= G.bound ? GoalResult::Verdict::Pass : GoalResult::Verdict::Miss;
  return result;
}

void PrintGoalTable(std::ostream& Out, const std::vector<Goal>& Goals,
                    const Measurements& Measured) {
  if (Goals.empty()) return;
  struct Row {
    std::string goal, figure, verdict;
  };
  // The headings are a row too, so they count towards the column widths.
  std::vector<Row> rows{{"goal", "figure", "result"}};
  int passed = 0, missed = 0;
  for (const Goal& goal : Goals) {
    const GoalResult result = Evaluate(goal, Measured);
    // Goals without a figure get no row; the closing line counts them.
    if (result.verdict == GoalResult::Verdict::NotRun) continue;
    passed += result.verdict == GoalResult::Verdict::Pass;
    missed += result.verdict == GoalResult::Verdict::Miss;
    rows.push_back({Describe(goal), FormatFigure(goal, result), VerdictText(result.verdict)});
  }
  std::size_t goalWidth = 0, figureWidth = 0;
  for (const Row& row : rows) {
    goalWidth = std::max(goalWidth, row.goal.size());
    figureWidth = std::max(figureWidth, row.figure.size());
  }
  const int repetitions = FewestRepetitions(Goals, Measured);
  Out << "\nGoals: each figure is the subject's time over the peer's (or the cost of each extra "
         "item), lower is better; ";
  if (repetitions > 1) {
    Out << "from the medians of " << repetitions << " repetitions.\n";
  } else {
    Out << "from single runs (--benchmark_repetitions=5 gives steady-state medians).\n";
  }
  for (const Row& row : rows) {
    // Goals are padded on the right and figures on the left, so the figures line up at their right
    // edge.
    Out << row.goal << std::string(goalWidth - row.goal.size() + 2, ' ')
        << std::string(figureWidth - row.figure.size(), ' ') << row.figure << "  " << row.verdict
        << "\n";
  }
  Out << passed << " passed, " << missed << " missed";
  // What neither passed nor missed was not measured; at zero the clause is left out.
  if (const std::size_t unmeasured = Goals.size() - passed - missed) {
    Out << "; " << unmeasured << " not measured (a benchmark not run or reporting no items)";
  }
  Out << "\n";
}

}  // namespace zu::bench
