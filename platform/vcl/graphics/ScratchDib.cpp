/*
 * Pairs a 32-bit DIB section with a memory DC that keeps it selected from constructor to
 * destructor, so pixels written through Row are what BlendOnto reads through the DC.
 */
#include "platform/vcl/graphics/ScratchDib.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/rtl/Exception.h"

namespace vcl {

TScratchDib::TScratchDib(Integer Width, Integer Height) : FWidth(Width), FHeight(Height) {
  win::BITMAPINFO info{};
  info.bmiHeader.biWidth = Width;
  // The negative height makes the DIB top-down, which puts row 0 first in memory as Row expects.
  info.bmiHeader.biHeight = -Height;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  FBitmap = win::CreateDIBSection(nullptr, &info, win::DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!FBitmap) throw EOutOfResources("Cannot create a bitmap of this size");
  FBits = static_cast<std::uint32_t*>(bits);
  FDC = win::CreateCompatibleDC(nullptr);
  FOldBitmap = win::SelectObject(FDC, FBitmap);
}

TScratchDib::~TScratchDib() {
  // The bitmap has to leave the DC first, as GDI does not delete a bitmap that is still selected.
  win::SelectObject(FDC, FOldBitmap);
  win::DeleteDC(FDC);
  win::DeleteObject(FBitmap);
}

void TScratchDib::BlendOnto(win::HDC Dest, const TRect& DestRect) const {
  win::BLENDFUNCTION blend;
  blend.BlendOp = win::AC_SRC_OVER;
  blend.SourceConstantAlpha = 255;
  blend.AlphaFormat = win::AC_SRC_ALPHA;
  win::AlphaBlend(Dest, DestRect.left, DestRect.top, RectWidth(DestRect), RectHeight(DestRect), FDC,
                  0, 0, FWidth, FHeight, blend);
}

}  // namespace vcl
