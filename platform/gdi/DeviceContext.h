#pragma once
// Device contexts from the inside: the pixel surface a DC draws on, the state it carries, and the
// entry points through which the rest of the graphics layer (text output) and the window layer
// draw. Applications use the system's functions (DcApi.h, ClipApi.h, ObjectApi.h, Draw.h,
// Blit.h ...); this header is for the runtime itself.
//
// Coordinates. Drawing calls take logical coordinates. A logical point p lands on the device
// point p - windowOrg + viewportOrg (the mapping mode is always MM_TEXT). Clip regions and the
// visible region are held in device coordinates. Device point d is the surface pixel
// d + deviceOrigin; for a memory DC the device origin is (0, 0) and the surface is the selected
// bitmap, for a window DC it is where the window's client area starts in the window's surface.
//
// Stock fonts and GetObjectA for fonts come from the text engine: it registers its stock fonts
// with RegisterStockObject (StockObjects.h) and answers GetObjectA through
// GdiObject::GetObjectInfo.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/WinTypes.h"

namespace win {
struct FontObject;
}

namespace win::gdi {

class Region;
class Path;

// A view on 32-bit pixels (bytes B, G, R, A in memory) owned by a bitmap or a window.
struct Surface {
  BYTE* top = nullptr;  // first byte of the top scan line
  LONG width = 0;
  LONG height = 0;
  // Bytes from one scan line to the one below it; negative for bottom-up storage.
  std::ptrdiff_t stride = 0;

  bool Empty() const { return top == nullptr || width <= 0 || height <= 0; }
  std::uint32_t* Row(LONG y) const {
    return reinterpret_cast<std::uint32_t*>(top + std::ptrdiff_t(y) * stride);
  }
};

// Glyph-style coverage to be painted in one colour.
enum class MaskFormat {
  Alpha8,  // one byte per pixel, 0 = untouched, 255 = full colour
  Mono1,   // one bit per pixel, bit 7 of each byte is the leftmost pixel
};

struct CoverageMask {
  const BYTE* bits = nullptr;  // first byte of the top row
  LONG width = 0;
  LONG height = 0;
  std::ptrdiff_t stride = 0;  // bytes from one row to the row below
  MaskFormat format = MaskFormat::Alpha8;
};

// What SaveDC saves and RestoreDC brings back. Selected objects stay alive while any saved state
// refers to them (they count as selected).
struct DCState {
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;  // memory DCs only
  COLORREF textColor = 0x000000;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  int rop2 = 13;  // R2_COPYPEN
  int arcDirection = AD_COUNTERCLOCKWISE;
  int polyFillMode = ALTERNATE;
  int stretchBltMode = 1;  // BLACKONWHITE
  UINT textAlign = 0;      // TA_LEFT | TA_TOP | TA_NOUPDATECP
  int textCharacterExtra = 0;
  POINT windowOrg;
  POINT viewportOrg;
  POINT brushOrg;
  POINT currentPosition;
  // The application's clip region in device coordinates; null means no clip region. Shared
  // between saved states because it is never changed in place.
  std::shared_ptr<const Region> clip;
};

struct DeviceContext : GdiObject {
  DeviceContext();
  ~DeviceContext() override;
  DWORD ObjectType() const override { return isMemoryDC ? OBJ_MEMDC : OBJ_DC; }

  bool isMemoryDC = false;
  Surface surface;
  POINT deviceOrigin;
  // For window DCs, the part of the window that may be painted, in device coordinates; null
  // means the whole surface.
  std::shared_ptr<const Region> visible;

  DCState state;
  std::vector<DCState> savedStates;

  // Path recording between BeginPath and EndPath; a closed path waits for a path operation.
  enum class PathState { None, Recording, Closed };
  PathState pathState = PathState::None;
  std::unique_ptr<Path> path;

  // Where drawing may touch pixels, in surface coordinates: the surface bounds, the visible
  // region and the clip region intersected. Rebuilt lazily after any of them changes.
  const Region& EffectiveClip();
  void InvalidateEffectiveClip() { effectiveClipValid = false; }

  // The object behind state.font as the text engine last found it (null for a dead handle).
  // It stays valid while state.font still names it: a selected font cannot be destroyed, and
  // handles are never reused.
  HFONT resolvedFontHandle = nullptr;
  FontObject* resolvedFontObject = nullptr;

 private:
  std::unique_ptr<Region> effectiveClip;
  bool effectiveClipValid = false;
};

// The DC behind a handle, or nullptr.
DeviceContext* FindDC(HDC dc);

// A DC drawing onto pixels the caller owns (the window layer's window surfaces). deviceOrigin is
// the surface pixel of device point (0, 0); visible (device coordinates, may be null) limits
// painting. Delete it with DeleteDC. The surface must outlive the DC or be replaced first.
HDC CreateSurfaceDC(const Surface& surface, POINT deviceOrigin, const Region* visible);
// Points an existing surface DC at new pixels (after a resize) and a new visible region.
void RetargetSurfaceDC(HDC dc, const Surface& surface, POINT deviceOrigin, const Region* visible);

POINT LogicalToDevice(const DeviceContext& dc, POINT logical);
POINT DeviceToLogical(const DeviceContext& dc, POINT device);
RECT LogicalToDevice(const DeviceContext& dc, const RECT& logical);

// Paints mask pixel (0, 0) at device point `at` in `colour`, blending 8-bit coverage as
// dst + (colour - dst) * coverage / 255 (rounded to nearest) and setting covered 1-bit pixels.
// Honours the effective clip and, when given, `deviceClip` (device coordinates). The DC's ROP2
// does not apply, as for text.
void PaintMask(DeviceContext& dc, POINT at, const CoverageMask& mask, COLORREF colour,
               const RECT* deviceClip = nullptr);

// Fills a device rectangle (right and bottom excluded) with a solid colour through the effective
// clip: opaque text backgrounds, underlines and strike-outs.
void FillDeviceRect(DeviceContext& dc, const RECT& deviceRect, COLORREF colour);

}  // namespace win::gdi
