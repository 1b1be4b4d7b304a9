/*
 * Backs bitmap handles with surfaces of 32-bit pixels, whatever depth the bitmap reports, and
 * provides the calls that create bitmaps and copy device-independent rows in and out. Creation
 * runs through MakeBitmap, which checks the size and allocates the surface; registering the object
 * then yields the handle. A 24-bit DIB section also has a packed buffer, which is the one its
 * creator gets a pointer to, so pixel work on it must happen while a BitmapAccess is alive to keep
 * both copies in step. GetDIBits and SetDIBits share the layout helpers that turn scan line
 * numbers into bitmap lines counted from the top.
 */
#include "platform/gdi/Bitmap.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/Pixel.h"

namespace win {
namespace gdi {
namespace {

// Longer sides fail at once; within them, the picture memory budget decides.
constexpr LONG kMaxDimension = 65536;

bool SizeAllowed(LONG width, LONG height) {
  return width > 0 && height > 0 && width <= kMaxDimension && height <= kMaxDimension;
}

// Rows are padded to 32 bits: 3 pixels at 24 bits are 72 bits, so 12 bytes. The width is widened
// before the multiplication so that the product is not computed in LONG.
std::ptrdiff_t DibRowBytes(LONG width, int bitsPerPixel) {
  return ((std::ptrdiff_t(width) * bitsPerPixel + 31) / 32) * 4;
}

// Rows of CreateBitmap's bits are padded to 16 bits.
std::ptrdiff_t DdbRowBytes(LONG width, int bitsPerPixel) {
  // The same 3 pixels at 24 bits take 10 bytes here, so the two row sizes must not be
  // interchanged.
  return ((std::ptrdiff_t(width) * bitsPerPixel + 15) / 16) * 2;
}

void PointSurface(Surface& surface, BYTE* base, LONG width, LONG height, std::ptrdiff_t rowBytes,
                  bool bottomUp) {
  surface.width = width;
  surface.height = height;
  surface.stride = bottomUp ? -rowBytes : rowBytes;
  surface.top = bottomUp ? base + (height - 1) * rowBytes : base;
}

}  // namespace

int BitmapObject::GetObjectInfo(int size, void* buffer) const {
  BITMAP bm;
  bm.bmWidth = width;
  bm.bmHeight = height;
  bm.bmPlanes = 1;
  bm.bmBitsPixel = WORD(bitsPerPixel);
  bm.bmWidthBytes =
      LONG(isDIBSection ? DibRowBytes(width, bitsPerPixel) : DdbRowBytes(width, bitsPerPixel));
  if (isDIBSection) {
    // The lowest address of the rows, whichever way they run.
    BYTE* top = dibBits ? dibBits : surface.top;
    // The packed buffer takes precedence because it holds the layout that bmWidthBytes describes;
    // a 32-bit section has none and exposes its surface directly.
    const std::ptrdiff_t stride = dibBits ? dibStride : surface.stride;
    bm.bmBits = bottomUp ? top + (height - 1) * stride : top;
  }
  // Without a buffer the result is the size needed. A section reports the full DIBSECTION only
  // when the buffer can hold it; a smaller buffer gets the plain BITMAP part, cut to its size.
  const bool wantsSection = isDIBSection && (size >= int(sizeof(DIBSECTION)) || !buffer);
  if (!buffer) return wantsSection ? int(sizeof(DIBSECTION)) : int(sizeof(BITMAP));
  if (wantsSection) {
    DIBSECTION ds;
    ds.dsBm = bm;
    ds.dsBmih = header;
    std::memcpy(buffer, &ds, sizeof ds);
    return int(sizeof ds);
  }
  const int count = std::min<int>(size, sizeof(BITMAP));
  if (count <= 0) return 0;
  std::memcpy(buffer, &bm, std::size_t(count));
  return count;
}

// Refreshes the surface from the packed B, G, R rows, leaving the top byte of each pixel zero.
// dibStride is negative for bottom-up sections, so y counts from the top on both sides.
void BitmapObject::LoadFromDIB() {
  if (!dibBits) return;
  for (LONG y = 0; y < height; ++y) {
    const BYTE* in = dibBits + y * dibStride;
    std::uint32_t* out = surface.Row(y);
    for (LONG x = 0; x < width; ++x, in += 3) {
      out[x] = Pixel(in[0]) | (Pixel(in[1]) << 8) | (Pixel(in[2]) << 16);
    }
  }
}

// The reverse of LoadFromDIB; the top byte of each pixel has no place in the packed rows and is
// dropped.
void BitmapObject::StoreToDIB() {
  if (!dibBits) return;
  for (LONG y = 0; y < height; ++y) {
    BYTE* out = dibBits + y * dibStride;
    const std::uint32_t* in = surface.Row(y);
    for (LONG x = 0; x < width; ++x, out += 3) {
      out[0] = BYTE(in[x]);
      out[1] = BYTE(in[x] >> 8);
      out[2] = BYTE(in[x] >> 16);
    }
  }
}

// Returns null on a bad size or a failed allocation. bitsPerPixel is only recorded: storage takes
// 4 bytes per pixel even for a monochrome bitmap.
std::unique_ptr<BitmapObject> MakeBitmap(LONG width, LONG height, int bitsPerPixel, bool bottomUp) {
  if (!SizeAllowed(width, height)) {
    // Only an oversized picture is recorded as a refusal; a zero or negative side just returns
    // null.
    if (width > 0 && height > 0) {
      RecordSurfaceRefusal(PictureDescription("bitmap", width, height) +
                           " is over the longest side a bitmap may have, " +
                           std::to_string(kMaxDimension) + " pixels");
    }
    return nullptr;
  }
  auto bitmap = std::make_unique<BitmapObject>();
  bitmap->width = width;
  bitmap->height = height;
  bitmap->bitsPerPixel = bitsPerPixel;
  bitmap->bottomUp = bottomUp;
  const std::ptrdiff_t rowBytes = std::ptrdiff_t(width) * 4;
  bitmap->storage = SurfaceBuffer::TryAllocate(std::size_t(rowBytes) * std::size_t(height),
                                               PictureDescription("bitmap", width, height));
  if (bitmap->storage.empty()) return nullptr;
  PointSurface(bitmap->surface, bitmap->storage.data(), width, height, rowBytes, bottomUp);
  return bitmap;
}

std::unique_ptr<BitmapObject> MakeDIBSection(const BITMAPINFOHEADER& header) {
  const LONG width = header.biWidth;
  const LONG height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  const int bpp = header.biBitCount;
  if ((bpp != 24 && bpp != 32) || header.biPlanes != 1) return nullptr;
  // Bit fields are accepted for 32-bit sections only, and the masks themselves are not read.
  if (header.biCompression != BI_RGB && !(bpp == 32 && header.biCompression == BI_BITFIELDS)) {
    return nullptr;
  }
  const bool bottomUp = header.biHeight > 0;
  auto bitmap = MakeBitmap(width, height, bpp, bottomUp);
  if (!bitmap) return nullptr;
  bitmap->isDIBSection = true;
  // The stored header keeps the caller's fields, including the sign of biHeight, but its size
  // fields are recomputed. At 24 bits, 5 x 2 pixels give 16-byte rows and a biSizeImage of 32.
  bitmap->header = header;
  bitmap->header.biSize = sizeof(BITMAPINFOHEADER);
  bitmap->header.biSizeImage = DWORD(DibRowBytes(width, bpp) * height);
  // The surface cannot serve as the caller's 24-bit memory, since its pixels are 4 bytes wide, so
  // a second buffer with DIB row padding is allocated.
  if (bpp == 24) {
    const std::ptrdiff_t rowBytes = DibRowBytes(width, 24);
    bitmap->dibStorage =
        SurfaceBuffer::TryAllocate(std::size_t(rowBytes) * std::size_t(height),
                                   PictureDescription("24-bit DIB section", width, height));
    if (bitmap->dibStorage.empty()) return nullptr;
    BYTE* base = bitmap->dibStorage.data();
    bitmap->dibStride = bottomUp ? -rowBytes : rowBytes;
    bitmap->dibBits = bottomUp ? base + (height - 1) * rowBytes : base;
  }
  return bitmap;
}

BitmapObject* FindBitmap(HBITMAP bitmap) { return FindObjectAs<BitmapObject>(bitmap); }

// The single white pixel is created and registered on the first call; later calls return the same
// handle.
HBITMAP DefaultMemoryBitmap() {
  static HBITMAP bitmap = [] {
    auto one = MakeBitmap(1, 1, 1);
    one->surface.Row(0)[0] = kWhitePixel;
    one->Stock = true;
    return static_cast<HBITMAP>(RegisterObject(std::move(one)));
  }();
  return bitmap;
}

// Loads even when the access is for writing: the destructor stores every row, so pixels left
// untouched must already match the packed buffer.
BitmapAccess::BitmapAccess(BitmapObject* bitmap, bool writes) : FBitmap(bitmap), FWrites(writes) {
  if (FBitmap && FBitmap->HasSeparateDIB()) FBitmap->LoadFromDIB();
}

// Changes made under an access opened with writes false never reach the packed buffer, and the
// next access loads over them.
BitmapAccess::~BitmapAccess() {
  if (FWrites && FBitmap && FBitmap->HasSeparateDIB()) FBitmap->StoreToDIB();
}

}  // namespace gdi

namespace {

// Passes a failed creation through as a null handle, so callers need not test the pointer first.
HBITMAP Register(std::unique_ptr<gdi::BitmapObject> bitmap) {
  if (!bitmap) return nullptr;
  return static_cast<HBITMAP>(gdi::RegisterObject(std::move(bitmap)));
}

// Monochrome bits are 1 for white; colour bits are B, G, R(, A) bytes.
void LoadDdbBits(gdi::BitmapObject& bitmap, int bitsPerPixel, const BYTE* bits) {
  const std::ptrdiff_t rowBytes = gdi::DdbRowBytes(bitmap.width, bitsPerPixel);
  for (LONG y = 0; y < bitmap.height; ++y) {
    const BYTE* in = bits + y * rowBytes;
    std::uint32_t* out = bitmap.surface.Row(y);
    for (LONG x = 0; x < bitmap.width; ++x) {
      switch (bitsPerPixel) {
        case 1:
          // The leftmost pixel is the highest bit: x = 10 tests mask 0x20 of byte 1.
          out[x] = (in[x >> 3] & (0x80 >> (x & 7))) ? gdi::kWhitePixel : gdi::kBlackPixel;
          break;
        case 24:
          out[x] = gdi::Pixel(in[3 * x]) | (gdi::Pixel(in[3 * x + 1]) << 8) |
                   (gdi::Pixel(in[3 * x + 2]) << 16);
          break;
        default:
          // Copies all four bytes, the top one included; memcpy puts no alignment demand on the
          // caller's buffer.
          std::memcpy(&out[x], in + 4 * x, 4);
          break;
      }
    }
  }
}

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 24 && bitsPerPixel != 32)) {
    return nullptr;
  }
  // Must come before MakeBitmap, which refuses a zero side; here it yields a 1 x 1 monochrome
  // bitmap instead.
  if (width == 0 || height == 0) return Register(gdi::MakeBitmap(1, 1, 1));
  // A 24-bit request becomes a 32-bit bitmap, while its bits are still read below as 24-bit rows.
  auto bitmap = gdi::MakeBitmap(width, height, bitsPerPixel == 1 ? 1 : 32);
  if (!bitmap) return nullptr;
  if (bits) LoadDdbBits(*bitmap, int(bitsPerPixel), static_cast<const BYTE*>(bits));
  return Register(std::move(bitmap));
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  gdi::DeviceContext* context = gdi::FindDC(dc);
  if (!context) return nullptr;
  if (width == 0 || height == 0) return Register(gdi::MakeBitmap(1, 1, 1));
  // Only a memory DC with a 1-bit bitmap selected leads to a monochrome result; otherwise it is
  // 32-bit.
  bool monochrome = false;
  if (context->isMemoryDC) {
    gdi::BitmapObject* selected = gdi::FindBitmap(context->state.bitmap);
    monochrome = selected && selected->bitsPerPixel == 1;
  }
  return Register(gdi::MakeBitmap(width, height, monochrome ? 1 : 32));
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD) {
  // Cleared first so that every failing return leaves the caller a null pointer.
  if (bits) *bits = nullptr;
  if (!info || usage != DIB_RGB_COLORS || section) return nullptr;
  auto bitmap = gdi::MakeDIBSection(info->bmiHeader);
  if (!bitmap) return nullptr;
  if (bits) {
    BITMAP bm;
    // Passing the size of a BITMAP selects the short form, whose bmBits is the lowest row address.
    // That memory belongs to the bitmap object, so the pointer is good only as long as the object
    // lives.
    bitmap->GetObjectInfo(sizeof bm, &bm);
    *bits = bm.bmBits;
  }
  return Register(std::move(bitmap));
}

namespace {

struct DibLayout {
  LONG width = 0;
  LONG height = 0;
  int bpp = 0;
  bool bottomUp = true;
  std::ptrdiff_t rowBytes = 0;
};

// Fills the layout only for headers the copy loops can handle; a negative biHeight means top-down
// rows and is stored as a positive height.
bool ReadLayout(const BITMAPINFOHEADER& header, DibLayout& layout) {
  if (header.biBitCount != 24 && header.biBitCount != 32) return false;
  if (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS) return false;
  if (header.biWidth <= 0 || header.biHeight == 0) return false;
  layout.width = header.biWidth;
  layout.height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  layout.bpp = header.biBitCount;
  layout.bottomUp = header.biHeight > 0;
  layout.rowBytes = gdi::DibRowBytes(layout.width, layout.bpp);
  return true;
}

// The scan line of a DIB buffer that holds bitmap line `y` (top = 0), counted from `start`.
BYTE* DibLine(BYTE* bits, const DibLayout& layout, UINT start, LONG y) {
  const LONG fromBottom = layout.height - 1 - y;
  const LONG index = layout.bottomUp ? fromBottom - LONG(start) : y - LONG(start);
  return bits + index * layout.rowBytes;
}

// The bitmap lines [first, last) that scan lines [start, start + lines) cover.
void LineRange(const DibLayout& layout, LONG bitmapHeight, UINT start, UINT lines, LONG& first,
               LONG& last) {
  // Limits are applied while the values are unsigned, so a huge count cannot turn negative. For
  // height 10, start 2 and 3 lines, the range is [5, 8) bottom-up and [2, 5) top-down.
  const LONG s = LONG(std::min<UINT>(start, UINT(layout.height)));
  const LONG n = LONG(std::min<UINT>(lines, UINT(layout.height - s)));
  if (layout.bottomUp) {
    first = layout.height - s - n;
    last = layout.height - s;
  } else {
    first = s;
    last = s + n;
  }
  // Drops lines the bitmap does not have: [5, 8) on a bitmap of 6 lines becomes [5, 6). Keeping
  // last at or above first makes a range wholly outside come out empty.
  first = std::clamp<LONG>(first, 0, bitmapHeight);
  last = std::clamp<LONG>(last, first, bitmapHeight);
}

}  // namespace

int GetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info,
              UINT usage) {
  gdi::BitmapObject* source = gdi::FindBitmap(bitmap);
  if (!source || !info || usage != DIB_RGB_COLORS) return 0;
  BITMAPINFOHEADER& header = info->bmiHeader;
  // A query without a buffer copies no pixels. A zero biBitCount asks for the bitmap's own
  // description, always given as bottom-up 32-bit; otherwise the caller's header is kept and only
  // biSizeImage is filled in.
  if (!bits) {
    if (header.biBitCount == 0) {
      header.biWidth = source->width;
      header.biHeight = source->height;
      header.biPlanes = 1;
      header.biBitCount = 32;
      header.biCompression = BI_RGB;
    }
    DibLayout layout;
    if (!ReadLayout(header, layout)) return 0;
    header.biSizeImage = DWORD(layout.rowBytes * layout.height);
    return int(layout.height);
  }
  DibLayout layout;
  // Widths must match exactly, but heights may differ; only the lines both have are copied.
  if (!ReadLayout(header, layout) || layout.width != source->width) return 0;
  gdi::BitmapAccess access(source, false);
  LONG first = 0, last = 0;
  LineRange(layout, std::min(layout.height, source->height), start, lines, first, last);
  for (LONG y = first; y < last; ++y) {
    BYTE* out = DibLine(static_cast<BYTE*>(bits), layout, start, y);
    const std::uint32_t* in = source->surface.Row(y);
    if (layout.bpp == 32) {
      std::memcpy(out, in, std::size_t(layout.width) * 4);
      continue;
    }
    for (LONG x = 0; x < layout.width; ++x, out += 3) {
      out[0] = BYTE(in[x]);
      out[1] = BYTE(in[x] >> 8);
      out[2] = BYTE(in[x] >> 16);
    }
  }
  return int(last - first);
}

int SetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage) {
  gdi::BitmapObject* target = gdi::FindBitmap(bitmap);
  if (!target || !info || !bits || usage != DIB_RGB_COLORS) return 0;
  DibLayout layout;
  if (!ReadLayout(info->bmiHeader, layout) || layout.width != target->width) return 0;
  // Opened for writing, so a 24-bit section's packed buffer is updated when this goes out of scope
  // on return.
  gdi::BitmapAccess access(target, true);
  LONG first = 0, last = 0;
  LineRange(layout, std::min(layout.height, target->height), start, lines, first, last);
  const bool monochrome = target->bitsPerPixel == 1;
  for (LONG y = first; y < last; ++y) {
    const BYTE* in = DibLine(const_cast<BYTE*>(static_cast<const BYTE*>(bits)), layout, start, y);
    std::uint32_t* out = target->surface.Row(y);
    for (LONG x = 0; x < layout.width; ++x) {
      const BYTE* p = in + x * (layout.bpp / 8);
      gdi::Pixel value = gdi::Pixel(p[0]) | (gdi::Pixel(p[1]) << 8) | (gdi::Pixel(p[2]) << 16);
      // Only 32-bit input has a fourth byte to keep; pixels from 24-bit input get a zero top byte.
      if (layout.bpp == 32) value |= gdi::Pixel(p[3]) << 24;
      // A monochrome bitmap keeps white where the colour is the brighter half, as a 2-colour
      // palette match does.
      if (monochrome) {
        // The plain sum of the channels is compared with 384: pure yellow (510) turns white, pure
        // red (255) black.
        const int luma = int(p[0]) + int(p[1]) + int(p[2]);
        value = luma >= 3 * 128 ? gdi::kWhitePixel : gdi::kBlackPixel;
      }
      out[x] = value;
    }
  }
  // Counts the lines actually copied, which can be fewer than requested after the range is
  // limited.
  return int(last - first);
}

}  // namespace win
