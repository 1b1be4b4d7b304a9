/*
 * Paints the whole control from a fresh LayoutTabs result: background, body frame, unselected
 * tabs, then the selected tab and the focus rectangle. The selected tab comes late because it
 * overlaps both its neighbours and the body's edge. With TCS_OWNERDRAWFIXED the parent draws the
 * contents in the middle of this sequence and may change or destroy the control, so PaintTab
 * reports whether to go on.
 */
#include <algorithm>

#include "platform/gdi/ClipApi.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/FrameControls.h"
#include "platform/gdi/SystemColors.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/user/Rect.h"
#include "platform/user/controls/ControlSupport.h"
#include "platform/user/controls/ImageListHook.h"
#include "platform/user/controls/OwnerDraw.h"
#include "platform/user/controls/TabControlGeometry.h"
#include "platform/user/controls/TabControlState.h"

namespace win::controls {
namespace {

// A tab's frame leaves open the side that joins the body.
UINT OpenFrameSides(TabSide side) {
  switch (side) {
    case TabSide::Bottom:
      return BF_LEFT | BF_BOTTOM | BF_RIGHT;
    case TabSide::Left:
      return BF_LEFT | BF_TOP | BF_BOTTOM;
    case TabSide::Right:
      return BF_TOP | BF_RIGHT | BF_BOTTOM;
    default:
      return BF_LEFT | BF_TOP | BF_RIGHT;
  }
}

void DrawTabFrame(const TabControlState& s, HDC dc, RECT rect, bool selected) {
  const DWORD style = s.Style();
  if (style & TCS_BUTTONS) {
    if (style & TCS_FLATBUTTONS) {
      // An unselected flat button gets no frame at all; its label stands directly on the
      // background.
      if (selected) DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT);
      return;
    }
    DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | (selected ? DFCS_PUSHED : 0u));
    return;
  }
  // Covers the body's frame where the selected tab joins it.
  FillSysColor(dc, rect, COLOR_BTNFACE);
  DrawEdge(dc, &rect, EDGE_RAISED, OpenFrameSides(SideOf(style)) | BF_SOFT);
}

// The rectangle the label fills, centred in the tab.
RECT LabelRect(HDC dc, const TabItem& item, const RECT& tab, SIZE image) {
  // Measures text and image together and centres them as one block: a 41 pixel label in a 60 pixel
  // tab starts (60 - 41) / 2 = 9 pixels in. A label wider than the tab starts at its left edge and
  // is cut at its right. The parameter named tab does not hide the namespace in tab::kImageGap,
  // since the lookup of a name before :: ignores variables.
  RECT text{};
  DrawTextA(dc, item.text.c_str(), int(item.text.size()), &text, DT_SINGLELINE | DT_CALCRECT);
  int width = text.right - text.left;
  if (item.image >= 0 && image.cx > 0) width += image.cx + tab::kImageGap;
  const LONG left = tab.left + std::max(LONG(0), LONG((tab.right - tab.left - width) / 2));
  return RECT{left, tab.top, std::min(tab.right, LONG(left + width)), tab.bottom};
}

void DrawLabel(const TabControlState& s, HDC dc, const TabItem& item, const RECT& label) {
  RECT text = label;
  const SIZE image = ListImageSize(s.images);
  if (item.image >= 0 && image.cx > 0) {
    // The image is centred vertically by hand, while DT_VCENTER does it for the text; a 16 pixel
    // image in a 22 pixel tab lies 3 pixels down.
    DrawListImage(s.images, item.image, dc, text.left,
                  text.top + (text.bottom - text.top - image.cy) / 2);
    text.left += image.cx + tab::kImageGap;
  }
  SetTextColor(dc, GetSysColor(IsWindowEnabled(s.Window()) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  DrawTextA(dc, item.text.c_str(), int(item.text.size()), &text, DT_SINGLELINE | DT_VCENTER);
}

// Answers false when the control went away while the parent drew.
bool PaintTab(TabControlState& s, HDC dc, int index, const RECT& rect, bool selected) {
  DrawTabFrame(s, dc, rect, selected);
  RECT inside = rect;
  InflateRect(&inside, -2, -2);
  // This reference points into s.items, which the parent may change while it draws, so item must
  // not be used after SendDrawItem.
  const TabItem& item = s.items[std::size_t(index)];
  if (s.Style() & TCS_OWNERDRAWFIXED) {
    DRAWITEMSTRUCT draw;
    draw.CtlType = ODT_TAB;
    draw.itemID = UINT(index);
    draw.itemAction = ODA_DRAWENTIRE;
    draw.itemState = selected ? UINT(ODS_SELECTED) : 0u;
    draw.hDC = dc;
    draw.rcItem = inside;
    draw.itemData = ULONG_PTR(item.data);
    // Whatever font, colours or clipping the parent selects is undone before the next tab is
    // drawn.
    const int saved = SaveDC(dc);
    SendDrawItem(s.Window(), draw);
    RestoreDC(dc, saved);
    return !s.Gone();
  }
  const int saved = SaveDC(dc);
  // Keeps a long label off the frame; RestoreDC lifts the clipping again for the next tab.
  IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
  DrawLabel(s, dc, item, LabelRect(dc, item, rect, ListImageSize(s.images)));
  RestoreDC(dc, saved);
  return true;
}

void DrawFocus(const TabControlState& s, HDC dc, const TabLayout& layout) {
  if (!s.focused || !s.ValidIndex(WPARAM(s.selected)) || (s.Style() & TCS_FOCUSNEVER)) return;
  RECT focus = SelectedTabRect(s, layout.tabs[std::size_t(s.selected)]);
  InflateRect(&focus, -3, -3);
  DrawFocusRect(dc, &focus);
}

void PaintControl(TabControlState& s, HDC dc, const RECT& client) {
  // WM_ERASEBKGND draws nothing, so the background has to be filled here.
  FillSysColor(dc, client, COLOR_BTNFACE);
  const TabLayout layout = LayoutTabs(s, client);
  if (!(s.Style() & TCS_BUTTONS)) {
    RECT body = layout.body;
    DrawEdge(dc, &body, EDGE_RAISED, BF_RECT | BF_SOFT);
  }
  // Otherwise the text would fill its own box with the DC's background colour.
  SetBkMode(dc, TRANSPARENT);
  // A copy, so that the tab skipped in the loop is the one drawn after it, even if the parent
  // changes the selection while drawing.
  const int selected = s.selected;
  for (int i = 0; i < int(layout.tabs.size()); ++i) {
    // The layout dates from before the loop; an owner-drawing parent may have deleted tabs since,
    // so the index is checked again on each pass.
    if (i == selected || !s.ValidIndex(WPARAM(i))) continue;
    if (!PaintTab(s, dc, i, layout.tabs[std::size_t(i)], false)) return;
  }
  if (s.ValidIndex(WPARAM(selected)) && selected < int(layout.tabs.size()) &&
      !PaintTab(s, dc, selected, SelectedTabRect(s, layout.tabs[std::size_t(selected)]), true))
    return;
  DrawFocus(s, dc, layout);
}

}  // namespace

void TabControlPaint(TabControlState& s, WPARAM wParam) {
  // Paints with s.font, the font MeasureTabs also measures with, so the labels fit their tabs.
  PaintWithControlFont(s.Window(), wParam, s.font,
                       [&s](HDC dc, const RECT& client) { PaintControl(s, dc, client); });
}

}  // namespace win::controls
