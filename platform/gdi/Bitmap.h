#pragma once
// Bitmaps: device-dependent bitmaps (32-bit colour or monochrome) and DIB sections (32 or 24 bits
// per pixel, bottom-up for a positive height and top-down for a negative one, as the header says).
// Every bitmap keeps 32-bit pixels that DCs draw on; a 24-bit DIB section keeps its caller-visible
// bits in 24-bit form and is converted around each drawing call (gdi::BitmapAccess).

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/BitmapInfo.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SurfaceMemory.h"
#include "platform/gdi/WinTypes.h"

namespace win {

struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 1;
  WORD bmBitsPixel = 0;
  LPVOID bmBits = nullptr;
};

struct DIBSECTION {
  BITMAP dsBm;
  BITMAPINFOHEADER dsBmih;
  DWORD dsBitfields[3] = {0, 0, 0};
  HANDLE dshSection = nullptr;
  DWORD dsOffset = 0;
};

// Bits per pixel 1 (monochrome) or 24/32 (colour, kept as 32). `bits` (may be null) holds rows
// top-down, each padded to a multiple of 16 bits as the system's bitmap bits are.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A bitmap like the one selected into the DC: monochrome for a memory DC that still has its
// default bitmap, 32-bit colour otherwise. Contents start black.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// 24- and 32-bit BI_RGB (32-bit BI_BITFIELDS with the standard masks accepted). *bits receives
// the pixel memory, which lives until the bitmap is deleted. Contents start zeroed.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);
// Copies scan lines [start, start + lines) of the bitmap out in the format `info` describes
// (24 or 32 bits, bottom-up or top-down). With bits null, fills in the header only (size, image
// size) and answers the line count. Answers the number of lines copied, 0 on failure.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info,
              UINT usage);
int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits,
              const BITMAPINFO* info, UINT usage);

namespace gdi {

struct BitmapObject : GdiObject {
  DWORD ObjectType() const override { return OBJ_BITMAP; }
  static bool Holds(DWORD type) { return type == OBJ_BITMAP; }
  int GetObjectInfo(int size, void* buffer) const override;

  LONG width = 0;
  LONG height = 0;
  int bitsPerPixel = 32;  // 1, 24 or 32 as created
  bool isDIBSection = false;
  bool bottomUp = false;
  BITMAPINFOHEADER header;  // DIB sections only

  // The 32-bit pixels DCs draw on. For 32-bit DIB sections these are the caller's bits.
  Surface surface;
  // 24-bit DIB sections: the caller's bits, converted to and from `surface` around drawing.
  BYTE* dibBits = nullptr;
  std::ptrdiff_t dibStride = 0;  // signed as `surface.stride`

  void LoadFromDIB();
  void StoreToDIB();
  bool HasSeparateDIB() const { return dibBits != nullptr; }

 private:
  friend std::unique_ptr<BitmapObject> MakeBitmap(LONG width, LONG height, int bitsPerPixel,
                                                  bool bottomUp);
  friend std::unique_ptr<BitmapObject> MakeDIBSection(const BITMAPINFOHEADER& header);
  SurfaceBuffer storage;
  SurfaceBuffer dibStorage;
};

BitmapObject* FindBitmap(HBITMAP bitmap);

// Null when the size is out of range or the picture memory budget cannot hold the bitmap
// (LastSurfaceRefusal says why).
std::unique_ptr<BitmapObject> MakeBitmap(LONG width, LONG height, int bitsPerPixel,
                                         bool bottomUp = false);
std::unique_ptr<BitmapObject> MakeDIBSection(const BITMAPINFOHEADER& header);

// The default bitmap of every memory DC: one monochrome pixel, white.
HBITMAP DefaultMemoryBitmap();

// Keeps a 24-bit DIB section's 32-bit pixels current for the lifetime of the guard: converts in
// when made, and back out when destroyed if `writes`.
class BitmapAccess {
 public:
  BitmapAccess(BitmapObject* bitmap, bool writes);
  ~BitmapAccess();
  BitmapAccess(const BitmapAccess&) = delete;
  BitmapAccess& operator=(const BitmapAccess&) = delete;

 private:
  BitmapObject* FBitmap;
  bool FWrites;
};

}  // namespace gdi
}  // namespace win
