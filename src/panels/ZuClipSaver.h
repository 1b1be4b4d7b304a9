#pragma once
// Narrows the clip of a DC for a while and gives the old clip back, also when drawing raises.

#include "platform/gdi/ClipApi.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/RegionApi.h"

namespace zu {

class TClipSaver {
 public:
  explicit TClipSaver(win::HDC DC) : FDC(DC), FSaved(win::CreateRectRgn(0, 0, 0, 0)) {
    FHadClip = win::GetClipRgn(FDC, FSaved) == 1;
  }
  ~TClipSaver() {
    win::SelectClipRgn(FDC, FHadClip ? FSaved : nullptr);
    win::DeleteObject(FSaved);
  }
  TClipSaver(const TClipSaver&) = delete;
  TClipSaver& operator=(const TClipSaver&) = delete;

  // Within the current clip only.
  void IntersectRect(int Left, int Top, int Right, int Bottom) {
    win::IntersectClipRect(FDC, Left, Top, Right, Bottom);
  }
  void IntersectRegion(win::HRGN Region) { win::ExtSelectClipRgn(FDC, Region, win::RGN_AND); }

 private:
  win::HDC FDC;
  win::HRGN FSaved;
  bool FHadClip = false;
};

}  // namespace zu
