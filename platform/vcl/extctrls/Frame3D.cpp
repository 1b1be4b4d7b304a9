#include "platform/vcl/extctrls/Frame3D.h"

namespace vcl {

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, Integer Width) {
  Canvas->GetPen()->SetWidth(1);
  // The lines run along the last pixels inside the rectangle.
  --Rect.right;
  --Rect.bottom;
  for (; Width > 0; --Width) {
    const TPoint topLeft{Rect.left, Rect.top};
    const TPoint topRight{Rect.right, Rect.top};
    const TPoint bottomLeft{Rect.left, Rect.bottom};
    const TPoint bottomRight{Rect.right, Rect.bottom};
    Canvas->GetPen()->SetColor(TopColor);
    Canvas->Polyline({bottomLeft, topLeft, topRight});
    Canvas->GetPen()->SetColor(BottomColor);
    Canvas->Polyline({topRight, bottomRight, TPoint{bottomLeft.x - 1, bottomLeft.y}});
    ++Rect.left;
    ++Rect.top;
    --Rect.right;
    --Rect.bottom;
  }
  ++Rect.right;
  ++Rect.bottom;
}

}  // namespace vcl
