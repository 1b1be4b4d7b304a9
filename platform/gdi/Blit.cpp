#include "platform/gdi/Blit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/BlendKernels.h"
#include "platform/gdi/BlitAxis.h"
#include "platform/gdi/BlitKernels.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/Painter.h"
#include "platform/gdi/Prefetch.h"

namespace win {
namespace {

using gdi::BlitAxis;
using gdi::Combine;
using gdi::DeviceContext;
using gdi::DrawTarget;
using gdi::Pixel;
using gdi::Surface;
using Wide = std::int64_t;

// Destination pixels drawn between two prefetches of the next source row.
constexpr std::size_t kPrefetchStep = 64;

// Where a blit reads: a surface, and how its pixels turn into destination colours.
struct Source {
  Surface surface;
  bool monochrome = false;
  Pixel background = 0;  // the source DC's background colour, for colour-to-monochrome copies
  std::unique_ptr<Pixel[]> copy;  // the pixels, when they had to be copied first
};

struct StretchJob {
  DeviceContext* dst = nullptr;
  Source* src = nullptr;
  BlitAxis columns;
  BlitAxis rows;
  std::uint8_t rop3 = 0xCC;
  Combine combine = Combine::Sample;
};

Pixel ToMonochrome(Pixel p, Pixel background) {
  return (p & 0xFFFFFF) == background ? gdi::kWhitePixel : gdi::kBlackPixel;
}

// Maps both axes over the visible part of the destination: the clip box, which lies within the
// surface. Origins are in surface coordinates.
void MapAxes(StretchJob& job, Wide x, Wide y, int width, int height, Wide srcX, Wide srcY,
             int srcWidth, int srcHeight) {
  const RECT visible = job.dst->EffectiveClip().Bounds();
  const Surface& source = job.src->surface;
  job.columns =
      gdi::MakeBlitAxis(x, width, srcX, srcWidth, source.width, visible.left, visible.right);
  job.rows =
      gdi::MakeBlitAxis(y, height, srcY, srcHeight, source.height, visible.top, visible.bottom);
}

// Reads from a copy when source and destination share pixels. Only the source rows the job reads
// are copied (scrolling a large bitmap by a few pixels copies what it must, not the whole
// bitmap); the other rows of the copy are never read. The copy keeps the rows' order in memory.
void DetachIfOverlapping(const DeviceContext& dst, Source& src, const BlitAxis& rows) {
  if (src.surface.top != dst.surface.top || rows.Empty()) return;
  const Surface& s = src.surface;
  const LONG first = std::min(rows.map.front(), rows.map.back());
  const LONG end = std::max(rows.mapEnd.front(), rows.mapEnd.back());
  const std::size_t width = std::size_t(s.width);
  src.copy.reset(new Pixel[width * std::size_t(s.height)]);
  Surface copy = s;
  copy.stride = std::ptrdiff_t(width) * 4 * (s.stride < 0 ? -1 : 1);
  copy.top = reinterpret_cast<BYTE*>(src.copy.get() + (s.stride < 0 ? width * (s.height - 1) : 0));
  for (LONG y = first; y < end; ++y) std::memcpy(copy.Row(y), s.Row(y), width * sizeof(Pixel));
  src.surface = copy;
}

// A shrink in an AND or OR mode over blocks of any size: the block's rows combined into
// `scratch` (indexed by source column, over the columns that destination columns [i0, i1) read),
// then its columns.
void CombineLargeBlocks(const StretchJob& job, std::size_t rowIndex, std::size_t i0, std::size_t i1,
                        Pixel* out, std::vector<Pixel>& scratch) {
  const Surface& s = job.src->surface;
  const BlitAxis& c = job.columns;
  const LONG from = job.rows.map[rowIndex];
  const LONG to = job.rows.mapEnd[rowIndex];
  const LONG left = std::min(c.map[i0], c.map[i1 - 1]);
  const std::size_t n = std::size_t(std::max(c.mapEnd[i0], c.mapEnd[i1 - 1]) - left);
  scratch.resize(std::size_t(s.width));
  Pixel* combined = scratch.data();
  std::memcpy(combined + left, s.Row(from) + left, n * sizeof(Pixel));
  for (LONG y = from + 1; y < to; ++y) {
    gdi::CombineRows(job.combine, combined + left, s.Row(y) + left, n);
  }
  gdi::CombineColumns(job.combine, out, combined, &c.map[i0], &c.mapEnd[i0], i1 - i0);
}

// Destination columns [i0, i1) of destination row `rowIndex` into `out`: the source pixel each
// stands for, or in an AND or OR mode the combination of its block.
void GatherColumns(const StretchJob& job, std::size_t rowIndex, std::size_t i0, std::size_t i1,
                   Pixel* out, std::vector<Pixel>& scratch) {
  const BlitAxis& c = job.columns;
  const BlitAxis& r = job.rows;
  const Surface& s = job.src->surface;
  const std::size_t n = i1 - i0;
  const Pixel* row = s.Row(r.map[rowIndex]);
  if (job.combine != Combine::Sample && !(c.Single() && r.Single())) {
    if (c.widest > 2 || r.widest > 2)
      return CombineLargeBlocks(job, rowIndex, i0, i1, out, scratch);
    const Pixel* last = s.Row(r.mapEnd[rowIndex] - 1);
    if (c.shape == BlitAxis::Shape::Halving) {
      return gdi::CombineQuads(job.combine, out, row + c.map[i0], last + c.map[i0], n);
    }
    return gdi::CombineSmallBlocks(job.combine, out, row, last, &c.map[i0], &c.mapEnd[i0], n);
  }
  const Pixel* first = row + c.map[i0];
  switch (c.shape) {
    case BlitAxis::Shape::Identity:
      std::memcpy(out, first, n * sizeof(Pixel));
      return;
    case BlitAxis::Shape::Halving:
      return gdi::TakeEvenPixels(out, first, n);
    case BlitAxis::Shape::Replicate:
      return gdi::ReplicatePixels(out, first, c.factor, c.PhaseAt(i0), n);
    case BlitAxis::Shape::General:
      break;
  }
  gdi::GatherPixels(out, row, &c.map[i0], n);
}

// Whether the pixels destination row `rowIndex` reads lie in one source row, in order: then they
// are read in place.
bool ReadsInPlace(const StretchJob& job) {
  return job.columns.shape == BlitAxis::Shape::Identity &&
         (job.combine == Combine::Sample || (job.columns.Single() && job.rows.Single()));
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

// Whether walking the destination from its bottom row up visits the source rows (or, without a
// source, the destination rows) at ascending addresses, which the processor's prefetchers follow.
bool WalksUpwards(const StretchJob& job) {
  if (!job.src) return job.dst->surface.stride < 0;
  return (job.src->surface.stride < 0) != job.rows.mirrored;
}

// The source rows the walk reads for the destination row after `rowIndex`, when they differ
// from this row's: [first, end), empty when there are none.
std::pair<LONG, LONG> NextSourceRows(const StretchJob& job, std::size_t rowIndex) {
  const BlitAxis& rows = job.rows;
  const std::size_t next = WalksUpwards(job) ? rowIndex - 1 : rowIndex + 1;
  if (next >= std::size_t(rows.count) || rows.map[next] == rows.map[rowIndex]) return {0, 0};
  return {rows.map[next], rows.mapEnd[next]};
}

// Asks for the pixels of source rows [first, end) that destination columns [i0, i1) read.
void PrefetchColumns(const StretchJob& job, std::pair<LONG, LONG> rows, std::size_t i0,
                     std::size_t i1) {
  const BlitAxis& c = job.columns;
  const LONG left = std::min(c.map[i0], c.map[i1 - 1]);
  const LONG right = std::max(c.mapEnd[i0], c.mapEnd[i1 - 1]);
  for (LONG y = rows.first; y < rows.second; ++y) {
    const Pixel* row = job.src->surface.Row(y);
    gdi::PrefetchBytes(row + left, row + right);
  }
}

// The source pixels an axis reads.
std::size_t SourceSpan(const BlitAxis& axis) {
  return std::size_t(std::max(axis.mapEnd.front(), axis.mapEnd.back()) -
                     std::min(axis.map.front(), axis.map.back()));
}

// Whether the blit reads more than the caches are taken to hold.
bool ReadsFromMemory(const StretchJob& job) {
  return job.src &&
         SourceSpan(job.columns) * SourceSpan(job.rows) * sizeof(Pixel) > gdi::kCachedBytes;
}

// Copies and blends of whole runs read each source row in one stream, which the processor's
// prefetchers follow, and a copy is fastest in one piece; a stretch reads its rows in steps.
bool ReadsRunsWhole(const StretchJob& job) {
  return job.columns.shape == BlitAxis::Shape::Identity;
}

// Runs a blit over the destination's clip rectangles, rows in the order WalksUpwards chooses:
// op(surface row, row index, first column index, end column index, surface column). A stretch
// goes in pieces of at most kPrefetchStep pixels and, when it reads from memory, asks before each
// piece for the source pixels the same piece of the next row reads, which then arrive while this
// row is drawn: the processor's own prefetchers start afresh at every row.
template <class PieceOp>
void ForEachDestinationPiece(const StretchJob& job, PieceOp&& op) {
  const BlitAxis& columns = job.columns;
  const BlitAxis& rows = job.rows;
  if (columns.Empty() || rows.Empty()) return;
  const RECT area{columns.first, rows.first, columns.first + columns.count,
                  rows.first + rows.count};
  const bool upwards = WalksUpwards(job);
  const bool whole = ReadsRunsWhole(job);
  const bool prefetch = !whole && ReadsFromMemory(job);
  const std::size_t piece = whole ? std::size_t(columns.count) : kPrefetchStep;
  const auto visitRow = [&](const RECT& r, LONG y) {
    const std::size_t rowIndex = std::size_t(y - rows.first);
    const std::pair<LONG, LONG> next =
        prefetch ? NextSourceRows(job, rowIndex) : std::pair<LONG, LONG>{0, 0};
    const std::size_t end = std::size_t(r.right - columns.first);
    for (std::size_t i0 = std::size_t(r.left - columns.first); i0 < end; i0 += piece) {
      const std::size_t i1 = std::min(end, i0 + piece);
      if (next.first < next.second) PrefetchColumns(job, next, i0, i1);
      op(y, rowIndex, i0, i1, columns.first + LONG(i0));
    }
  };
  const auto visit = [&](const RECT& r) {
    if (upwards) {
      for (LONG y = r.bottom - 1; y >= r.top; --y) visitRow(r, y);
    } else {
      for (LONG y = r.top; y < r.bottom; ++y) visitRow(r, y);
    }
  };
  if (!upwards) return gdi::ForEachClippedRect(*job.dst, area, visit);
  std::vector<RECT> rects;
  gdi::ForEachClippedRect(*job.dst, area, [&](const RECT& r) { rects.push_back(r); });
  std::for_each(rects.rbegin(), rects.rend(), visit);
}

bool NeedsConversion(const DeviceContext& dst, const Source& src) {
  return src.monochrome != gdi::IsMonochrome(dst);
}

// A plain copy by whole pixels within one surface (a scroll) needs no copy of the source: each
// run is moved in place, in an order that reads every source pixel before it is overwritten.
bool IsMoveWithinSurface(const StretchJob& job) {
  return job.src->surface.top == job.dst->surface.top && job.rop3 == 0xCC &&
         job.columns.shape == BlitAxis::Shape::Identity &&
         job.rows.shape == BlitAxis::Shape::Identity && !NeedsConversion(*job.dst, *job.src);
}

void MoveWithinSurface(StretchJob& job) {
  DeviceContext& dst = *job.dst;
  if (job.columns.Empty() || job.rows.Empty()) return;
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
  // Reading from below (dy > 0) goes top down, from above bottom up, within one row band in
  // ascending addresses; within a row, reading from the right goes left to right.
  const bool downwards = dy > 0 || (dy == 0 && dst.surface.stride > 0);
  std::sort(runs.begin(), runs.end(), [dx, downwards](const Run& a, const Run& b) {
    if (a.y != b.y) return downwards ? a.y < b.y : a.y > b.y;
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
  const bool plainCopy = job.rop3 == 0xCC && !convert;
  const bool inPlace = usesSource && ReadsInPlace(job) && !convert;
  std::vector<Pixel> sourcePixels, patternPixels, scratch;
  ForEachDestinationPiece(
      job, [&](LONG y, std::size_t rowIndex, std::size_t i0, std::size_t i1, LONG x) {
        const std::size_t n = i1 - i0;
        Pixel* d = dst.surface.Row(y) + x;
        // A copy goes straight into the destination.
        if (usesSource && plainCopy) return GatherColumns(job, rowIndex, i0, i1, d, scratch);
        const Pixel* s = nullptr;
        const Pixel* p = nullptr;
        if (inPlace) {
          s = job.src->surface.Row(job.rows.map[rowIndex]) + job.columns.map[i0];
        } else if (usesSource) {
          sourcePixels.resize(n);
          GatherColumns(job, rowIndex, i0, i1, sourcePixels.data(), scratch);
          ConvertColours(dst, *job.src, sourcePixels.data(), n);
          s = sourcePixels.data();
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
  if (!gdi::RopUsesSource(rop3)) {
    const RECT visible = dst->EffectiveClip().Bounds();
    job.columns = gdi::MakeFillAxis(Wide(x) + offset.x, width, visible.left, visible.right);
    job.rows = gdi::MakeFillAxis(Wide(y) + offset.y, height, visible.top, visible.bottom);
    RunStretch(job);
    return TRUE;
  }
  if (srcWidth == 0 || srcHeight == 0) return TRUE;
  DrawTarget src(srcHandle, false);
  Source source;
  if (!src || !SourceFromDC(*src, source)) return FALSE;
  const POINT srcOffset = gdi::LogicalToSurfaceOffset(*src);
  job.src = &source;
  MapAxes(job, Wide(x) + offset.x, Wide(y) + offset.y, width, height, Wide(srcX) + srcOffset.x,
          Wide(srcY) + srcOffset.y, srcWidth, srcHeight);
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
  MapAxes(job, Wide(x) + offset.x, Wide(y) + offset.y, width, height, srcX, top, srcWidth,
          srcHeight);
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
  const POINT srcOffset = gdi::LogicalToSurfaceOffset(*src);
  StretchJob job;
  job.dst = &*dst;
  job.src = &source;
  MapAxes(job, Wide(x) + offset.x, Wide(y) + offset.y, width, height, Wide(srcX) + srcOffset.x,
          Wide(srcY) + srcOffset.y, srcWidth, srcHeight);
  DetachIfOverlapping(*dst, source, job.rows);
  const bool inPlace = ReadsInPlace(job);
  std::vector<Pixel> pixels, scratch;
  ForEachDestinationPiece(
      job, [&](LONG row, std::size_t rowIndex, std::size_t i0, std::size_t i1, LONG column) {
        const std::size_t n = i1 - i0;
        const Pixel* s = job.src->surface.Row(job.rows.map[rowIndex]) + job.columns.map[i0];
        if (!inPlace) {
          pixels.resize(n);
          GatherColumns(job, rowIndex, i0, i1, pixels.data(), scratch);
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
  const gdi::BlendKernel& kernel = gdi::BestBlendKernel();
  const gdi::BlendRow row = perPixel ? kernel.premultiplied : kernel.constant;
  return BlendBlit(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight,
                   [&](Pixel* d, const Pixel* s, std::size_t n) {
                     // Alpha 0 leaves the destination as it is; 255 without per-pixel alpha
                     // copies the source.
                     if (alpha == 0) return;
                     if (alpha == 255 && !perPixel) {
                       std::memcpy(d, s, n * sizeof(Pixel));
                       return;
                     }
                     row(d, s, alpha, n);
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
