#pragma once
// Small helpers the built-in controls share.

#include "platform/user/UserTypes.h"

namespace win::controls {

// The font a control draws with: the one WM_SETFONT gave it, or the default GUI font.
HFONT ControlFont(HFONT assigned);

// Selects a control's font into a DC and restores the DC's state on destruction.
class PaintDCState {
 public:
  PaintDCState(HDC dc, HFONT font);
  ~PaintDCState();
  PaintDCState(const PaintDCState&) = delete;
  PaintDCState& operator=(const PaintDCState&) = delete;

 private:
  HDC FDC = nullptr;
  int FSaved = 0;
};

// The cell height of the font (the height of one line of text).
int FontHeight(HFONT font);

// Fills with a system colour.
void FillSysColor(HDC dc, const RECT& rect, int colorIndex);

// A point of a mouse message's lParam.
POINT PointFromLParam(LPARAM lParam);

// Where the pointer is now, in the window's client coordinates.
POINT CursorInClient(HWND hwnd);

}  // namespace win::controls
