/*
 * Handles the messages of the tab control window and keeps its tabs, selection and focus item.
 * HandleTabControl hands each message to a small function that changes the state and invalidates
 * the window; positions are computed from the state when they are asked for. The selection changes
 * by two routes: SetCurSel works silently, while SelectByUser, used for mouse, keyboard and
 * TCM_SETCURFOCUS, asks the parent first and tells it afterwards. Calls that can run the parent's
 * code may destroy the control, so s.Gone() is checked before the work goes on.
 */
#include <algorithm>
#include <cstring>

#include "platform/gdi/SystemColors.h"
#include "platform/user/Input.h"
#include "platform/user/Painting.h"
#include "platform/user/controls/ControlClasses.h"
#include "platform/user/controls/ControlSupport.h"
#include "platform/user/controls/TabControlState.h"

namespace win::controls {
namespace {

// Invalidates the whole client area, because a single changed label can move other tabs or wrap
// them into different rows.
void Repaint(const TabControlState& s) { InvalidateRect(s.Window(), nullptr, TRUE); }

// Touches just the fields named in the mask and copies the text, so the caller's buffer may go
// away afterwards. Of the state, only bits in dwStateMask change: state 1 with mask 2 and new
// state 3 gives (1 & ~2) | (3 & 2) = 3.
void ApplyFields(TabItem& target, const TCITEMA& source) {
  if (source.mask & TCIF_TEXT) target.text = source.pszText ? source.pszText : "";
  if (source.mask & TCIF_IMAGE) target.image = source.iImage;
  if (source.mask & TCIF_PARAM) target.data = source.lParam;
  if (source.mask & TCIF_STATE)
    target.state = (target.state & ~source.dwStateMask) | (source.dwState & source.dwStateMask);
}

LRESULT InsertItem(TabControlState& s, WPARAM index, const TCITEMA* item) {
  if (!item) return -1;
  // The comparison is unsigned, so an index of -1 counts as past the end and appends.
  const int at = int(std::min<WPARAM>(index, s.items.size()));
  TabItem added;
  ApplyFields(added, *item);
  s.items.insert(s.items.begin() + at, added);
  // The first tab becomes the selected one; later inserts keep the selection on its tab.
  if (s.selected < 0 && s.Count() == 1)
    s.selected = 0;
  else if (s.selected >= at)
    ++s.selected;
  // Like the selection, the focus item stays on its tab; -1 is below any position and stays as it
  // is.
  if (s.focusItem >= at) ++s.focusItem;
  Repaint(s);
  return at;
}

// Where an index points after a tab is removed. With tab 2 removed, 4 becomes 3, 1 stays 1 and 2
// becomes -1; an index of -1 stays -1.
int Shifted(int current, int removed) {
  if (current == removed) return -1;
  return current > removed ? current - 1 : current;
}

// Deleting the selected tab leaves no selection; no neighbour takes over and the parent gets no
// notification.
LRESULT DeleteItem(TabControlState& s, WPARAM index) {
  if (!s.ValidIndex(index)) return FALSE;
  s.items.erase(s.items.begin() + std::ptrdiff_t(index));
  s.selected = Shifted(s.selected, int(index));
  s.focusItem = Shifted(s.focusItem, int(index));
  Repaint(s);
  return TRUE;
}

LRESULT DeleteAll(TabControlState& s) {
  s.items.clear();
  s.selected = -1;
  s.focusItem = -1;
  Repaint(s);
  return TRUE;
}

LRESULT GetItem(const TabControlState& s, WPARAM index, TCITEMA* item) {
  if (!item || !s.ValidIndex(index)) return FALSE;
  const TabItem& source = s.items[index];
  if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
    // cchTextMax includes the terminator: with room for 5, "General" comes back as "Gene" and a
    // null.
    const std::size_t n = std::min(source.text.size(), std::size_t(item->cchTextMax - 1));
    std::memcpy(item->pszText, source.text.data(), n);
    item->pszText[n] = '\0';
  }
  if (item->mask & TCIF_IMAGE) item->iImage = source.image;
  if (item->mask & TCIF_PARAM) item->lParam = source.data;
  if (item->mask & TCIF_STATE) item->dwState = source.state & item->dwStateMask;
  return TRUE;
}

LRESULT SetItem(TabControlState& s, WPARAM index, const TCITEMA* item) {
  if (!item || !s.ValidIndex(index)) return FALSE;
  ApplyFields(s.items[index], *item);
  Repaint(s);
  return TRUE;
}

LRESULT SetCurSel(TabControlState& s, WPARAM index) {
  // An index out of range leaves the selection as it is, so this message cannot clear it. The
  // answer -1 can also mean that nothing was selected before.
  if (!s.ValidIndex(index)) return -1;
  const int previous = s.selected;
  s.selected = int(index);
  s.focusItem = int(index);
  Repaint(s);
  return previous;
}

// A selection the user makes: the parent may refuse it.
void SelectByUser(TabControlState& s, int index) {
  if (!s.ValidIndex(WPARAM(index)) || index == s.selected) return;
  NMHDR note;
  // The parent's handler may refuse, destroy the control or delete tabs. Gone is checked before
  // the state is used again, and the index is then validated a second time.
  if (SendNotify(s.Window(), TCN_SELCHANGING, &note) || s.Gone()) return;
  if (!s.ValidIndex(WPARAM(index))) return;
  s.selected = index;
  s.focusItem = index;
  Repaint(s);
  // Sent after the new selection is stored, so the parent reads it with TCM_GETCURSEL. Nothing
  // touches s after this call, since the handler may destroy the control.
  SendNotify(s.Window(), TCN_SELCHANGE, &note);
}

LRESULT ItemRect(const TabControlState& s, WPARAM index, RECT* rect) {
  if (!rect || !s.ValidIndex(index)) return FALSE;
  RECT client;
  // The answer is the tab's place in its row, without the lift, even for the selected tab.
  GetClientRect(s.Window(), &client);
  *rect = LayoutTabs(s, client).tabs[index];
  return TRUE;
}

LRESULT AdjustRect(const TabControlState& s, WPARAM toWindow, RECT* rect) {
  // The given rectangle is taken as the control's area; the window's real size plays no part, so a
  // parent can ask before it resizes the control.
  if (!rect) return 0;
  *rect = toWindow ? WindowRectForDisplay(s, *rect) : LayoutTabs(s, *rect).display;
  return 0;
}

LRESULT HitTest(const TabControlState& s, TCHITTESTINFO* info) {
  if (!info) return -1;
  return TabAt(s, info->pt, &info->flags);
}

LRESULT RowCount(const TabControlState& s) {
  RECT client;
  GetClientRect(s.Window(), &client);
  return LayoutTabs(s, client).rows;
}

void ButtonDown(TabControlState& s, POINT p) {
  const int index = TabAt(s, p, nullptr);
  if (index < 0) return;
  if (!(s.Style() & TCS_FOCUSNEVER)) SetFocus(s.Window());
  // SetFocus sends focus messages whose handlers may destroy the control. A click on the selected
  // tab still takes the focus, but SelectByUser then does nothing.
  if (!s.Gone()) SelectByUser(s, index);
}

// Arrows move to the neighbouring tab; Ctrl+Tab and Ctrl+Shift+Tab go round.
void KeyDown(TabControlState& s, WPARAM key) {
  // Also keeps the % count below from dividing by zero.
  if (s.items.empty()) return;
  const int count = s.Count();
  // Without a selection the keys count from tab 0: Right goes to tab 1, Left selects tab 0.
  const int current = std::max(s.selected, 0);
  const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  switch (key) {
    case VK_LEFT:
    case VK_UP:
      SelectByUser(s, std::max(0, current - 1));
      break;
    case VK_RIGHT:
    case VK_DOWN:
      SelectByUser(s, std::min(count - 1, current + 1));
      break;
    case VK_TAB:
      // Going back adds count - 1 instead of subtracting 1, so the sum never turns negative: with
      // 4 tabs, 0 goes to 3 % 4 = 3, and forward from 3 goes to 4 % 4 = 0.
      if (control) SelectByUser(s, (current + (shift ? count - 1 : 1)) % count);
      break;
    default:
      break;
  }
}

LRESULT HandleTabControl(TabControlState& s, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND hwnd = s.Window();
  switch (message) {
    case TCM_GETIMAGELIST:
      return reinterpret_cast<LRESULT>(s.images);
    case TCM_SETIMAGELIST: {
      HIMAGELIST previous = s.images;
      // Only the handle is stored. The old list goes back to the caller and is not destroyed here.
      s.images = reinterpret_cast<HIMAGELIST>(lParam);
      Repaint(s);
      return reinterpret_cast<LRESULT>(previous);
    }
    case TCM_GETITEMCOUNT:
      return s.Count();
    case TCM_GETITEMA:
      return GetItem(s, wParam, reinterpret_cast<TCITEMA*>(lParam));
    case TCM_SETITEMA:
      return SetItem(s, wParam, reinterpret_cast<const TCITEMA*>(lParam));
    case TCM_INSERTITEMA:
      return InsertItem(s, wParam, reinterpret_cast<const TCITEMA*>(lParam));
    case TCM_DELETEITEM:
      return DeleteItem(s, wParam);
    case TCM_DELETEALLITEMS:
      return DeleteAll(s);
    case TCM_GETITEMRECT:
      return ItemRect(s, wParam, reinterpret_cast<RECT*>(lParam));
    case TCM_GETCURSEL:
      return s.selected;
    case TCM_SETCURSEL:
      return SetCurSel(s, wParam);
    case TCM_HITTEST:
      return HitTest(s, reinterpret_cast<TCHITTESTINFO*>(lParam));
    case TCM_ADJUSTRECT:
      return AdjustRect(s, wParam, reinterpret_cast<RECT*>(lParam));
    case TCM_GETROWCOUNT:
      return RowCount(s);
    case TCM_GETCURFOCUS:
      return s.focusItem;
    case TCM_SETCURFOCUS:
      SelectByUser(s, int(wParam));
      return 0;
    case WM_GETDLGCODE:
      // Without this a dialog would use the arrow keys to move between its controls, and KeyDown
      // would not see them.
      return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    // The class has CS_DBLCLKS, so the second press of a quick pair arrives as a double click; it
    // counts as an ordinary press.
    case WM_LBUTTONDBLCLK:
      ButtonDown(s, PointFromLParam(lParam));
      return 0;
    case WM_KEYDOWN:
      KeyDown(s, wParam);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      s.focused = message == WM_SETFOCUS;
      Repaint(s);
      return 0;
    case WM_SIZE:
    // A new size can change how the tabs wrap, and enabling changes the colour of the text.
    case WM_ENABLE:
      Repaint(s);
      return 0;
    case WM_SETFONT:
      return SetControlFont(s, wParam, lParam);
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s.font);
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_PAINT:
      TabControlPaint(s, wParam);
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

LRESULT TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunControlProc<TabControlState>(hwnd, message, wParam, lParam, HandleTabControl);
}

}  // namespace

void RegisterTabControlClass() {
  RegisterControlClass(WC_TABCONTROLA, TabControlProc, CS_DBLCLKS, COLOR_BTNFACE);
}

}  // namespace win::controls
