/*
 * Lets a caller draw into a memory bitmap and then blit it to the target in one step. The copy
 * happens only through CopyToTarget; destruction just releases the GDI objects.
 */
#include "platform/vcl/controls/PaintBuffer.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/ClipApi.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/user/Rect.h"

namespace vcl {

TPaintBuffer::TPaintBuffer(win::HDC Target, const TRect& Area) : FTarget(Target) {
  TRect clip;
  if (win::GetClipBox(Target, &clip) == win::NULLREGION ||
      !win::IntersectRect(&FVisible, &clip, &Area)) {
    FHidden = true;
    return;
  }
  FBitmap = win::CreateCompatibleBitmap(Target, RectWidth(FVisible), RectHeight(FVisible));
  if (!FBitmap) return;
  FDC = win::CreateCompatibleDC(Target);
  FOld = win::SelectObject(FDC, FBitmap);
  // With FVisible starting at (100, 40), drawing at (100, 40) lands on bitmap pixel (0, 0).
  win::SetWindowOrgEx(FDC, FVisible.left, FVisible.top, nullptr);
}

TPaintBuffer::~TPaintBuffer() {
  if (!FBitmap) return;
  // GDI does not delete a bitmap that is still selected into a DC.
  win::SelectObject(FDC, FOld);
  win::DeleteDC(FDC);
  win::DeleteObject(FBitmap);
}

void TPaintBuffer::CopyToTarget() const {
  if (!Valid()) return;
  win::BitBlt(FTarget, FVisible.left, FVisible.top, RectWidth(FVisible), RectHeight(FVisible), FDC,
              FVisible.left, FVisible.top, win::SRCCOPY);
}

}  // namespace vcl
