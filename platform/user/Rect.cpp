/*
 * Fills, moves, combines and tests rectangles that the caller owns, turning null pointers away
 * before reading through them. Each result is built as a whole value and only then stored, so an
 * output may be the same rectangle as an input. Intersection and union both rest on IsRectEmpty to
 * tell whether a side counts.
 */
#include "platform/user/Rect.h"

#include <algorithm>

#include "platform/rtl/Saturate.h"

namespace win {

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
  if (!rect) return FALSE;
  *rect = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL CopyRect(LPRECT dst, const RECT* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}

// Both stop at the ends of the coordinate range rather than wrap.
BOOL OffsetRect(LPRECT rect, int dx, int dy) {
  if (!rect) return FALSE;
  *rect = RECT{vcl::AddSaturated(rect->left, dx), vcl::AddSaturated(rect->top, dy),
               vcl::AddSaturated(rect->right, dx), vcl::AddSaturated(rect->bottom, dy)};
  return TRUE;
}

// Negative amounts shrink, and may turn the rectangle inside out: 0..10 with dx -6 becomes 6..4,
// which IsRectEmpty then counts as empty.
BOOL InflateRect(LPRECT rect, int dx, int dy) {
  if (!rect) return FALSE;
  *rect = RECT{vcl::SubtractSaturated(rect->left, dx), vcl::SubtractSaturated(rect->top, dy),
               vcl::AddSaturated(rect->right, dx), vcl::AddSaturated(rect->bottom, dy)};
  return TRUE;
}

// Null and inverted rectangles count as empty too, not just those of zero width or height.
BOOL IsRectEmpty(const RECT* rect) {
  return !rect || rect->left >= rect->right || rect->top >= rect->bottom ? TRUE : FALSE;
}

BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  // Without overlap this comes out inverted: 0..10 and 20..30 give left 20 and right 10.
  const RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
               std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    *dst = RECT{};
    return FALSE;
  }
  *dst = r;
  return TRUE;
}

BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  if (IsRectEmpty(a) && IsRectEmpty(b)) {
    *dst = RECT{};
    return FALSE;
  }
  if (IsRectEmpty(a)) {
    *dst = *b;
  } else if (IsRectEmpty(b)) {
    *dst = *a;
  } else {
    *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
  }
  return TRUE;
}

// A null on either side answers FALSE, even when both are null.
BOOL EqualRect(const RECT* a, const RECT* b) { return a && b && *a == *b ? TRUE : FALSE; }

BOOL PtInRect(const RECT* rect, POINT p) {
  return rect && p.x >= rect->left && p.x < rect->right && p.y >= rect->top && p.y < rect->bottom
             ? TRUE
             : FALSE;
}

}  // namespace win
