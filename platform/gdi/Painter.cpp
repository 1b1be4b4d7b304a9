/*
 * Turns pens, brushes and colours into inks and writes those inks to a DC's surface. Logical
 * regions are cropped to the visible box, moved to surface coordinates, clipped, and cut into rows
 * for PaintSpan, which trusts its bounds. An ink copies the DC's colours, ROP2 and origins when it
 * is made, so later changes to the DC do not reach it. A pattern ink points at the brush object
 * itself, which must therefore outlive the ink.
 */
#include "platform/gdi/Painter.h"

#include <algorithm>
#include <cstdint>

#include "platform/gdi/SystemColors.h"
#include "platform/rtl/Saturate.h"

namespace win::gdi {
namespace {

constexpr int kR2CopyPen = 13;

// Positive remainder.
LONG Wrap(LONG value, LONG period) {
  // The % operator keeps the dividend's sign: -3 % 8 is -3, which becomes 5, so patterns run on
  // unbroken left of and above their origin.
  const LONG r = value % period;
  return r < 0 ? r + period : r;
}

// Whether the 8x8 hatch has a line through pattern pixel (x, y); lines start at the brush
// origin.
bool HatchBit(int hatch, LONG x, LONG y) {
  // Expects x and y already wrapped to 0..7; the rising diagonal is then the eight pixels from (0,
  // 7) to (7, 0), where x + y is 7.
  switch (hatch) {
    case HS_HORIZONTAL:
      return y == 0;
    case HS_VERTICAL:
      return x == 0;
    case HS_FDIAGONAL:
      return x == y;
    case HS_BDIAGONAL:
      return x + y == 7;
    case HS_CROSS:
      return x == 0 || y == 0;
    case HS_DIAGCROSS:
      return x == y || x + y == 7;
    default:
      return false;
  }
}

void Put(std::uint32_t& target, Pixel source, int rop2) {
  target = rop2 == kR2CopyPen ? source : ApplyRop2(rop2, source, target);
}

// The named cases are ApplyRop2 worked out in advance and must agree with it: code 6, for example,
// gives table 5, which keeps the two terms with ~D and so inverts the destination whatever the
// colour.
void FillSolid(std::uint32_t* row, LONG left, LONG right, Pixel colour, int rop2) {
  switch (rop2) {
    case kR2CopyPen:
      std::fill(row + left, row + right, colour);
      return;
    case 7:  // R2_XORPEN
      for (LONG x = left; x < right; ++x) row[x] ^= colour;
      return;
    case 6:  // R2_NOT
      for (LONG x = left; x < right; ++x) row[x] = ~row[x];
      return;
    case 11:  // R2_NOP
      return;
    default:
      for (LONG x = left; x < right; ++x) row[x] = ApplyRop2(rop2, colour, row[x]);
      return;
  }
}

}  // namespace

// FBitmap stays set only for a memory DC whose bitmap keeps a separate DIB. Its pixels are loaded
// here, before drawing, so that the copy back at the end does not undo changes made directly in
// the DIB.
DrawTarget::DrawTarget(HDC handle, bool writes) : FDC(FindDC(handle)), FWrites(writes) {
  if (!FDC || !FDC->isMemoryDC) return;
  FBitmap = FindBitmap(FDC->state.bitmap);
  if (FBitmap && FBitmap->HasSeparateDIB()) {
    FBitmap->LoadFromDIB();
  } else {
    FBitmap = nullptr;
  }
}

// The copy back happens here, so the target must stay in scope until the last pixel is drawn. A
// read-only target skips it.
DrawTarget::~DrawTarget() {
  if (FBitmap && FWrites) FBitmap->StoreToDIB();
}

bool IsMonochrome(const DeviceContext& dc) {
  if (!dc.isMemoryDC) return false;
  const BitmapObject* bitmap = FindBitmap(dc.state.bitmap);
  return bitmap && bitmap->bitsPerPixel == 1;
}

namespace {

Pixel SnapToMonochrome(Pixel p) {
  // The average of the three channels decides: pure red sums to 255, below 384, and turns black,
  // while yellow sums to 510 and turns white.
  const int sum = int(p & 0xFF) + int((p >> 8) & 0xFF) + int((p >> 16) & 0xFF);
  return sum >= 3 * 128 ? kWhitePixel : kBlackPixel;
}

}  // namespace

Pixel ApplyRop2(int rop2, Pixel p, Pixel d) {
  // Bit (2P + D) of (rop2 - 1) is the result for pen bit P and destination bit D.
  const unsigned table = unsigned(rop2 - 1) & 15;
  // Widens one table bit to a full mask, so all 32 bits of the pixel are worked out at once. For
  // rop2 13 the table is 12, binary 1100: the terms P & ~D and P & D survive and together give P.
  const auto all = [](unsigned bit) { return bit ? ~Pixel(0) : Pixel(0); };
  return (all(table & 1) & ~p & ~d) | (all(table & 2) & ~p & d) | (all(table & 4) & p & ~d) |
         (all(table & 8) & p & d);
}

// A viewport origin of 10, a window origin of 4 and a device origin of 100 give 106. Three 32-bit
// values can add up past 32 bits, hence the 64-bit sum that is clamped afterwards.
POINT LogicalToSurfaceOffset(const DeviceContext& dc) {
  const auto offset = [](std::int64_t viewport, std::int64_t window, std::int64_t device) {
    return vcl::ClampToInteger(viewport - window + device);
  };
  return {offset(dc.state.viewportOrg.x, dc.state.windowOrg.x, dc.deviceOrigin.x),
          offset(dc.state.viewportOrg.y, dc.state.windowOrg.y, dc.deviceOrigin.y)};
}

RECT LogicalClipBox(DeviceContext& dc) {
  // Taking the offset away reverses the move in PaintLogicalRegion: with an offset of 106, surface
  // column 0 is logical column -106.
  const RECT& clip = dc.EffectiveClip().Bounds();
  const POINT offset = LogicalToSurfaceOffset(dc);
  return RECT{vcl::SubtractSaturated(clip.left, offset.x), vcl::SubtractSaturated(clip.top, offset.y),
              vcl::SubtractSaturated(clip.right, offset.x),
              vcl::SubtractSaturated(clip.bottom, offset.y)};
}

Ink SolidInk(const DeviceContext& dc, COLORREF colour) {
  Ink ink;
  ink.colour = ColorToPixel(colour);
  if (IsMonochrome(dc)) ink.colour = SnapToMonochrome(ink.colour);
  ink.rop2 = dc.state.rop2;
  return ink;
}

bool PenInk(const DeviceContext& dc, Ink& ink) {
  const PenObject* pen = FindPen(dc.state.pen);
  // The ink is left untouched when there is nothing to paint.
  if (!pen || pen->IsNull()) return false;
  ink = SolidInk(dc, pen->colour);
  return true;
}

HBRUSH ResolveBrush(HBRUSH brush) {
  const auto value = reinterpret_cast<std::uintptr_t>(brush);
  // The value 6 asks for system colour 5. Null lies below the range and comes back unchanged.
  if (value >= 1 && value <= std::uintptr_t(kSysColorCount)) {
    return GetSysColorBrush(int(value) - 1);
  }
  return brush;
}

// The result must be checked before the ink is used: a pattern brush without pixels fails after
// some fields have been filled in.
bool BrushInk(const DeviceContext& dc, HBRUSH handle, Ink& ink) {
  const BrushObject* brush = FindBrush(handle);
  if (!brush || brush->info.lbStyle == BS_NULL) return false;
  ink = SolidInk(dc, brush->info.lbColor);
  // Anchored to the device and brush origins only, so moving the viewport or window origin does
  // not shift the pattern.
  ink.origin = {dc.deviceOrigin.x + dc.state.brushOrg.x, dc.deviceOrigin.y + dc.state.brushOrg.y};
  ink.background = ColorToPixel(dc.state.bkColor);
  if (IsMonochrome(dc)) ink.background = SnapToMonochrome(ink.background);
  ink.opaqueBackground = dc.state.bkMode != TRANSPARENT;
  switch (brush->info.lbStyle) {
    case BS_HATCHED:
      ink.kind = Ink::Kind::Hatch;
      ink.hatch = int(brush->info.lbHatch);
      break;
    case BS_PATTERN:
      if (brush->pattern.empty()) return false;
      ink.kind = Ink::Kind::Pattern;
      ink.brush = brush;
      // In a monochrome pattern the 0 bits take the DC's text colour and the 1 bits its background
      // colour.
      ink.monoZero = ColorToPixel(dc.state.textColor);
      ink.monoOne = ColorToPixel(dc.state.bkColor);
      break;
    default:
      break;
  }
  return true;
}

// Only produces colours: neither the ROP2 nor opaqueBackground is looked at, so a caller that
// cares must apply them. The output needs room for n pixels.
void InkPixels(const Ink& ink, LONG y, LONG left, std::size_t n, Pixel* out) {
  switch (ink.kind) {
    case Ink::Kind::Solid:
      std::fill(out, out + n, ink.colour);
      return;
    case Ink::Kind::Hatch: {
      const LONG py = Wrap(y - ink.origin.y, 8);
      for (std::size_t i = 0; i < n; ++i) {
        const bool line = HatchBit(ink.hatch, Wrap(left + LONG(i) - ink.origin.x, 8), py);
        out[i] = line ? ink.colour : ink.background;
      }
      return;
    }
    case Ink::Kind::Pattern: {
      const BrushObject& brush = *ink.brush;
      // Pattern rows lie one after another, patternWidth pixels each. With a height of 8, the row
      // just above the origin wraps from -1 to 7.
      const Pixel* row =
          brush.pattern.data() +
          std::size_t(Wrap(y - ink.origin.y, brush.patternHeight)) * brush.patternWidth;
      for (std::size_t i = 0; i < n; ++i) {
        const Pixel p = row[Wrap(left + LONG(i) - ink.origin.x, brush.patternWidth)];
        out[i] = brush.patternMonochrome ? (p ? ink.monoOne : ink.monoZero) : p;
      }
      return;
    }
  }
}

void PaintSpan(const Surface& surface, LONG y, LONG left, LONG right, const Ink& ink) {
  if (left >= right) return;
  std::uint32_t* row = surface.Row(y);
  switch (ink.kind) {
    case Ink::Kind::Solid:
      FillSolid(row, left, right, ink.colour, ink.rop2);
      return;
    case Ink::Kind::Hatch: {
      const LONG py = Wrap(y - ink.origin.y, 8);
      for (LONG x = left; x < right; ++x) {
        // With a transparent background the gap pixels are skipped altogether, not even put
        // through the ROP2.
        if (HatchBit(ink.hatch, Wrap(x - ink.origin.x, 8), py)) {
          Put(row[x], ink.colour, ink.rop2);
        } else if (ink.opaqueBackground) {
          Put(row[x], ink.background, ink.rop2);
        }
      }
      return;
    }
    case Ink::Kind::Pattern: {
      const BrushObject& brush = *ink.brush;
      const Pixel* patternRow =
          brush.pattern.data() +
          std::size_t(Wrap(y - ink.origin.y, brush.patternHeight)) * brush.patternWidth;
      // Wrapped once and then stepped, which spares a division for each pixel. It starts below
      // patternWidth, so the equality test below catches each wrap.
      LONG px = Wrap(left - ink.origin.x, brush.patternWidth);
      for (LONG x = left; x < right; ++x) {
        Pixel source = patternRow[px];
        if (brush.patternMonochrome) source = source ? ink.monoOne : ink.monoZero;
        Put(row[x], source, ink.rop2);
        if (++px == brush.patternWidth) px = 0;
      }
      return;
    }
  }
}

void PaintSurfaceRegion(DeviceContext& dc, const Region& region, const Ink& ink) {
  if (region.IsEmpty() || dc.surface.Empty()) return;
  const Region& clip = dc.EffectiveClip();
  const auto paintRect = [&](const RECT& r) {
    for (LONG y = r.top; y < r.bottom; ++y) PaintSpan(dc.surface, y, r.left, r.right, ink);
  };
  // Two plain rectangles meet in at most one, found by four comparisons without building a new
  // region.
  if (clip.IsRect() && region.IsRect()) {
    const RECT& a = clip.Bounds();
    const RECT& b = region.Bounds();
    const RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    if (r.left < r.right && r.top < r.bottom) paintRect(r);
    return;
  }
  (region & clip).ForEachRect(paintRect);
}

void PaintLogicalRegion(DeviceContext& dc, Region region, const Ink& ink) {
  // Within the clip box every pixel has a place on the surface, so moving it cannot overflow.
  const RECT clip = LogicalClipBox(dc);
  if (!region.IsEmpty() && !Region(clip).ContainsRect(region.Bounds())) region &= Region(clip);
  if (region.IsEmpty()) return;
  const POINT offset = LogicalToSurfaceOffset(dc);
  // Offset moves nothing when an edge would overflow, so the cropping has to come first.
  region.Offset(offset.x, offset.y);
  PaintSurfaceRegion(dc, region, ink);
}

void PaintLogicalPixel(DeviceContext& dc, POINT p, const Ink& ink) {
  const POINT offset = LogicalToSurfaceOffset(dc);
  const std::int64_t x = std::int64_t(p.x) + offset.x, y = std::int64_t(p.y) + offset.y;
  // The casts catch sums outside the 32-bit range before Contains sees them. A pixel that passes
  // lies left of the clip's exclusive right edge, so adding 1 below cannot overflow.
  if (x != LONG(x) || y != LONG(y) || !dc.EffectiveClip().Contains(LONG(x), LONG(y))) return;
  PaintSpan(dc.surface, LONG(y), LONG(x), LONG(x) + 1, ink);
}

}  // namespace win::gdi
