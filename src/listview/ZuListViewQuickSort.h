#pragma once
// The list view's sort scheme: a quicksort over the index range L..R with the middle entry as
// pivot, the pivot tracked by its index as entries move. With ExchangeEqual every pair the scans
// stop at is exchanged, otherwise only pairs that differ, so equal entries keep their places.
//
// Access gives the entries: Pivot(P) is what the scans compare against for the entry at P (an
// index, or a copy of a key, taken again whenever the entries moved), CompareToPivot(I, Pivot)
// and Compare(I, J) answer negative, zero or positive, Exchange(I, J) swaps two entries.
//
// The scans stay within L..R whatever the compare answers (a host's compare need not be
// consistent). The smaller side is sorted by recursion and the larger one by the loop, so the
// depth stays logarithmic; the sides are disjoint, so the order is the scheme's either way.

#include "platform/rtl/Types.h"

namespace zu::detail {

template <class Access>
void QuickSortRange(vcl::Integer L, vcl::Integer R, Access& A, bool ExchangeEqual) {
  while (L < R) {
    vcl::Integer I = L;
    vcl::Integer J = R;
    vcl::Integer P = (L + R) >> 1;
    auto pivot = A.Pivot(P);
    do {
      while (I < R && A.CompareToPivot(I, pivot) < 0) ++I;
      while (J > L && A.CompareToPivot(J, pivot) > 0) --J;
      if (I <= J) {
        if (ExchangeEqual || A.Compare(I, J) != 0) A.Exchange(I, J);
        if (P == I)
          P = J;
        else if (P == J)
          P = I;
        ++I;
        --J;
        pivot = A.Pivot(P);
      }
    } while (I <= J);
    if (J - L < R - I) {
      if (L < J) QuickSortRange(L, J, A, ExchangeEqual);
      L = I;
    } else {
      if (I < R) QuickSortRange(I, R, A, ExchangeEqual);
      R = J;
    }
  }
}

// Access over a compare and an exchange by indexes (the pivot is its index).
template <class CompareFn, class ExchangeFn>
struct TIndexAccess {
  CompareFn& CompareAt;
  ExchangeFn& ExchangeAt;
  vcl::Integer Pivot(vcl::Integer P) const { return P; }
  vcl::Integer CompareToPivot(vcl::Integer I, vcl::Integer P) { return CompareAt(I, P); }
  vcl::Integer Compare(vcl::Integer I, vcl::Integer J) { return CompareAt(I, J); }
  void Exchange(vcl::Integer I, vcl::Integer J) { ExchangeAt(I, J); }
};

template <class CompareFn, class ExchangeFn>
void QuickSortIndexes(vcl::Integer L, vcl::Integer R, CompareFn& Compare, ExchangeFn& Exchange,
                      bool ExchangeEqual) {
  TIndexAccess<CompareFn, ExchangeFn> access{Compare, Exchange};
  QuickSortRange(L, R, access, ExchangeEqual);
}

}  // namespace zu::detail
