/*
 * Owns the window records and finds them by handle. NewWindow puts a record into the live map, and
 * RetireWindow takes it out, parking it while any WindowGuard exists so that code further up the
 * call stack can still read its destroyed flag; the last guard to go frees the parked records. The
 * remaining functions walk the parent chain for positions and visibility, and
 * WindowSurface::Resize reshapes a window's pixels in place.
 */
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/rtl/Saturate.h"
#include "platform/user/WindowObject.h"
#include "platform/user/WindowStyles.h"

namespace win::user {
namespace {

struct WindowTable {
  std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> live;
  std::vector<std::unique_ptr<Window>> retired;
  // Does not own the windows, and RetireWindow does not touch it, so a window must be taken off
  // its sibling list separately.
  std::vector<Window*> topLevel;
  int guards = 0;
  // Never a multiple of 4, so a window handle never equals a graphics object handle.
  std::uintptr_t next = 0x20002;
};

WindowTable& Table() {
  static WindowTable table;
  return table;
}

}  // namespace

Window* FindWindow(HWND hwnd) {
  WindowTable& table = Table();
  auto it = table.live.find(reinterpret_cast<std::uintptr_t>(hwnd));
  return it == table.live.end() ? nullptr : it->second.get();
}

WindowGuard::WindowGuard() { ++Table().guards; }

WindowGuard::~WindowGuard() {
  WindowTable& table = Table();
  // Guards nest when a message handler calls back in: the inner one brings the count from 2 to 1
  // and frees nothing.
  if (--table.guards == 0) table.retired.clear();
}

Window* NewWindow() {
  WindowTable& table = Table();
  auto window = std::make_unique<Window>();
  const std::uintptr_t value = table.next;
  // Steps of 4 keep the remainder at 2 (0x20002, 0x20006). Values are not handed out again, so a
  // stale handle finds nothing instead of a newer window.
  table.next += 4;
  window->handle = reinterpret_cast<HWND>(value);
  Window* raw = window.get();
  table.live.emplace(value, std::move(window));
  return raw;
}

void RetireWindow(Window* window) {
  WindowTable& table = Table();
  auto it = table.live.find(reinterpret_cast<std::uintptr_t>(window->handle));
  if (it == table.live.end()) return;
  window->destroyed = true;
  std::unique_ptr<Window> record = std::move(it->second);
  table.live.erase(it);
  // With no guard held the record is freed on return, and the caller's pointer dangles.
  if (table.guards > 0) table.retired.push_back(std::move(record));
}

std::vector<Window*>& TopLevelWindows() { return Table().topLevel; }

// Gives the live list itself, chosen by the current parent, so a window must be erased from it
// before its parent field changes.
std::vector<Window*>& SiblingList(Window* window) {
  return window->parent ? window->parent->children : Table().topLevel;
}

Window* RootOf(Window* window) {
  while (window->parent) window = window->parent;
  return window;
}

// Both add up positions along the chain of parents; the sums stop at the ends of the coordinate
// range.
POINT OffsetInRoot(const Window* window) {
  std::int64_t x = 0, y = 0;
  // Ends at the root without adding its rect, so the result counts from the root's corner: a child
  // at left 10 in a root with client.left 4 gives 14.
  for (; window->parent; window = window->parent) {
    x += std::int64_t(window->rect.left) + window->parent->client.left;
    y += std::int64_t(window->rect.top) + window->parent->client.top;
  }
  return POINT{vcl::ClampToInteger(x), vcl::ClampToInteger(y)};
}

POINT ClientOriginOnScreen(const Window* window) {
  // Goes on through the root's rect to the screen: client.left 2, child at 10, root client.left 4
  // and root at 100 add up to 116.
  std::int64_t x = window->client.left, y = window->client.top;
  for (; window; window = window->parent) {
    x += window->rect.left;
    y += window->rect.top;
    if (window->parent) {
      x += window->parent->client.left;
      y += window->parent->client.top;
    }
  }
  return POINT{vcl::ClampToInteger(x), vcl::ClampToInteger(y)};
}

bool IsShowing(const Window* window) {
  for (; window; window = window->parent)
    if (!(window->style & WS_VISIBLE)) return false;
  return true;
}

// One ancestor with redrawing switched off stops drawing in its whole subtree.
bool IsDrawable(const Window* window) {
  for (; window; window = window->parent)
    if (!(window->style & WS_VISIBLE) || !window->redrawEnabled) return false;
  return true;
}

// In place, so that only the growth counts against the picture memory: rows move to their new
// stride in an order that never overwrites a row not yet moved.
bool WindowSurface::Resize(LONG newWidth, LONG newHeight) {
  newWidth = std::max<LONG>(newWidth, 0);
  newHeight = std::max<LONG>(newHeight, 0);
  if (newWidth == width && newHeight == height) return true;
  const std::size_t oldBytes = memory.size();
  const std::size_t newBytes = std::size_t(newWidth) * std::size_t(newHeight) * 4;
  const std::string what = gdi::PictureDescription("window surface", newWidth, newHeight);
  const LONG keepWidth = std::min(width, newWidth);
  const LONG keepHeight = std::min(height, newHeight);
  const auto moveRow = [&](LONG y) {
    std::memmove(Pixels() + std::ptrdiff_t(y) * newWidth, Pixels() + std::ptrdiff_t(y) * width,
                 std::size_t(keepWidth) * 4);
  };
  // Growth comes before any row moves, so a refusal leaves the old pixels and size intact.
  if (newBytes > oldBytes && !memory.TryResize(newBytes, what)) return false;
  // From width 4 to 3, row 1 moves from pixel 4 down to 3, so the first row goes first. From 4 to
  // 6, row 1 would land on 6 to 9 and overwrite row 2 at 8, so the last row goes first.
  if (newWidth < width) {
    for (LONG y = 0; y < keepHeight; ++y) moveRow(y);
  } else if (newWidth > width) {
    for (LONG y = keepHeight - 1; y >= 0; --y) moveRow(y);
  }
  // Shrinks after the move, as the kept rows may have reached past the new end.
  if (newBytes < oldBytes) memory.TryResize(newBytes, what);
  // What the old surface did not cover starts black.
  for (LONG y = 0; y < keepHeight; ++y) {
    std::fill_n(Pixels() + std::ptrdiff_t(y) * newWidth + keepWidth, newWidth - keepWidth, 0u);
  }
  std::fill(Pixels() + std::ptrdiff_t(keepHeight) * newWidth,
            Pixels() + std::ptrdiff_t(newHeight) * newWidth, 0u);
  width = newWidth;
  height = newHeight;
  return true;
}

}  // namespace win::user

namespace win {

std::size_t LiveWindowCount() { return user::Table().live.size(); }

}  // namespace win
