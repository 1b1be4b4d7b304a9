/*
 * Paints the header row item by item in display order, then fills the space after the last item
 * and lays the track line or drag feedback on top. Each visible item gets a frame, and then either
 * the parent draws over it or ItemContents measures and places its images, text and sort mark.
 * Painting reads the gesture fields that the mouse code keeps and does not change them. Owner
 * drawing runs parent code in the middle of the row, so a false result travels up from
 * OwnerDrawItem to PaintRow and stops the paint once the header is gone.
 */
#include <algorithm>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/ClipApi.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/FrameControls.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/SystemColors.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/user/Rect.h"
#include "platform/user/controls/ControlSupport.h"
#include "platform/user/controls/HeaderState.h"
#include "platform/user/controls/ImageListHook.h"
#include "platform/user/controls/OwnerDraw.h"

namespace win::controls {
namespace {

constexpr int kGap = 3;         // between an image or bitmap and the text
constexpr int kArrowWidth = 7;  // the sort mark, a triangle of 7 x 4 pixels
constexpr int kArrowHeight = 4;
constexpr int kArrowGap = 6;   // between the text and the sort mark
constexpr int kMarkWidth = 2;  // the track line and the drop mark

// A null handle or a failed query gives 0 x 0, which leaves the bitmap out of both layout and
// drawing. The height is taken without its sign.
SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info;
  if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) return SIZE{};
  return SIZE{info.bmWidth, std::abs(info.bmHeight)};
}

// DT_CALCRECT only measures. DT_NOPREFIX matches the drawing call, so an ampersand takes the same
// room in both.
SIZE TextSize(HDC dc, const std::string& text) {
  RECT r{};
  DrawTextA(dc, text.c_str(), int(text.size()), &r, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, SIZE size) {
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap);
  BitBlt(dc, x, y, size.cx, size.cy, source, 0, 0, SRCCOPY);
  // The bitmap must be out of the memory DC before that DC is deleted; the caller's handle stays
  // usable.
  SelectObject(source, old);
  DeleteDC(source);
}

// A filled triangle pointing up (ascending) or down, with its box's top left at (x, y).
void DrawSortMark(HDC dc, int x, int y, bool up) {
  for (int row = 0; row < kArrowHeight; ++row) {
    // Pointing up, the insets run 3, 2, 1, 0, so the rows are 1, 3, 5 and 7 pixels wide; pointing
    // down reverses them.
    const int inset = up ? kArrowHeight - 1 - row : row;
    const RECT line{x + inset, y + row, x + kArrowWidth - inset, y + row + 1};
    FillSysColor(dc, line, COLOR_BTNSHADOW);
  }
}

// What an item shows, measured, and where each part goes.
class ItemContents {
 public:
  ItemContents(const HeaderState& s, HDC dc, const HeaderItem& item, const RECT& box)
      : FItem(item), FBox(box), FDC(dc), FImages(s.images) {
    if ((item.format & HDF_IMAGE) && FImages) FImage = ListImageSize(FImages);
    if (item.format & HDF_BITMAP) FBitmap = BitmapSize(item.bitmap);
    if (item.format & HDF_STRING) FText = TextSize(dc, item.text);
  }

  // Images and sort mark keep their full size and only the text shrinks. In a box 100 wide, a
  // 16-pixel image takes 19 with its gap and the mark takes 13, so text measuring 90 is cut to 68.
  void Draw(COLORREF textColour) {
    const int images = Extent(FImage) + Extent(FBitmap);
    const int mark = Sorted() ? kArrowGap + kArrowWidth : 0;
    const int room = std::max(0, int(FBox.right - FBox.left) - images - mark);
    const int text = std::min(int(FText.cx), room);
    const int total = images + text + mark;
    int x = StartX(total);
    const bool imagesRight = (FItem.format & HDF_BITMAP_ON_RIGHT) != 0;
    if (!imagesRight) x = DrawImages(x);
    x = DrawText(x, text, textColour);
    // On the right the gap belongs before the images, while DrawImages adds it after each one. If
    // text ends at 50, a 16-pixel image is drawn at 53, DrawImages returns 72, and taking off the
    // gap leaves 69, the image's right edge.
    if (imagesRight && images > 0) x = DrawImages(x + kGap) - kGap;
    if (Sorted()) {
      const int y = FBox.top + (FBox.bottom - FBox.top - kArrowHeight) / 2;
      DrawSortMark(FDC, x + kArrowGap, y, (FItem.format & HDF_SORTUP) != 0);
    }
  }

 private:
  static int Extent(SIZE size) { return size.cx > 0 ? size.cx + kGap : 0; }
  bool Sorted() const { return (FItem.format & (HDF_SORTUP | HDF_SORTDOWN)) != 0; }
  int CentredY(LONG height) const { return FBox.top + (FBox.bottom - FBox.top - height) / 2; }

  // Contents that fill or overflow the box start at its left whatever the alignment. With 60 used
  // of 100 pixels, right alignment starts 40 in and centring 20 in.
  int StartX(int total) const {
    const int free = int(FBox.right - FBox.left) - total;
    if (free <= 0) return FBox.left;
    switch (FItem.format & HDF_JUSTIFYMASK) {
      case HDF_RIGHT:
        return FBox.right - total;
      case HDF_CENTER:
        return FBox.left + free / 2;
      default:
        return FBox.left;
    }
  }

  int DrawImages(int x) {
    if (FImage.cx > 0) {
      DrawListImage(FImages, FItem.image, FDC, x, CentredY(FImage.cy));
      x += Extent(FImage);
    }
    if (FBitmap.cx > 0) {
      DrawBitmap(FDC, FItem.bitmap, x, CentredY(FBitmap.cy), FBitmap);
      x += Extent(FBitmap);
    }
    return x;
  }

  // The rectangle is exactly as wide as the room granted, so DT_END_ELLIPSIS marks text that was
  // cut. Returns where the next part may start.
  int DrawText(int x, int width, COLORREF colour) {
    if (width <= 0) return x;
    RECT r{x, FBox.top, x + width, FBox.bottom};
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    if (FItem.format & HDF_RTLREADING) format |= DT_RTLREADING;
    SetTextColor(FDC, colour);
    DrawTextA(FDC, FItem.text.c_str(), int(FItem.text.size()), &r, format);
    return x + width;
  }

  // Refers into the state's item list, so the object must not outlive a change to that list;
  // DrawContents uses it for a single Draw.
  const HeaderItem& FItem;
  RECT FBox;
  HDC FDC;
  HIMAGELIST FImages;
  SIZE FImage;
  SIZE FBitmap;
  SIZE FText;
};

// A press begun only for HDS_DRAGDROP keeps the raised look, as does a pressed item the pointer
// has left.
bool Pressed(const HeaderState& s, int index) {
  return s.gesture == HeaderGesture::Press && s.item == index && s.inside &&
         (s.Style() & HDS_BUTTONS);
}

void DrawFrame(HDC dc, RECT rect, bool pressed) {
  FillSysColor(dc, rect, COLOR_BTNFACE);
  if (pressed)
    DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT | BF_FLAT);
  else
    DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT | BF_SOFT);
}

// Disabled wins over hot, so a hot index left from before the window was disabled does not show.
COLORREF TextColour(const HeaderState& s, int index) {
  if (!IsWindowEnabled(s.Window())) return GetSysColor(COLOR_GRAYTEXT);
  if (s.hot == index && (s.Style() & HDS_HOTTRACK)) return GetSysColor(COLOR_HOTLIGHT);
  return GetSysColor(COLOR_BTNTEXT);
}

// Asks the parent to draw the item over its frame; answers false when the header went away.
bool OwnerDrawItem(HeaderState& s, HDC dc, int index, const RECT& rect, bool pressed) {
  DRAWITEMSTRUCT draw;
  draw.CtlType = ODT_HEADER;
  draw.itemID = UINT(index);
  draw.itemAction = ODA_DRAWENTIRE;
  draw.itemState = pressed ? UINT(ODS_SELECTED) : 0u;
  draw.hDC = dc;
  draw.rcItem = rect;
  draw.itemData = ULONG_PTR(s.items[std::size_t(index)].data);
  // Undoes whatever the parent selects or clips in the DC before the next item is drawn.
  const int saved = SaveDC(dc);
  SendDrawItem(s.Window(), draw);
  RestoreDC(dc, saved);
  return !s.Gone();
}

void DrawContents(const HeaderState& s, HDC dc, int index, const RECT& rect, bool pressed) {
  RECT box{rect.left + header::kContentPadding, rect.top + 2, rect.right - header::kContentPadding,
           rect.bottom - 2};
  if (pressed) OffsetRect(&box, 1, 1);
  const int saved = SaveDC(dc);
  // Clips to the frame rather than to the padded box, so tall images and the one-pixel shift of a
  // pressed item cannot paint over the edges.
  IntersectClipRect(dc, rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2);
  ItemContents(s, dc, s.items[std::size_t(index)], box).Draw(TextColour(s, index));
  RestoreDC(dc, saved);
}

// Answers false when the header went away while the parent drew.
bool PaintItem(HeaderState& s, HDC dc, int index, const RECT& rect) {
  const bool pressed = Pressed(s, index);
  DrawFrame(dc, rect, pressed);
  if (s.items[std::size_t(index)].format & HDF_OWNERDRAW)
    return OwnerDrawItem(s, dc, index, rect, pressed);
  DrawContents(s, dc, index, rect, pressed);
  return true;
}

// Straddles x: for x = 50 it fills columns 49 and 50.
void FillMark(HDC dc, int x, const RECT& client, int colorIndex) {
  FillSysColor(dc, RECT{x - kMarkWidth / 2, client.top, x + kMarkWidth / 2, client.bottom},
               colorIndex);
}

// The dragged item follows the pointer, sunken; a mark shows where it would land.
void PaintDragFeedback(const HeaderState& s, HDC dc, const RECT& client) {
  RECT rect = HeaderItemRect(s, s.item);
  const int from = s.OrderOf(s.item);
  const int to = HeaderDropOrder(s, s.dragX);
  const RECT target = HeaderItemRect(s, s.order[std::size_t(to)]);
  // Moving left, the item lands before the target, so the mark sits on the target's left edge;
  // moving right it lands after it. From position 0 to 2, the mark is at the right edge of the
  // item at position 2.
  FillMark(dc, to <= from ? target.left : target.right, client, COLOR_HIGHLIGHT);
  OffsetRect(&rect, s.dragX - s.pressedAt.x, 0);
  DrawFrame(dc, rect, true);
  // An owner-drawn item travels as an empty frame, so the parent is not called from here.
  if (!(s.items[std::size_t(s.item)].format & HDF_OWNERDRAW))
    DrawContents(s, dc, s.item, rect, true);
}

void PaintRow(HeaderState& s, HDC dc, const RECT& client) {
  SetBkMode(dc, TRANSPARENT);
  int left = 0;
  // A copy, because an owner-drawing parent may reorder or delete items during the loop and
  // invalidate iterators into the live list. The index check below catches items deleted
  // meanwhile.
  const std::vector<int> order = s.order;
  for (int index : order) {
    if (!s.ValidIndex(WPARAM(index))) return;
    const RECT rect{left, client.top, left + s.items[std::size_t(index)].width, client.bottom};
    left = rect.right;
    // Zero-width and clipped-out items are skipped but still advance left. On false the state is
    // no longer touched.
    if (rect.right > rect.left && RectVisible(dc, &rect) && !PaintItem(s, dc, index, rect)) return;
  }
  if (left < client.right)
    DrawFrame(dc, RECT{left, client.top, client.right, client.bottom}, false);
  // Without HDS_FULLDRAG the item keeps its old width until the button is released, so a line
  // shows the pending edge.
  if (s.gesture == HeaderGesture::Track && !(s.Style() & HDS_FULLDRAG))
    FillMark(dc, HeaderItemRect(s, s.item).left + s.trackWidth, client, COLOR_3DDKSHADOW);
  if (s.gesture == HeaderGesture::Drag) PaintDragFeedback(s, dc, client);
}

}  // namespace

// The parent may destroy the header during the paint, so callers should not use s after this
// returns.
void HeaderPaint(HeaderState& s, WPARAM wParam) {
  PaintWithControlFont(s.Window(), wParam, s.font,
                       [&s](HDC dc, const RECT& client) { PaintRow(s, dc, client); });
}

}  // namespace win::controls
