#pragma once
// Double buffering of what a paint DC can change: a memory DC with a bitmap of the part of an
// area inside the DC's clip box, its window origin set so that drawing in the target's
// coordinates lands in it. A control far larger than its window costs what shows; where even
// that bitmap cannot be made, the caller paints straight onto the target instead.

#include "platform/gdi/WinTypes.h"
#include "platform/vcl/graphics/Geometry.h"

namespace vcl {

class TPaintBuffer {
 public:
  // Area in the target's logical coordinates.
  TPaintBuffer(win::HDC Target, const TRect& Area);
  ~TPaintBuffer();
  TPaintBuffer(const TPaintBuffer&) = delete;
  TPaintBuffer& operator=(const TPaintBuffer&) = delete;

  // Nothing of the area can be seen: there is nothing to paint.
  bool Hidden() const { return FHidden; }
  // False when the bitmap could not be made.
  bool Valid() const { return FBitmap != nullptr; }
  win::HDC DC() const { return FDC; }
  // Copies what was painted to the target.
  void CopyToTarget() const;

 private:
  win::HDC FTarget;
  TRect FVisible{};
  bool FHidden = false;
  win::HDC FDC = nullptr;
  win::HBITMAP FBitmap = nullptr;
  win::HGDIOBJ FOld = nullptr;
};

}  // namespace vcl
