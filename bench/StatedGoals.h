#pragma once
// A goal a benchmark program states: the subject's steady-state median is at most AtMost times
// the peer's, both benchmarks measured in the same run (--benchmark_repetitions).

namespace zu::bench {

struct TStatedGoal {
  const char* Subject;
  const char* Peer;
  double AtMost;
};

}  // namespace zu::bench
