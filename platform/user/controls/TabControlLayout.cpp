/*
 * Measures the tab labels, wraps them into rows and turns the result into rectangles for painting
 * and hit testing. LayoutTabs cuts a band for the rows off one side of the area, calls the rest
 * the body, and places the tabs relative to it. WindowRectForDisplay uses the same row model to go
 * the other way, from a display area to the window around it. No result is kept between calls, so
 * each call follows the current items, font, images and style.
 */
#include <algorithm>

#include "platform/gdi/DcApi.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/user/Rect.h"
#include "platform/user/controls/ControlSupport.h"
#include "platform/user/controls/ImageListHook.h"
#include "platform/user/controls/TabControlGeometry.h"
#include "platform/user/controls/TabControlState.h"

namespace win::controls {
namespace {

struct Insets {
  int left, top, right, bottom;
};

// LayoutTabs takes these insets off the body and WindowRectForDisplay adds them back; both read
// this one table, which keeps the two conversions inverse.
Insets DisplayInsets(TabSide side) {
  switch (side) {
    case TabSide::Bottom:
      return {4, 6, 4, 2};
    case TabSide::Left:
      return {2, 6, 4, 4};
    case TabSide::Right:
      return {4, 6, 2, 4};
    default:
      return {4, 4, 4, 4};
  }
}

bool IsVertical(TabSide side) { return side == TabSide::Left || side == TabSide::Right; }

// Tab sizes along the row, and the rows' thickness.
struct Measures {
  std::vector<int> lengths;
  int thickness = 0;
};

// Works in a memory DC, so it can run outside painting. With a 13 pixel font and 16 pixel images a
// line is 16 + 6 = 22 thick, and a 40 pixel text with an image is 40 + 16 + 3 + 12 = 71 long.
Measures MeasureTabs(const TabControlState& s, TabSide side) {
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, ControlFont(s.font));
  TEXTMETRICA metrics;
  GetTextMetricsA(dc, &metrics);
  const SIZE image = ListImageSize(s.images);
  const int line = std::max(int(metrics.tmHeight), int(image.cy)) + 2 * tab::kPadAcross;
  Measures m;
  int widest = 0;
  for (const TabItem& item : s.items) {
    RECT r{};
    DrawTextA(dc, item.text.c_str(), int(item.text.size()), &r, DT_SINGLELINE | DT_CALCRECT);
    int label = r.right - r.left;
    if (item.image >= 0 && image.cx > 0) label += image.cx + tab::kImageGap;
    const int length = label + 2 * tab::kPadAlong;
    widest = std::max(widest, length);
    // On vertical tabs the text still runs horizontally, so the two sizes swap roles: a tab takes
    // one line along the row, and the widest label sets the thickness of the row.
    m.lengths.push_back(IsVertical(side) ? line : length);
  }
  DeleteDC(dc);
  m.thickness = IsVertical(side) ? widest : line;
  return m;
}

struct Rows {
  std::vector<int> rowOf;
  std::vector<int> along;  // where each tab starts along its row
  int count = 0;
};

// Places tabs one after another and starts a new row when the next would pass the far margin. With
// 100 pixels available, no gap and three tabs of 40, the first two start at 2 and 42; the third
// would end at 122, past 98, so it starts row 1 at 2.
Rows WrapTabs(const std::vector<int>& lengths, int available, bool wrap, int gap) {
  Rows rows;
  int position = tab::kMargin;
  int row = 0;
  for (int length : lengths) {
    // A tab already at the start of a row stays there even if it is too long, so no row is left
    // empty.
    if (wrap && position > tab::kMargin && position + length > available - tab::kMargin) {
      ++row;
      position = tab::kMargin;
    }
    rows.rowOf.push_back(row);
    rows.along.push_back(position);
    position += length + gap;
  }
  rows.count = lengths.empty() ? 0 : row + 1;
  return rows;
}

struct RowModel {
  Measures measures;
  Rows rows;
  int step = 0;  // from one row to the next, across
  int band = 0;  // the rows and the selected tab's lift together
};

RowModel ModelRows(const TabControlState& s, TabSide side, int available) {
  const DWORD style = s.Style();
  const bool buttons = (style & TCS_BUTTONS) != 0;
  const int gap = buttons ? tab::kButtonGap : 0;
  RowModel model;
  model.measures = MeasureTabs(s, side);
  model.rows = WrapTabs(model.measures.lengths, available,
                        (style & (TCS_MULTILINE | TCS_VERTICAL)) != 0, gap);
  model.step = model.measures.thickness + gap;
  // Two rows of tabs 19 thick give a band of 2 * 19 + 2 = 40; as buttons the step is 22 and the
  // band 44. Without tabs the band stays 0 and the body fills the whole area.
  if (model.rows.count) model.band = model.rows.count * model.step + (buttons ? 0 : tab::kLift);
  return model;
}

int AlongLength(TabSide side, const RECT& r) {
  return IsVertical(side) ? r.bottom - r.top : r.right - r.left;
}

}  // namespace

TabSide SideOf(DWORD style) {
  if (style & TCS_VERTICAL) return (style & TCS_RIGHT) ? TabSide::Right : TabSide::Left;
  return (style & TCS_BOTTOM) ? TabSide::Bottom : TabSide::Top;
}

TabLayout LayoutTabs(const TabControlState& s, const RECT& area) {
  const TabSide side = SideOf(s.Style());
  const RowModel model = ModelRows(s, side, AlongLength(side, area));
  TabLayout layout;
  layout.rows = model.rows.count;
  layout.body = area;
  switch (side) {
    case TabSide::Top:
      layout.body.top += model.band;
      break;
    case TabSide::Bottom:
      layout.body.bottom -= model.band;
      break;
    case TabSide::Left:
      layout.body.left += model.band;
      break;
    case TabSide::Right:
      layout.body.right -= model.band;
      break;
  }
  const int buttonsGap = (s.Style() & TCS_BUTTONS) ? tab::kButtonGap : 0;
  // A selection of -1 becomes a huge WPARAM and fails ValidIndex, which leaves row 0 next to the
  // body.
  const int selectedRow =
      s.ValidIndex(WPARAM(s.selected)) ? model.rows.rowOf[std::size_t(s.selected)] : 0;
  const int thickness = model.measures.thickness;
  for (std::size_t i = 0; i < s.items.size(); ++i) {
    // The selected tab's row lies next to the body; the others keep their order behind it.
    const int distance = (model.rows.rowOf[i] - selectedRow + layout.rows) % layout.rows;
    const int along = model.rows.along[i];
    const int length = model.measures.lengths[i];
    RECT tab{};
    switch (side) {
      case TabSide::Top: {
        // The tab starts at the far side of its step, so for buttons the gap falls between tab and
        // body. With one row of tabs 19 thick and area.top 0, the body starts at 21 and the tab
        // covers 2 to 21, leaving 2 pixels free for the lift.
        const int top = layout.body.top - (distance + 1) * model.step;
        tab = RECT{area.left + along, top, area.left + along + length, top + thickness};
        break;
      }
      case TabSide::Bottom: {
        // Here the tab starts on the body's side, so the gap of buttons has to be added
        // explicitly.
        const int top = layout.body.bottom + buttonsGap + distance * model.step;
        tab = RECT{area.left + along, top, area.left + along + length, top + thickness};
        break;
      }
      case TabSide::Left: {
        const int left = layout.body.left - (distance + 1) * model.step;
        tab = RECT{left, area.top + along, left + thickness, area.top + along + length};
        break;
      }
      case TabSide::Right: {
        const int left = layout.body.right + buttonsGap + distance * model.step;
        tab = RECT{left, area.top + along, left + thickness, area.top + along + length};
        break;
      }
    }
    layout.tabs.push_back(tab);
  }
  const Insets in = DisplayInsets(side);
  layout.display = RECT{layout.body.left + in.left, layout.body.top + in.top,
                        layout.body.right - in.right, layout.body.bottom - in.bottom};
  return layout;
}

// Grows the tab by the lift on three sides and by 1 pixel towards the body, so that it overlaps
// the body's edge. At the top {2, 2, 42, 21} becomes {0, 0, 44, 22}. Buttons keep their rectangle.
RECT SelectedTabRect(const TabControlState& s, const RECT& tab) {
  if (s.Style() & TCS_BUTTONS) return tab;
  const int k = tab::kLift;
  switch (SideOf(s.Style())) {
    case TabSide::Bottom:
      return RECT{tab.left - k, tab.top - 1, tab.right + k, tab.bottom + k};
    case TabSide::Left:
      return RECT{tab.left - k, tab.top - k, tab.right + 1, tab.bottom + k};
    case TabSide::Right:
      return RECT{tab.left - 1, tab.top - k, tab.right + k, tab.bottom + k};
    default:
      return RECT{tab.left - k, tab.top - k, tab.right + k, tab.bottom + 1};
  }
}

RECT WindowRectForDisplay(const TabControlState& s, const RECT& display) {
  const TabSide side = SideOf(s.Style());
  const Insets in = DisplayInsets(side);
  RECT window{display.left - in.left, display.top - in.top, display.right + in.right,
              display.bottom + in.bottom};
  // The band is added across the rows and leaves their length alone, so the rows counted here are
  // those LayoutTabs finds for the finished window. At the top, with one row 19 thick, a display
  // top of 40 gives a body top of 36 and a window top of 15.
  const int band = ModelRows(s, side, AlongLength(side, window)).band;
  switch (side) {
    case TabSide::Top:
      window.top -= band;
      break;
    case TabSide::Bottom:
      window.bottom += band;
      break;
    case TabSide::Left:
      window.left -= band;
      break;
    case TabSide::Right:
      window.right += band;
      break;
  }
  return window;
}

int TabAt(const TabControlState& s, POINT p, UINT* flags) {
  RECT client;
  GetClientRect(s.Window(), &client);
  const TabLayout layout = LayoutTabs(s, client);
  int found = -1;
  // The selected tab is tried first because its lifted rectangle overlaps its neighbours, and it
  // is painted over them. With the tab from 2 to 42 selected, x = 43 still hits it, although the
  // next tab starts at 42.
  if (s.ValidIndex(WPARAM(s.selected))) {
    const RECT selected = SelectedTabRect(s, layout.tabs[std::size_t(s.selected)]);
    if (PtInRect(&selected, p)) found = s.selected;
  }
  for (std::size_t i = 0; found < 0 && i < layout.tabs.size(); ++i)
    if (PtInRect(&layout.tabs[i], p)) found = int(i);
  if (flags) *flags = found < 0 ? TCHT_NOWHERE : TCHT_ONITEMLABEL;
  return found;
}

}  // namespace win::controls
