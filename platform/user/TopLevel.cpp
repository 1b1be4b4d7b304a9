// The backend's view of top-level windows, and where the system puts a window whose creator
// leaves the place to it.
#include <algorithm>

#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Rect.h"
#include "platform/user/SystemParameters.h"
#include "platform/user/UserInternal.h"
#include "platform/user/Window.h"

namespace win::user {

// Starts with both rectangles equal and shrinks only the content of a captioned window. For a 200
// by 100 window at (50, 40), with a frame of 4 and a caption bottom at 24, the content is (4, 24,
// 196, 96) in the window and (54, 64, 246, 136) once offset.
backend::TopLevelPlace PlaceOf(const Window* w) {
  backend::TopLevelPlace place{w->rect, w->rect};
  // WS_CAPTION is made of two style bits, so the whole mask is compared; a plain border sets just
  // one of them.
  if ((w->style & WS_CAPTION) != WS_CAPTION) return place;
  const NonClientLayout layout = LayoutNonClient(w, w->Width(), w->Height());
  RECT content{layout.frame, layout.caption.bottom, w->Width() - layout.frame,
               w->Height() - layout.frame};
  // A window smaller than its frame and caption would give an inverted rectangle; this makes it an
  // empty one.
  content.right = std::max(content.right, content.left);
  content.bottom = std::max(content.bottom, content.top);
  OffsetRect(&content, w->rect.left, w->rect.top);
  place.content = content;
  return place;
}

backend::TopLevelFrame FrameOf(const Window* w) {
  backend::TopLevelFrame frame;
  frame.title = w->text;
  frame.caption = (w->style & WS_CAPTION) == WS_CAPTION;
  frame.sizable = (w->style & WS_THICKFRAME) != 0;
  // The boxes sit beside the system menu, on the title bar.
  const bool boxes = frame.caption && (w->style & WS_SYSMENU);
  frame.minimizeBox = boxes && (w->style & WS_MINIMIZEBOX);
  frame.maximizeBox = boxes && (w->style & WS_MAXIMIZEBOX);
  frame.toolWindow = (w->exStyle & WS_EX_TOOLWINDOW) != 0;
  frame.topmost = (w->exStyle & WS_EX_TOPMOST) != 0;
  return frame;
}

// The order of the tests decides: a hidden window is Hidden whatever its state, and Minimized wins
// when both state bits are set.
backend::TopLevelShow ShowStateOf(const Window* w) {
  if (!(w->style & WS_VISIBLE)) return backend::TopLevelShow::Hidden;
  if (w->style & WS_MINIMIZE) return backend::TopLevelShow::Minimized;
  if (w->style & WS_MAXIMIZE) return backend::TopLevelShow::Maximized;
  return backend::TopLevelShow::Normal;
}

void AnnounceTopLevel(Window* w, std::unique_ptr<WindowSurface> surface) {
  if (!surface) {
    surface = std::make_unique<WindowSurface>();
    surface->Resize(w->Width(), w->Height());
  }
  w->surface = std::move(surface);
  backend::Current().CreateTopLevel(w->handle, PlaceOf(w), FrameOf(w));
  if (w->style & WS_VISIBLE) backend::Current().ShowTopLevel(w->handle, ShowStateOf(w));
}

void WithdrawTopLevel(Window* w) {
  w->surface.reset();
  backend::Current().DestroyTopLevel(w->handle);
}

void ReframeTopLevel(Window* w) {
  if (!w->parent && !w->destroyed) backend::Current().FrameTopLevel(w->handle, FrameOf(w));
}

// The slot is shared by all callers. With a work area of 800 by 600 at the origin, a step of 27
// and windows of 300 by 200, the places are (0, 0), (27, 27) and so on to (378, 378); the next
// would end at 605, so the cascade starts over.
POINT NextDefaultPosition(LONG width, LONG height) {
  static int slot = 0;
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  POINT at{work.left + slot * step, work.top + slot * step};
  // Slot 0 is exempt because the top left corner is also the fallback for a window larger than the
  // work area.
  if (slot > 0 && (at.x + width > work.right || at.y + height > work.bottom)) {
    slot = 0;
    at = POINT{work.left, work.top};
  }
  ++slot;
  return at;
}

}  // namespace win::user
