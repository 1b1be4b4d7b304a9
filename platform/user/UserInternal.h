#pragma once
// What the modules of the window system ask of each other. Internal to platform/user.

#include <cstdint>
#include <optional>

#include "platform/user/Backend.h"
#include "platform/user/WindowObject.h"

namespace win::user {

// The tree: where a window enters its sibling list at the top of the z-order (after topmost
// windows for a top-level one), and putting it there.
std::size_t TopInsertIndex(const Window* window);
void AttachToParent(Window* window, Window* parent);
// Asks the window (WM_NCCALCSIZE) for its client area within `windowRect` and stores both.
void RecalculateClient(Window* window, const RECT& windowRect);

// Hit testing through the tree (visibility, window regions, WM_NCHITTEST and HTTRANSPARENT).
// A disabled window answers HTERROR when nothing enabled around it takes the point.
struct HitResult {
  Window* window = nullptr;
  LRESULT code = 0;
};
std::optional<HitResult> HitTest(POINT screen);
bool ContainsScreenPoint(const Window* window, POINT screen);

// Top-level windows as the backend sees them: their place, frame and show state from the window's
// record, and the calls that tell the backend.
backend::TopLevelPlace PlaceOf(const Window* window);
backend::TopLevelFrame FrameOf(const Window* window);
backend::TopLevelShow ShowStateOf(const Window* window);
// Creates the window on the backend with its surface (one of the window's size when none is
// given), and shows it there when it is visible.
void AnnounceTopLevel(Window* window, std::unique_ptr<WindowSurface> surface = nullptr);
void WithdrawTopLevel(Window* window);
// Its title or styles may have changed (nothing for a child window).
void ReframeTopLevel(Window* window);
// SIZE_RESTORED, SIZE_MINIMIZED or SIZE_MAXIMIZED, as WM_SIZE tells the window's state.
WPARAM SizeTypeOf(const Window* window);
// Where a new top-level window goes when its creator leaves the place to the system: one step
// further along a cascade from the work area's top left.
POINT NextDefaultPosition(LONG width, LONG height);

// Milliseconds on the installed backend's clock.
std::uint64_t Now();

// The queue.
void PostInputMessage(const MSG& msg);
// Dispatches everything the queue answers until it is idle; stops at WM_QUIT, which stays due.
void RunPendingMessages();

// Painting: the window the queue should send WM_PAINT next, or nullptr.
Window* FindPaintTarget(HWND filter);
// A window whose only pending paint is its non-client area gets WM_NCPAINT now instead of a
// WM_PAINT with nothing to paint; answers whether that was the case.
bool PaintFrameOnly(Window* window);
// After a WM_PAINT was dispatched: a window that did not validate is validated now, so it cannot
// starve the queue.
void FinishPaintMessage(Window* window);
void ForgetWindowInPainting(Window* window);
// RedrawWindow's invalidation: `area` in client coordinates, null for the whole window (with
// RDW_FRAME) or the client area.
void Invalidate(Window* window, const gdi::Region* area, UINT flags);
// The window's rectangle limited by its window region, in its parent's client coordinates.
gdi::Region ShapeInParent(const Window* window);
// Invalidates, in the parent (nothing for a top-level window), what of `formerShape` the window
// no longer covers.
void ExposeInParent(Window* window, const gdi::Region& formerShape);
// After SetWindowPos changed the window: invalidates what it now shows and what it uncovered.
void ExposeAfterPositionChange(Window* window, const RECT& oldRect, const RECT& oldClient,
                               UINT flags);

// Window DCs: handed out on the root's surface; their visible regions are rebuilt when the tree
// changes while they are held, and emptied when their window goes.
HDC HandOutDC(Window* window, DWORD dcxFlags, std::optional<gdi::Region> intersect,
              std::optional<gdi::Region> exclude);
void RefreshHandedOutDCs();
void DetachHandedOutDCs(Window* window);
// Tells the backend the root's pixels changed within `surfaceRect`.
void PresentArea(Window* window, const RECT& surfaceRect);
// Where the window's client area may be painted, in its root's surface (children included).
gdi::Region VisibleClientInSurface(Window* window);

// Timers: the earliest due timer (matching the filter) as a WM_TIMER message; with `remove` it is
// rescheduled past now.
bool TakeDueTimer(HWND filter, bool remove, MSG* msg);
// When the next timer falls due, UINT64_MAX when there is none.
std::uint64_t NextTimerDue();
void KillTimersOf(Window* window);
bool TimerProcIsLive(UINT_PTR id, TIMERPROC proc);

// Input: called as an input message leaves the queue (key state, WM_SETCURSOR, activation).
// Answers false when the message is to be dropped.
bool PrepareInputMessage(MSG& msg);
// The window (with its subtree) stops taking input: focus and capture leave it; a hidden or
// destroyed top-level window also stops being active.
enum class Leaving { Hidden, Disabled, Destroyed, Moved };
void ForgetWindowInInput(Window* window, Leaving why);

// Non-client area: where the frame, caption, scroll bars and client area lie (window
// coordinates) for a window of the given size, and the default WM_NCCALCSIZE, WM_NCHITTEST and
// WM_NCPAINT.
struct NonClientLayout {
  int frame = 0;    // border or frame thickness
  int edge = 0;     // client or static edge thickness inside the frame and caption
  RECT caption;     // empty without WS_CAPTION
  RECT vertical;    // the vertical scroll bar, empty when hidden
  RECT horizontal;  // the horizontal scroll bar, empty when hidden
  RECT sizeBox;     // the corner between two visible bars
  RECT client;
};
NonClientLayout LayoutNonClient(const Window* window, LONG width, LONG height);
RECT DefaultClientRect(const Window* window, const RECT& windowRect);
LRESULT DefaultHitTest(Window* window, POINT screen);
void DefaultNcPaint(Window* window);

// Scroll bars in the non-client area: drawing (window DC) and the mouse.
void PaintScrollBars(HDC windowDC, Window* window, const NonClientLayout& layout);
LRESULT ScrollBarNcMouse(Window* window, UINT message, WPARAM hitTest, POINT screen);

}  // namespace win::user
