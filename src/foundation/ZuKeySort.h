#pragma once
// The sort of the ordered lists: a quicksort by integer keys that reads each key when it
// compares, with the middle entry's key as pivot. It is not stable, and the order it leaves
// equal keys in is part of the lists' behaviour, so it must not be replaced by another sort.

#include <utility>
#include <vector>

#include "platform/rtl/Types.h"

namespace zu::detail {

template <class Entry, class KeyOf>
void SortKeyRange(std::vector<Entry>& List, vcl::Integer L, vcl::Integer R, KeyOf& Key) {
  vcl::Integer I = 0;
  do {
    I = L;
    vcl::Integer J = R;
    const vcl::Integer P = Key(List[std::size_t((L + R) >> 1)]);
    do {
      while (Key(List[std::size_t(I)]) < P) ++I;
      while (Key(List[std::size_t(J)]) > P) --J;
      if (I <= J) {
        std::swap(List[std::size_t(I)], List[std::size_t(J)]);
        ++I;
        --J;
      }
    } while (I <= J);
    if (L < J) SortKeyRange(List, L, J, Key);
    L = I;
  } while (I < R);
}

// Sorts ascending by Key(entry).
template <class Entry, class KeyOf>
void SortByKey(std::vector<Entry>& List, KeyOf Key) {
  if (List.empty()) return;
  SortKeyRange(List, 0, vcl::Integer(List.size()) - 1, Key);
}

}  // namespace zu::detail
