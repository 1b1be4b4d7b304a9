#include "platform/gdi/Blit.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/BlitKernels.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/Painter.h"

namespace win {
namespace {

using gdi::DeviceContext;
using gdi::DrawTarget;
using gdi::Pixel;
using gdi::Surface;

// One axis of a stretch: destination pixels [first, first + count) in surface coordinates and,
// for each, the source pixel range [map[i], mapEnd[i]) it stands for (or -1: outside the source).
struct Axis {
  LONG first = 0;
  LONG count = 0;
  std::vector<LONG> map;
  std::vector<LONG> mapEnd;
  bool identity = false;  // map[i] == map[0] + i for every i
  bool halving = false;   // map[i] == map[0] + 2i for every i
};

// origin/extent are signed as the caller gave them; the source range is [0, sourceSize).
Axis MakeAxis(LONG dstOrigin, LONG dstExtent, LONG srcOrigin, LONG srcExtent, LONG sourceSize) {
  Axis axis;
  const LONG dw = dstExtent < 0 ? -dstExtent : dstExtent;
  const LONG sw = srcExtent < 0 ? -srcExtent : srcExtent;
  axis.first = dstExtent < 0 ? dstOrigin + dstExtent + 1 : dstOrigin;
  axis.count = dw;
  const LONG srcFirst = srcExtent < 0 ? srcOrigin + srcExtent + 1 : srcOrigin;
  const bool mirrored = (dstExtent < 0) != (srcExtent < 0);
  axis.map.resize(std::size_t(dw));
  axis.mapEnd.resize(std::size_t(dw));
  axis.identity = !mirrored && dw == sw;
  axis.halving = !mirrored && sw == 2 * dw;
  for (LONG i = 0; i < dw; ++i) {
    LONG from = LONG(std::int64_t(i) * sw / dw);
    LONG to = std::max(LONG(std::int64_t(i + 1) * sw / dw), from + 1);
    if (mirrored) {
      const LONG mirroredFrom = sw - to;
      to = sw - from;
      from = mirroredFrom;
    }
    from += srcFirst;
    to += srcFirst;
    const bool inside = from >= 0 && to <= sourceSize;
    axis.map[std::size_t(i)] = inside ? from : -1;
    axis.mapEnd[std::size_t(i)] = inside ? to : -1;
    if (!inside) axis.identity = axis.halving = false;
  }
  return axis;
}

// Where a blit reads: a surface, and how its pixels turn into destination colours.
struct Source {
  Surface surface;
  bool monochrome = false;
  Pixel background = 0;     // the source DC's background colour, for colour-to-monochrome copies
  std::unique_ptr<Pixel[]> copy;  // the pixels, when they had to be copied first
};

enum class Combine { Sample, And, Or };

struct StretchJob {
  DeviceContext* dst = nullptr;
  Source* src = nullptr;
  Axis columns;
  Axis rows;
  std::uint8_t rop3 = 0xCC;
  Combine combine = Combine::Sample;
};

Pixel ToMonochrome(Pixel p, Pixel background) {
  return (p & 0xFFFFFF) == background ? gdi::kWhitePixel : gdi::kBlackPixel;
}

// Reads from a copy when source and destination share pixels. Only the source rows the job reads
// are copied (scrolling a large bitmap by a few pixels copies what it must, not the whole
// bitmap); the other rows of the copy are never read.
void DetachIfOverlapping(const DeviceContext& dst, Source& src, const Axis& rows) {
  if (src.surface.top != dst.surface.top) return;
  const Surface& s = src.surface;
  LONG first = s.height, last = 0;
  for (std::size_t i = 0; i < rows.map.size(); ++i) {
    if (rows.map[i] < 0) continue;  // outside the source: never read
    first = std::min(first, rows.map[i]);
    last = std::max(last, rows.mapEnd[i]);
  }
  src.copy.reset(new Pixel[std::size_t(s.width) * std::size_t(s.height)]);
  for (LONG y = first; y < last; ++y) {
    std::memcpy(&src.copy[std::size_t(y) * s.width], s.Row(y), std::size_t(s.width) * 4);
  }
  src.surface.top = reinterpret_cast<BYTE*>(src.copy.get());
  src.surface.stride = std::ptrdiff_t(s.width) * 4;
}

// The source pixels destination row `y` (axis index) reads, combined over the rows it stands
// for when shrinking in an AND/OR mode.
const Pixel* SourceRow(const StretchJob& job, std::size_t rowIndex, std::vector<Pixel>& scratch) {
  const LONG from = job.rows.map[rowIndex];
  const LONG to = job.rows.mapEnd[rowIndex];
  if (job.combine == Combine::Sample || to - from <= 1) return job.src->surface.Row(from);
  const LONG width = job.src->surface.width;
  scratch.assign(job.src->surface.Row(from), job.src->surface.Row(from) + width);
  for (LONG y = from + 1; y < to; ++y) {
    const Pixel* row = job.src->surface.Row(y);
    for (LONG x = 0; x < width; ++x) {
      scratch[std::size_t(x)] = job.combine == Combine::And ? scratch[std::size_t(x)] & row[x]
                                                            : scratch[std::size_t(x)] | row[x];
    }
  }
  return scratch.data();
}

// Destination columns [i0, i1) (axis indexes) of one row into `out`.
void GatherColumns(const StretchJob& job, const Pixel* row, std::size_t i0, std::size_t i1,
                   Pixel* out) {
  const Axis& c = job.columns;
  if (c.identity) {
    std::memcpy(out, row + c.map[i0], (i1 - i0) * sizeof(Pixel));
    return;
  }
  if (c.halving && job.combine == Combine::Sample) {
    gdi::TakeEvenPixels(out, row + c.map[i0], i1 - i0);
    return;
  }
  for (std::size_t i = i0; i < i1; ++i) {
    Pixel p = row[c.map[i]];
    if (job.combine != Combine::Sample) {
      for (LONG x = c.map[i] + 1; x < c.mapEnd[i]; ++x) {
        p = job.combine == Combine::And ? p & row[x] : p | row[x];
      }
    }
    out[i - i0] = p;
  }
}

void ConvertColours(const DeviceContext& dst, const Source& src, Pixel* pixels, std::size_t n) {
  const bool dstMono = gdi::IsMonochrome(dst);
  if (src.monochrome == dstMono) return;
  if (src.monochrome) {
    const Pixel zero = gdi::ColorToPixel(dst.state.textColor);
    const Pixel one = gdi::ColorToPixel(dst.state.bkColor);
    for (std::size_t i = 0; i < n; ++i) pixels[i] = (pixels[i] & 0xFFFFFF) ? one : zero;
  } else {
    for (std::size_t i = 0; i < n; ++i) pixels[i] = ToMonochrome(pixels[i], src.background);
  }
}

// Runs of destination columns (axis indexes [first, second)) whose source lies inside it.
std::vector<std::pair<LONG, LONG>> InsideRuns(const Axis& columns) {
  std::vector<std::pair<LONG, LONG>> runs;
  LONG i = 0;
  while (i < columns.count) {
    while (i < columns.count && columns.map[std::size_t(i)] < 0) ++i;
    const LONG start = i;
    while (i < columns.count && columns.map[std::size_t(i)] >= 0) ++i;
    if (i > start) runs.emplace_back(start, i);
  }
  return runs;
}

// Runs a blit row by row over the destination's clip rectangles:
// op(surface row, row index, first column index, end column index, surface column).
template <class RowOp>
void ForEachDestinationRun(DeviceContext& dst, const Axis& columns, const Axis& rows, RowOp&& op) {
  if (columns.count <= 0 || rows.count <= 0) return;
  const RECT area{columns.first, rows.first, columns.first + columns.count,
                  rows.first + rows.count};
  const std::vector<std::pair<LONG, LONG>> runs = InsideRuns(columns);
  const auto visit = [&](const RECT& r) {
    const LONG left = r.left - columns.first, right = r.right - columns.first;
    for (LONG y = r.top; y < r.bottom; ++y) {
      const std::size_t rowIndex = std::size_t(y - rows.first);
      if (rows.map[rowIndex] < 0) continue;
      for (const auto& [first, end] : runs) {
        const LONG a = std::max(first, left), b = std::min(end, right);
        if (a < b) op(y, rowIndex, std::size_t(a), std::size_t(b), a + columns.first);
      }
    }
  };
  gdi::ForEachClippedRect(dst, area, visit);
}

bool NeedsConversion(const DeviceContext& dst, const Source& src) {
  return src.monochrome != gdi::IsMonochrome(dst);
}

// A plain copy by whole pixels within one surface (a scroll) needs no copy of the source: each
// run is moved in place, in an order that reads every source pixel before it is overwritten.
bool IsMoveWithinSurface(const StretchJob& job) {
  return job.src->surface.top == job.dst->surface.top && job.rop3 == 0xCC &&
         job.columns.identity && job.rows.identity && !NeedsConversion(*job.dst, *job.src);
}

void MoveWithinSurface(StretchJob& job) {
  DeviceContext& dst = *job.dst;
  const LONG dx = job.columns.map[0] - job.columns.first;
  const LONG dy = job.rows.map[0] - job.rows.first;
  struct Run {
    LONG y, x0, x1;
  };
  std::vector<Run> runs;
  const RECT area{job.columns.first, job.rows.first, job.columns.first + job.columns.count,
                  job.rows.first + job.rows.count};
  gdi::ForEachClippedRect(dst, area, [&](const RECT& r) {
    for (LONG y = r.top; y < r.bottom; ++y) runs.push_back(Run{y, r.left, r.right});
  });
  // Reading from below (dy > 0) goes top down, from above bottom up; within a row, reading from
  // the right goes left to right.
  std::sort(runs.begin(), runs.end(), [dx, dy](const Run& a, const Run& b) {
    if (a.y != b.y) return dy >= 0 ? a.y < b.y : a.y > b.y;
    return dx >= 0 ? a.x0 < b.x0 : a.x0 > b.x0;
  });
  for (const Run& run : runs) {
    std::memmove(dst.surface.Row(run.y) + run.x0, dst.surface.Row(run.y + dy) + run.x0 + dx,
                 std::size_t(run.x1 - run.x0) * sizeof(Pixel));
  }
}

void RunStretch(StretchJob& job) {
  DeviceContext& dst = *job.dst;
  const bool usesSource = gdi::RopUsesSource(job.rop3);
  const bool usesPattern = gdi::RopUsesPattern(job.rop3);
  gdi::Ink brush;
  const bool hasBrush = usesPattern && gdi::BrushInk(dst, dst.state.brush, brush);
  const bool convert = usesSource && NeedsConversion(dst, *job.src);
  std::vector<Pixel> sourcePixels, patternPixels, rowScratch;
  ForEachDestinationRun(dst, job.columns, job.rows,
                        [&](LONG y, std::size_t rowIndex, std::size_t i0, std::size_t i1, LONG x) {
                          const std::size_t n = i1 - i0;
                          Pixel* d = dst.surface.Row(y) + x;
                          const Pixel* s = nullptr;
                          const Pixel* p = nullptr;
                          if (usesSource) {
                            const Pixel* row = SourceRow(job, rowIndex, rowScratch);
                            if (job.columns.identity && !convert) {
                              s = row + job.columns.map[i0];
                            } else {
                              sourcePixels.resize(n);
                              GatherColumns(job, row, i0, i1, sourcePixels.data());
                              ConvertColours(dst, *job.src, sourcePixels.data(), n);
                              s = sourcePixels.data();
                            }
                          }
                          if (usesPattern) {
                            patternPixels.assign(n, 0);
                            if (hasBrush) gdi::InkPixels(brush, y, x, n, patternPixels.data());
                            p = patternPixels.data();
                          }
                          gdi::RopRow(job.rop3, d, s, p, n);
                        });
}

Combine CombineFor(int mode) {
  if (mode == BLACKONWHITE) return Combine::And;
  if (mode == WHITEONBLACK) return Combine::Or;
  return Combine::Sample;
}

bool SourceFromDC(const DeviceContext& dc, Source& src) {
  if (dc.surface.Empty()) return false;
  src.surface = dc.surface;
  src.monochrome = gdi::IsMonochrome(dc);
  src.background = gdi::ColorToPixel(dc.state.bkColor);
  return true;
}

// The source rectangle in surface coordinates of the source.
void SourceAxes(const DeviceContext& srcDC, int& srcX, int& srcY) {
  const POINT offset = gdi::LogicalToSurfaceOffset(srcDC);
  srcX += offset.x;
  srcY += offset.y;
}

BOOL Stretch(HDC dstHandle, int x, int y, int width, int height, HDC srcHandle, int srcX, int srcY,
             int srcWidth, int srcHeight, DWORD rop, bool honourMode) {
  const std::uint8_t rop3 = std::uint8_t(rop >> 16);
  DrawTarget dst(dstHandle);
  if (!dst) return FALSE;
  if (width == 0 || height == 0) return TRUE;
  const POINT offset = gdi::LogicalToSurfaceOffset(*dst);
  StretchJob job;
  job.dst = &*dst;
  job.rop3 = rop3;
  Source source;
  if (!gdi::RopUsesSource(rop3)) {
    job.columns = MakeAxis(x + offset.x, width, 0, width < 0 ? -width : width, LONG(1) << 30);
    job.rows = MakeAxis(y + offset.y, height, 0, height < 0 ? -height : height, LONG(1) << 30);
    RunStretch(job);
    return TRUE;
  }
  if (srcWidth == 0 || srcHeight == 0) return TRUE;
  DrawTarget src(srcHandle, false);
  if (!src || !SourceFromDC(*src, source)) return FALSE;
  SourceAxes(*src, srcX, srcY);
  job.src = &source;
  job.columns = MakeAxis(x + offset.x, width, srcX, srcWidth, source.surface.width);
  job.rows = MakeAxis(y + offset.y, height, srcY, srcHeight, source.surface.height);
  if (honourMode) job.combine = CombineFor(dst->state.stretchBltMode);
  if (IsMoveWithinSurface(job)) {
    MoveWithinSurface(job);
    return TRUE;
  }
  DetachIfOverlapping(*dst, source, job.rows);
  RunStretch(job);
  return TRUE;
}

}  // namespace

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
  if (width < 0 || height < 0) return FALSE;
  return Stretch(dst, x, y, width, height, src, srcX, srcY, width, height, rop, false);
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  if (gdi::RopUsesSource(std::uint8_t(rop >> 16))) return FALSE;
  return Stretch(dc, x, y, width, height, nullptr, 0, 0, 0, 0, rop, false);
}

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop) {
  return Stretch(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight, rop, true);
}

int StretchDIBits(HDC dstHandle, int x, int y, int width, int height, int srcX, int srcY,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage,
                  DWORD rop) {
  if (!info || usage != DIB_RGB_COLORS) return 0;
  const BITMAPINFOHEADER& header = info->bmiHeader;
  if ((header.biBitCount != 24 && header.biBitCount != 32) ||
      (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS)) {
    return 0;
  }
  auto image = gdi::MakeDIBSection(header);
  if (!image) return 0;
  const std::uint8_t rop3 = std::uint8_t(rop >> 16);
  if (gdi::RopUsesSource(rop3) && !bits) return 0;
  if (bits) {
    const LONG lines = image->height;
    const std::size_t rowBytes = std::size_t((image->width * header.biBitCount + 31) / 32) * 4;
    BYTE* first = image->HasSeparateDIB() ? image->dibBits : image->surface.top;
    const std::ptrdiff_t stride =
        image->HasSeparateDIB() ? image->dibStride : image->surface.stride;
    // Rows of `bits` are stored in the order the header says; copy them as they are.
    const BYTE* in = static_cast<const BYTE*>(bits);
    BYTE* lowest = stride < 0 ? first + (lines - 1) * stride : first;
    std::memcpy(lowest, in, rowBytes * std::size_t(lines));
    image->LoadFromDIB();
  }
  // Bottom-up images count srcY from the bottom row.
  const int top = image->bottomUp ? image->height - srcY - srcHeight : srcY;
  DrawTarget dst(dstHandle);
  if (!dst) return 0;
  if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0) return 0;
  const POINT offset = gdi::LogicalToSurfaceOffset(*dst);
  Source source;
  source.surface = image->surface;
  StretchJob job;
  job.dst = &*dst;
  job.src = &source;
  job.rop3 = rop3;
  job.columns = MakeAxis(x + offset.x, width, srcX, srcWidth, source.surface.width);
  job.rows = MakeAxis(y + offset.y, height, top, srcHeight, source.surface.height);
  job.combine = CombineFor(dst->state.stretchBltMode);
  RunStretch(job);
  return srcHeight < 0 ? -srcHeight : srcHeight;
}

namespace {

// The common part of AlphaBlend and TransparentBlt: nearest stretch, then `op` per run.
template <class RowOp>
BOOL BlendBlit(HDC dstHandle, int x, int y, int width, int height, HDC srcHandle, int srcX,
               int srcY, int srcWidth, int srcHeight, RowOp&& op) {
  if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return FALSE;
  DrawTarget dst(dstHandle);
  DrawTarget src(srcHandle, false);
  Source source;
  if (!dst || !src || !SourceFromDC(*src, source)) return FALSE;
  const POINT offset = gdi::LogicalToSurfaceOffset(*dst);
  SourceAxes(*src, srcX, srcY);
  StretchJob job;
  job.dst = &*dst;
  job.src = &source;
  job.columns = MakeAxis(x + offset.x, width, srcX, srcWidth, source.surface.width);
  job.rows = MakeAxis(y + offset.y, height, srcY, srcHeight, source.surface.height);
  DetachIfOverlapping(*dst, source, job.rows);
  std::vector<Pixel> pixels, scratch;
  ForEachDestinationRun(
      *dst, job.columns, job.rows,
      [&](LONG row, std::size_t rowIndex, std::size_t i0, std::size_t i1, LONG column) {
        const std::size_t n = i1 - i0;
        const Pixel* line = SourceRow(job, rowIndex, scratch);
        const Pixel* s = line + job.columns.map[i0];
        if (!job.columns.identity) {
          pixels.resize(n);
          GatherColumns(job, line, i0, i1, pixels.data());
          s = pixels.data();
        }
        op(dst->surface.Row(row) + column, s, n);
      });
  return TRUE;
}

}  // namespace

BOOL AlphaBlend(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, BLENDFUNCTION blend) {
  if (blend.BlendOp != AC_SRC_OVER) return FALSE;
  const unsigned alpha = blend.SourceConstantAlpha;
  const bool perPixel = (blend.AlphaFormat & AC_SRC_ALPHA) != 0;
  return BlendBlit(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight,
                   [&](Pixel* d, const Pixel* s, std::size_t n) {
                     if (perPixel) {
                       gdi::BlendPremultipliedRow(d, s, alpha, n);
                     } else {
                       gdi::BlendConstantRow(d, s, alpha, n);
                     }
                   });
}

BOOL TransparentBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                    int srcWidth, int srcHeight, UINT transparent) {
  const Pixel key = gdi::ColorToPixel(transparent);
  return BlendBlit(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight,
                   [&](Pixel* d, const Pixel* s, std::size_t n) {
                     for (std::size_t i = 0; i < n; ++i) {
                       if ((s[i] & 0xFFFFFF) != key) d[i] = s[i];
                     }
                   });
}

}  // namespace win
