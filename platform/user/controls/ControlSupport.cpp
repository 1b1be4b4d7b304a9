/*
 * Gives the built-in controls their shared painting, font and mouse helpers, and the two functions
 * that send WM_NOTIFY and WM_DRAWITEM to a control's parent. PaintWithControlFont ties the
 * painting helpers together: it obtains the DC, saves its state, selects the font, calls the
 * control's own drawing and undoes all of it through destructors.
 */
#include "platform/user/controls/ControlSupport.h"

#include "platform/gdi/DcApi.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/StockObjects.h"
#include "platform/gdi/SystemColors.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/Window.h"
#include "platform/user/controls/ControlState.h"
#include "platform/user/controls/Notifications.h"
#include "platform/user/controls/OwnerDraw.h"

namespace win::controls {

HFONT ControlFont(HFONT assigned) {
  return assigned ? assigned : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

LRESULT SetControlFont(ControlState& s, WPARAM font, LPARAM redraw) {
  s.font = reinterpret_cast<HFONT>(font);
  if (redraw) InvalidateRect(s.Window(), nullptr, TRUE);
  return 0;
}

// SaveDC runs in the initializer list, before the font is selected, so RestoreDC brings the
// earlier font back.
PaintDCState::PaintDCState(HDC dc, HFONT font) : FDC(dc), FSaved(SaveDC(dc)) {
  SelectObject(dc, font);
}

PaintDCState::~PaintDCState() {
  if (FSaved) RestoreDC(FDC, FSaved);
}

ControlPaintDC::ControlPaintDC(HWND window, WPARAM wParam) : FWindow(window) {
  if (wParam) {
    FDC = reinterpret_cast<HDC>(wParam);
  } else {
    FDC = BeginPaint(window, &FPaint);
    FBegun = FDC != nullptr;
  }
}

ControlPaintDC::~ControlPaintDC() {
  if (FBegun) EndPaint(FWindow, &FPaint);
}

void PaintWithControlFont(HWND window, WPARAM wParam, HFONT font,
                          const std::function<void(HDC dc, const RECT& client)>& paint) {
  ControlPaintDC target(window, wParam);
  if (!target.DC()) return;
  // Declared after target, so it is destroyed first: the DC's state is restored before EndPaint
  // gives the DC up.
  PaintDCState state(target.DC(), ControlFont(font));
  RECT client;
  GetClientRect(window, &client);
  paint(target.DC(), client);
}

int FontHeight(HFONT font) {
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, font);
  TEXTMETRICA metrics;
  GetTextMetricsA(dc, &metrics);
  DeleteDC(dc);
  return metrics.tmHeight;
}

void FillSysColor(HDC dc, const RECT& rect, int colorIndex) {
  FillRect(dc, &rect, GetSysColorBrush(colorIndex));
}

// The macros keep the sign: a low word of 0xFFFB gives x = -5, as happens when a captured mouse
// moves left of the window.
POINT PointFromLParam(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

POINT CursorInClient(HWND hwnd) {
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(hwnd, &p);
  return p;
}

}  // namespace win::controls

namespace win {

LRESULT SendNotify(HWND control, UINT code, NMHDR* note) {
  note->hwndFrom = control;
  note->idFrom = UINT_PTR(GetDlgCtrlID(control));
  note->code = code;
  HWND parent = GetParent(control);
  // With no parent the answer is 0, which callers such as the header's change notifications read
  // as consent.
  if (!parent) return 0;
  return SendMessageA(parent, WM_NOTIFY, note->idFrom, reinterpret_cast<LPARAM>(note));
}

bool SendDrawItem(HWND control, DRAWITEMSTRUCT& item) {
  item.CtlID = UINT(GetDlgCtrlID(control));
  item.hwndItem = control;
  HWND parent = GetParent(control);
  if (!parent) return false;
  return SendMessageA(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item)) != 0;
}

}  // namespace win
