#pragma once
// The list view's sort scheme: a quicksort over the index range L..R with the middle entry as
// pivot, the pivot tracked by its index as entries move. Compare(A, B) answers negative, zero
// or positive; Exchange(A, B) swaps two entries. With ExchangeEqual every pair the scans stop
// at is exchanged, otherwise only pairs that differ, so equal entries keep their places.
//
// The scans stay within L..R whatever the compare answers (a host's compare need not be
// consistent). The smaller side is sorted by recursion and the larger one by the loop, so the
// depth stays logarithmic; the sides are disjoint, so the order is the scheme's either way.

#include "platform/rtl/Types.h"

namespace zu::detail {

template <class CompareFn, class ExchangeFn>
void QuickSortRange(vcl::Integer L, vcl::Integer R, CompareFn& Compare, ExchangeFn& Exchange,
                    bool ExchangeEqual) {
  while (L < R) {
    vcl::Integer I = L;
    vcl::Integer J = R;
    vcl::Integer P = (L + R) >> 1;
    do {
      while (I < R && Compare(I, P) < 0) ++I;
      while (J > L && Compare(J, P) > 0) --J;
      if (I <= J) {
        if (ExchangeEqual || Compare(I, J) != 0) Exchange(I, J);
        if (P == I)
          P = J;
        else if (P == J)
          P = I;
        ++I;
        --J;
      }
    } while (I <= J);
    if (J - L < R - I) {
      if (L < J) QuickSortRange(L, J, Compare, Exchange, ExchangeEqual);
      L = I;
    } else {
      if (I < R) QuickSortRange(I, R, Compare, Exchange, ExchangeEqual);
      R = J;
    }
  }
}

}  // namespace zu::detail
