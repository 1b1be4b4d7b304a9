#pragma once
// Speed goals, checked against the benchmarks' own steady-state medians of one zu-bench run and
// printed as one table after the benchmarks. A bench file declares its goals beside its
// benchmarks, one line each:
//
//   const zu::bench::Goals goals{
//       zu::bench::Ratio("BM_BitBlt/1920x1080", 1.15, "BM_Memcpy/1920x1080"),
//       zu::bench::Ratio("BM_Layout1MB", 2.0, "BM_Layout", zu::bench::Per::Byte),
//       zu::bench::CostPerItem("BM_GraphStep/series:64", "BM_GraphStep/series:1", 1.5e-6),
//   };
//
// Names are the benchmarks' full run names as zu-bench prints them.

#include <initializer_list>
#include <string>
#include <vector>

namespace zu::bench {

// What a time is divided by before two benchmarks are compared: nothing, the items or the bytes
// the benchmark reports processing (SetItemsProcessed, SetBytesProcessed).
enum class Per { Iteration, Item, Byte };

struct Goal {
  enum class Kind {
    Ratio,        // subject's time <= bound x peer's time
    CostPerItem,  // (subject's time - peer's) / (subject's items - peer's) <= bound seconds
  };
  Kind kind = Kind::Ratio;
  std::string subject;
  std::string peer;
  double bound = 0;
  Per per = Per::Iteration;
};

// Subject <= Bound x Peer, both timed per `per`: lower is better.
Goal Ratio(std::string Subject, double Bound, std::string Peer, Per PerUnit = Per::Iteration);
// What each item the subject processes beyond the peer's costs, at most Seconds: both benchmarks
// run the same work with different item counts (SetItemsProcessed per iteration).
Goal CostPerItem(std::string Subject, std::string Peer, double Seconds);

// Registers its goals for the table; declare one per bench file, at namespace scope.
class Goals {
 public:
  Goals(std::initializer_list<Goal> List);
  explicit Goals(const std::vector<Goal>& List);
};

// Every registered goal, in the order of registration.
const std::vector<Goal>& RegisteredGoals();

}  // namespace zu::bench
