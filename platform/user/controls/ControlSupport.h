#pragma once
// Small helpers the built-in controls share.

#include <functional>

#include "platform/user/UserTypes.h"

namespace win::controls {

class ControlState;

// The font a control draws with: the one WM_SETFONT gave it, or the default GUI font.
HFONT ControlFont(HFONT assigned);

// WM_SETFONT: keeps the font and, when `redraw` is set, repaints the whole control.
LRESULT SetControlFont(ControlState& s, WPARAM font, LPARAM redraw);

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

// The DC a control's WM_PAINT draws on: the one a caller passed in wParam (the framework paints
// system controls into its own DC that way), else BeginPaint's, ended on destruction.
class ControlPaintDC {
 public:
  ControlPaintDC(HWND window, WPARAM wParam);
  ~ControlPaintDC();
  ControlPaintDC(const ControlPaintDC&) = delete;
  ControlPaintDC& operator=(const ControlPaintDC&) = delete;
  HDC DC() const { return FDC; }

 private:
  HWND FWindow = nullptr;
  PAINTSTRUCT FPaint{};
  HDC FDC = nullptr;
  bool FBegun = false;
};

// WM_PAINT for a control: `paint` draws the client area with the control's font selected on the
// DC of ControlPaintDC, and the DC's state is restored afterwards.
void PaintWithControlFont(HWND window, WPARAM wParam, HFONT font,
                          const std::function<void(HDC dc, const RECT& client)>& paint);

// The cell height of the font (the height of one line of text).
int FontHeight(HFONT font);

// Fills with a system colour.
void FillSysColor(HDC dc, const RECT& rect, int colorIndex);

// A point of a mouse message's lParam.
POINT PointFromLParam(LPARAM lParam);

// Where the pointer is now, in the window's client coordinates.
POINT CursorInClient(HWND hwnd);

}  // namespace win::controls
