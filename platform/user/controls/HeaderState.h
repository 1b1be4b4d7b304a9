#pragma once
// The state behind a header window. Internal to the header's files.

#include <string>
#include <vector>

#include "platform/user/controls/ControlState.h"
#include "platform/user/controls/Header.h"

namespace win::controls {

struct HeaderItem {
  int width = 0;
  std::string text;
  HBITMAP bitmap = nullptr;
  int format = 0;
  LPARAM data = 0;
  int image = 0;
};

// What a left-button press started.
enum class HeaderGesture { None, Press, Track, Drag };

struct HeaderState : ControlState {
  using ControlState::ControlState;

  std::vector<HeaderItem> items;
  std::vector<int> order;  // display position -> item index
  HIMAGELIST images = nullptr;
  int hot = -1;  // item index under the pointer (HDS_HOTTRACK)

  HeaderGesture gesture = HeaderGesture::None;
  int item = -1;        // the item the gesture is about
  bool inside = false;  // Press: the pointer is still on the pressed item
  POINT pressedAt;      // client point of the press
  int trackOffset = 0;  // Track: item right edge minus the press x
  int trackWidth = 0;   // Track: the width the divider shows now
  int dragX = 0;        // Drag: the pointer's x now

  DWORD Style() const { return DWORD(GetWindowLongA(Window(), GWL_STYLE)); }
  int Count() const { return int(items.size()); }
  bool ValidIndex(WPARAM index) const { return index < items.size(); }
  int OrderOf(int index) const;
};

// Geometry (HeaderLayout.cpp).
RECT HeaderItemRect(const HeaderState& s, int index);
HDHITTESTINFO HeaderHitTest(const HeaderState& s, POINT p);
// Where a drag that ends at x would put the dragged item, as an order position.
int HeaderDropOrder(const HeaderState& s, int x);
int HeaderRowHeight(const HeaderState& s);

// Items (HeaderItems.cpp).
LRESULT HeaderInsertItem(HeaderState& s, WPARAM index, const HDITEMA* item);
LRESULT HeaderDeleteItem(HeaderState& s, WPARAM index);
LRESULT HeaderGetItem(const HeaderState& s, WPARAM index, HDITEMA* item);
LRESULT HeaderSetItem(HeaderState& s, WPARAM index, const HDITEMA* item);
LRESULT HeaderGetOrderArray(const HeaderState& s, WPARAM count, int* out);
LRESULT HeaderSetOrderArray(HeaderState& s, WPARAM count, const int* in);
// Moves the item to another display position.
void HeaderMoveToOrder(HeaderState& s, int index, int order);
// Offers a new width to the parent (HDN_ITEMCHANGING, which may refuse or rewrite it) and applies
// it with HDN_ITEMCHANGED. Answers false when refused or when the header went away.
bool HeaderChangeWidth(HeaderState& s, int index, int width);
// Sends a header notification about an item (left button); `item` may be null.
LRESULT HeaderNotify(HeaderState& s, UINT code, int index, HDITEMA* item);

// Painting (HeaderPaint.cpp).
void HeaderPaint(HeaderState& s, WPARAM wParam);

// The mouse (HeaderMouse.cpp).
void HeaderButtonDown(HeaderState& s, POINT p, bool doubleClick);
void HeaderMouseMove(HeaderState& s, POINT p);
void HeaderButtonUp(HeaderState& s, POINT p);
void HeaderCaptureLost(HeaderState& s);
void HeaderMouseLeave(HeaderState& s);
bool HeaderSetCursor(HeaderState& s);

}  // namespace win::controls
