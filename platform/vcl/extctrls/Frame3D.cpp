#include "platform/vcl/extctrls/Frame3D.h"

#include <algorithm>

#include "platform/user/Rect.h"

namespace vcl {

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, Integer Width) {
  Canvas->GetPen()->SetWidth(1);
  const TRect inner = [&] {
    TRect r = Rect;
    win::InflateRect(&r, NegateSaturated(std::max(Width, 0)), NegateSaturated(std::max(Width, 0)));
    return r;
  }();
  // The lines run along the last pixels inside the rectangle. Once they meet in the middle the
  // rectangle is covered, and further rings would only turn it inside out.
  TRect lines{Rect.left, Rect.top, SubtractSaturated(Rect.right, 1),
              SubtractSaturated(Rect.bottom, 1)};
  for (; Width > 0 && lines.left <= lines.right && lines.top <= lines.bottom; --Width) {
    const TPoint topLeft{lines.left, lines.top};
    const TPoint topRight{lines.right, lines.top};
    const TPoint bottomLeft{lines.left, lines.bottom};
    const TPoint bottomRight{lines.right, lines.bottom};
    Canvas->GetPen()->SetColor(TopColor);
    Canvas->Polyline({bottomLeft, topLeft, topRight});
    Canvas->GetPen()->SetColor(BottomColor);
    Canvas->Polyline({topRight, bottomRight, TPoint{bottomLeft.x - 1, bottomLeft.y}});
    win::InflateRect(&lines, -1, -1);
  }
  Rect = inner;
}

}  // namespace vcl
