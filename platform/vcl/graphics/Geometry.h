#pragma once
// The framework's geometry types. They are the system's structures, so a TRect can be handed to
// any system function that takes a RECT.

#include "platform/gdi/WinTypes.h"
#include "platform/rtl/Saturate.h"
#include "platform/rtl/Types.h"

namespace vcl {

using TPoint = win::POINT;
using TRect = win::RECT;
using TSize = win::SIZE;

inline TPoint Point(Integer X, Integer Y) { return TPoint{X, Y}; }
inline TRect Rect(Integer Left, Integer Top, Integer Right, Integer Bottom) {
  return TRect{Left, Top, Right, Bottom};
}
// Sums and differences stop at the ends of the Integer range rather than wrap.
inline TRect Bounds(Integer Left, Integer Top, Integer Width, Integer Height) {
  return TRect{Left, Top, AddSaturated(Left, Width), AddSaturated(Top, Height)};
}
inline Integer RectWidth(const TRect& R) { return SubtractSaturated(R.right, R.left); }
inline Integer RectHeight(const TRect& R) { return SubtractSaturated(R.bottom, R.top); }

}  // namespace vcl
