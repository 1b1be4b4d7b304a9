/*
 * Checks requests for pens, brings them to a normal form and registers them as PenObjects, then
 * answers later questions about their description and dashes. The extended flag, set by
 * ExtCreatePen, decides which of the two structures GetObjectInfo fills. CreatePen stores only a
 * style kind, while ExtCreatePen keeps the whole style word with its type, caps and joins.
 */
#include "platform/gdi/Pen.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/Brush.h"

namespace win {
namespace gdi {

int PenObject::GetObjectInfo(int size, void* buffer) const {
  if (extended) {
    EXTLOGPEN ext;
    ext.elpPenStyle = style;
    ext.elpWidth = DWORD(width);
    ext.elpBrushStyle = BS_SOLID;
    ext.elpColor = colour;
    ext.elpNumEntries = DWORD(userStyle.size());
    if (!userStyle.empty()) ext.elpStyleEntry[0] = userStyle[0];
    if (!buffer) return int(sizeof(EXTLOGPEN));
    const int count = std::min<int>(size, sizeof(EXTLOGPEN));
    if (count <= 0) return 0;
    std::memcpy(buffer, &ext, std::size_t(count));
    return count;
  }
  LOGPEN pen;
  pen.lopnStyle = style;
  pen.lopnWidth = {width, 0};
  pen.lopnColor = colour;
  if (!buffer) return int(sizeof(LOGPEN));
  // A short buffer gets just the leading bytes of the structure, and the answer tells how many.
  const int count = std::min<int>(size, sizeof(LOGPEN));
  if (count <= 0) return 0;
  std::memcpy(buffer, &pen, std::size_t(count));
  return count;
}

// Dash-dot, for example, is on for 9, off for 6, on for 3 and off for 6, repeating every 24
// pixels. Null pens give the same empty list as solid ones, so IsNull has to be asked separately.
std::vector<int> PenObject::DashPattern() const {
  switch (Kind()) {
    case PS_DASH:
      return {18, 6};
    case PS_DOT:
      return {3, 3};
    case PS_DASHDOT:
      return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
      return {9, 3, 3, 3, 3, 3};
    case PS_ALTERNATE:
      return {1, 1};
    case PS_USERSTYLE: {
      std::vector<int> pattern;
      // A zero length becomes 1, so each entry moves the line on by at least a pixel.
      for (DWORD length : userStyle) pattern.push_back(int(std::max<DWORD>(length, 1)));
      return pattern;
    }
    default:
      return {};
  }
}

PenObject* FindPen(HPEN pen) { return FindObjectAs<PenObject>(pen); }

}  // namespace gdi

namespace {

// The kinds run without gaps from 0 to 8, but the four-bit mask lets 9 to 15 through.
bool KnownKind(DWORD kind) { return kind <= PS_ALTERNATE; }

}  // namespace

HPEN CreatePen(int style, int width, COLORREF colour) {
  const DWORD kind = DWORD(style) & PS_STYLE_MASK;
  // User and alternate styles can be made only through ExtCreatePen.
  if (!KnownKind(kind) || kind == PS_USERSTYLE || kind == PS_ALTERNATE) return nullptr;
  auto pen = std::make_unique<gdi::PenObject>();
  // Negative widths become 1 too.
  pen->width = std::max(width, 1);
  // Wide pens cannot be styled; the system draws them solid.
  pen->style = (pen->width > 1 && kind != PS_NULL && kind != PS_INSIDEFRAME) ? PS_SOLID : kind;
  pen->colour = colour & 0xFFFFFF;
  return static_cast<HPEN>(gdi::RegisterObject(std::move(pen)));
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (!pen) return nullptr;
  return CreatePen(int(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount,
                  const DWORD* styleEntries) {
  const DWORD kind = style & PS_STYLE_MASK;
  if (!brush || !KnownKind(kind)) return nullptr;
  const bool geometric = (style & PS_TYPE_MASK) == PS_GEOMETRIC;
  // A cosmetic pen must ask for exactly one pixel, so 0 is refused here, while a geometric width
  // of 0 is raised to 1 below.
  if (!geometric && width != 1) return nullptr;
  if (kind == PS_USERSTYLE && (styleCount == 0 || styleCount > 16 || !styleEntries)) {
    return nullptr;
  }
  if (kind != PS_USERSTYLE && styleCount != 0) return nullptr;
  auto pen = std::make_unique<gdi::PenObject>();
  pen->extended = true;
  pen->style = style;
  pen->width = int(std::max<DWORD>(width, 1));
  pen->colour = brush->lbStyle == BS_NULL ? 0 : brush->lbColor & 0xFFFFFF;
  // A hollow brush turns the pen into a null one but keeps the type, cap and join bits; PenInk
  // then reports nothing to paint.
  if (brush->lbStyle == BS_NULL) pen->style = (style & ~PS_STYLE_MASK) | PS_NULL;
  // The lengths are copied, so the caller's array is not needed after the call.
  if (kind == PS_USERSTYLE) pen->userStyle.assign(styleEntries, styleEntries + styleCount);
  return static_cast<HPEN>(gdi::RegisterObject(std::move(pen)));
}

}  // namespace win
