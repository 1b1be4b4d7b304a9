/*
 * Finds the candidate a misspelt name most likely stands for and words it as a suggestion.
 * DidYouMean calls NearestName, which runs EditDistance on the candidates whose length could still
 * beat the best distance so far.
 */
#include "platform/rtl/NearestName.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace vcl {
namespace {

char Folded(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

// Edit distance over folded characters where swapping two neighbours counts as one edit (the
// optimal string alignment distance), keeping the last two rows of the table.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> before(b.size() + 1), previous(b.size() + 1), row(b.size() + 1);
  // Row zero: reaching the first j characters of b from nothing takes j insertions.
  std::iota(previous.begin(), previous.end(), std::size_t(0));
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const bool same = Folded(a[i - 1]) == Folded(b[j - 1]);
      row[j] = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
      // A swap builds on the row two back, which is why `before` is kept. "TPanle" is thus one
      // edit from "TPanel", not two.
      if (i > 1 && j > 1 && Folded(a[i - 1]) == Folded(b[j - 2]) &&
          Folded(a[i - 2]) == Folded(b[j - 1])) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
    }
    // Rotates the three buffers without copying: the new row becomes `previous`, the old one
    // `before`, and the oldest is overwritten next.
    std::swap(before, previous);
    std::swap(previous, row);
  }
  return previous[b.size()];
}

}  // namespace

String NearestName(std::string_view name, const std::vector<String>& candidates) {
  // Names of up to five characters allow one edit, six to eight allow two.
  const std::size_t allowed = std::max<std::size_t>(1, name.size() / 3);
  const String* best = nullptr;
  // One past the limit, so the strict comparisons below reject anything too far away and keep the
  // earlier of two equals.
  std::size_t bestDistance = allowed + 1;
  for (const String& candidate : candidates) {
    // The length difference alone bounds the distance from below.
    const std::size_t lengthGap = candidate.size() > name.size() ? candidate.size() - name.size()
                                                                 : name.size() - candidate.size();
    if (lengthGap >= bestDistance) continue;
    const std::size_t distance = EditDistance(name, candidate);
    if (distance < bestDistance) {
      best = &candidate;
      bestDistance = distance;
    }
  }
  return best ? *best : String();
}

String DidYouMean(std::string_view name, const std::vector<String>& candidates) {
  const String nearest = NearestName(name, candidates);
  return nearest.empty() ? String() : "; did you mean " + nearest + "?";
}

}  // namespace vcl
