/*
 * Gathers the goals of separate bench files into one list during static initialization and gives
 * it back for the table.
 */
#include "bench/Goals.h"

#include <utility>

namespace zu::bench {
namespace {

// Filled by the bench files' static Goals objects before main runs.
std::vector<Goal>& Registry() {
  // A function-local static is built on first call, so it exists for whichever bench file's Goals
  // object is initialized first.
  static std::vector<Goal> goals;
  return goals;
}

}  // namespace

Goal Ratio(std::string Subject, double Bound, std::string Peer, Per PerUnit) {
  return Goal{Goal::Kind::Ratio, std::move(Subject), std::move(Peer), Bound, PerUnit};
}

Goal CostPerItem(std::string Subject, std::string Peer, double Seconds) {
  return Goal{Goal::Kind::CostPerItem, std::move(Subject), std::move(Peer), Seconds, Per::Item};
}

Goals::Goals(std::initializer_list<Goal> List) {
  Registry().insert(Registry().end(), List.begin(), List.end());
}

Goals::Goals(const std::vector<Goal>& List) {
  Registry().insert(Registry().end(), List.begin(), List.end());
}

const std::vector<Goal>& RegisteredGoals() { return Registry(); }

}  // namespace zu::bench
