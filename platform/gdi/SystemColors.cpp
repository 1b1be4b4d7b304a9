/*
 * Keeps the system colours, one lazily made brush per index and a change listener in a single
 * shared SysColors. Colour changes go through Store, which updates the table and recolours a brush
 * already handed out, so callers can keep their handles. The listener runs after the last Store of
 * a call and so sees the finished table.
 */
#include "platform/gdi/SystemColors.h"

#include <array>

#include "platform/gdi/Brush.h"

namespace win {
namespace {

using ColorTable = std::array<COLORREF, kSysColorCount>;

// Entries are found by position, so their order must match the COLOR_ values; the filler at 25
// keeps COLOR_HOTLIGHT at 26.
constexpr ColorTable kClassicColors = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),        // COLOR_3DDKSHADOW
    RGB(223, 223, 223),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(0, 0, 0),        // 25: no colour has this index
    RGB(0, 0, 255),      // COLOR_HOTLIGHT
    RGB(16, 132, 208),   // COLOR_GRADIENTACTIVECAPTION
    RGB(181, 181, 181),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(0, 0, 128),      // COLOR_MENUHILIGHT
    RGB(192, 192, 192),  // COLOR_MENUBAR
};

struct SysColors {
  ColorTable colours = kClassicColors;
  std::array<HBRUSH, kSysColorCount> brushes{};
  std::function<void()> listener;
};

// Built on the first call, so it is ready even if another file's static initialiser asks for a
// colour.
SysColors& State() {
  static SysColors state;
  return state;
}

bool InTable(int index) { return index >= 0 && index < kSysColorCount; }

// Needs an index already checked with InTable. The mask drops the top byte, so 0xFF0000FF is
// stored as 0x000000FF, in both table and brush.
void Store(int index, COLORREF colour) {
  SysColors& s = State();
  s.colours[std::size_t(index)] = colour & 0xFFFFFF;
  if (gdi::BrushObject* brush = gdi::FindBrush(s.brushes[std::size_t(index)])) {
    brush->info.lbColor = colour & 0xFFFFFF;
  }
}

// The test matters because calling an empty std::function throws.
void Notify() {
  if (State().listener) State().listener();
}

}  // namespace

DWORD GetSysColor(int index) { return InTable(index) ? State().colours[std::size_t(index)] : 0; }

HBRUSH GetSysColorBrush(int index) {
  if (!InTable(index)) return nullptr;
  HBRUSH& brush = State().brushes[std::size_t(index)];
  // Made on first request; the reference stores the handle in the table, so later calls return the
  // same one.
  if (!brush) {
    brush = CreateSolidBrush(GetSysColor(index));
    gdi::FindBrush(brush)->Stock = true;
  }
  return brush;
}

BOOL SetSysColors(int count, const INT* indexes, const COLORREF* colours) {
  // Arguments are checked before anything is stored. A count of 0 passes with null arrays and
  // still notifies.
  if (count < 0 || (count > 0 && (!indexes || !colours))) return FALSE;
  for (int i = 0; i < count; ++i) {
    if (InTable(indexes[i])) Store(indexes[i], colours[i]);
  }
  Notify();
  return TRUE;
}

namespace gdi {

void ResetSysColors() {
  if (State().colours == kClassicColors) return;
  for (int i = 0; i < kSysColorCount; ++i) Store(i, kClassicColors[std::size_t(i)]);
  Notify();
}

void SetSysColorChangeListener(std::function<void()> listener) {
  State().listener = std::move(listener);
}

}  // namespace gdi
}  // namespace win
