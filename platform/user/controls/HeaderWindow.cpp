/*
 * Connects the header to the window system: registers its class and routes each message to the
 * layout, item, painting or mouse code. RegisterHeaderClass names HeaderProc, which passes
 * HandleHeader to RunControlProc together with the HeaderState type. HandleHeader unpacks the
 * parameters, answers small queries from the state itself and leaves unknown messages to
 * DefWindowProcA. The message helpers check the pointers and indexes that come from the sender
 * before using them.
 */
#include "platform/gdi/SystemColors.h"
#include "platform/user/Input.h"
#include "platform/user/Painting.h"
#include "platform/user/controls/ControlClasses.h"
#include "platform/user/controls/ControlSupport.h"
#include "platform/user/controls/HeaderState.h"

namespace win::controls {
namespace {

// Only computes a placement for the caller to apply; the window does not move here. For an area of
// (0, 0, 300, 200) and a row height of 20, the header gets 300 x 20 at the top and the area left
// over starts at y = 20. A hidden header gets height 0 and leaves the area whole.
LRESULT Layout(const HeaderState& s, HDLAYOUT* layout) {
  if (!layout || !layout->prc || !layout->pwpos) return FALSE;
  RECT& area = *layout->prc;
  const int height = (s.Style() & HDS_HIDDEN) ? 0 : HeaderRowHeight(s);
  *layout->pwpos = WINDOWPOS{s.Window(),
                             nullptr,
                             area.left,
                             area.top,
                             area.right - area.left,
                             height,
                             SWP_NOZORDER | SWP_NOACTIVATE};
  // Must follow the WINDOWPOS, which takes the header's own y from area.top.
  area.top += height;
  return TRUE;
}

LRESULT HitTestMessage(const HeaderState& s, HDHITTESTINFO* info) {
  if (!info) return -1;
  *info = HeaderHitTest(s, info->pt);
  return info->iItem;
}

LRESULT ItemRectMessage(const HeaderState& s, WPARAM index, RECT* rect) {
  // The index is checked while still unsigned, so a negative one sent by the caller is a huge
  // value here and fails.
  if (!rect || !s.ValidIndex(index)) return FALSE;
  *rect = HeaderItemRect(s, int(index));
  return TRUE;
}

// The header only stores the handle: the previous list is handed back to the caller, not
// destroyed.
LRESULT SetImageList(HeaderState& s, LPARAM list) {
  HIMAGELIST previous = s.images;
  s.images = reinterpret_cast<HIMAGELIST>(list);
  InvalidateRect(s.Window(), nullptr, TRUE);
  return reinterpret_cast<LRESULT>(previous);
}

LRESULT HandleHeader(HeaderState& s, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND hwnd = s.Window();
  switch (message) {
    case HDM_GETITEMCOUNT:
      return s.Count();
    case HDM_INSERTITEMA:
      return HeaderInsertItem(s, wParam, reinterpret_cast<const HDITEMA*>(lParam));
    case HDM_DELETEITEM:
      return HeaderDeleteItem(s, wParam);
    case HDM_GETITEMA:
      return HeaderGetItem(s, wParam, reinterpret_cast<HDITEMA*>(lParam));
    case HDM_SETITEMA:
      return HeaderSetItem(s, wParam, reinterpret_cast<const HDITEMA*>(lParam));
    case HDM_LAYOUT:
      return Layout(s, reinterpret_cast<HDLAYOUT*>(lParam));
    case HDM_HITTEST:
      return HitTestMessage(s, reinterpret_cast<HDHITTESTINFO*>(lParam));
    case HDM_GETITEMRECT:
      return ItemRectMessage(s, wParam, reinterpret_cast<RECT*>(lParam));
    case HDM_SETIMAGELIST:
      // Other kinds of list are not kept; both the set and the get message answer 0 for them.
      return wParam == HDSIL_NORMAL ? SetImageList(s, lParam) : 0;
    case HDM_GETIMAGELIST:
      return wParam == HDSIL_NORMAL ? reinterpret_cast<LRESULT>(s.images) : 0;
    case HDM_ORDERTOINDEX:
      // Positions past the end answer -1, which cannot be mistaken for an item index.
      return wParam < s.order.size() ? s.order[wParam] : -1;
    case HDM_GETORDERARRAY:
      return HeaderGetOrderArray(s, wParam, reinterpret_cast<int*>(lParam));
    case HDM_SETORDERARRAY:
      return HeaderSetOrderArray(s, wParam, reinterpret_cast<const int*>(lParam));
    case WM_SETFONT:
      return SetControlFont(s, wParam, lParam);
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s.font);
    case WM_PAINT:
      HeaderPaint(s, wParam);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      HeaderButtonDown(s, PointFromLParam(lParam), message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_MOUSEMOVE:
      HeaderMouseMove(s, PointFromLParam(lParam));
      return 0;
    case WM_LBUTTONUP:
      HeaderButtonUp(s, PointFromLParam(lParam));
      return 0;
    case WM_RBUTTONUP: {
      NMHDR note;
      SendNotify(hwnd, NM_RCLICK, &note);
      return 0;
    }
    case WM_CAPTURECHANGED:
      // Capture passing to the header itself is no loss, so a gesture goes on if the window
      // captures again.
      if (reinterpret_cast<HWND>(lParam) != hwnd) HeaderCaptureLost(s);
      return 0;
    case WM_MOUSELEAVE:
      HeaderMouseLeave(s);
      return 0;
    case WM_SETCURSOR:
      // Outside the client area, or away from a divider, the default handling picks the cursor.
      if (LOWORD(std::uintptr_t(lParam)) == HTCLIENT && HeaderSetCursor(s)) return TRUE;
      return DefWindowProcA(hwnd, message, wParam, lParam);
    // The frames and the filler depend on the client size and the text colour on the enabled
    // state, so both repaint everything.
    case WM_SIZE:
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

LRESULT HeaderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunControlProc<HeaderState>(hwnd, message, wParam, lParam, HandleHeader);
}

}  // namespace

void RegisterHeaderClass() {
  // Without CS_DBLCLKS the window would get no WM_LBUTTONDBLCLK, and the double-click
  // notifications would not be sent.
  RegisterControlClass(WC_HEADERA, HeaderProc, CS_DBLCLKS, COLOR_BTNFACE);
}

}  // namespace win::controls
