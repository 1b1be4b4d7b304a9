// TWinControl: WM_PAINT (with double buffering), painting the graphic children, erasing and
// scrolling.
#include <algorithm>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/ClipApi.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/user/Painting.h"
#include "platform/user/Window.h"
#include "platform/vcl/controls/PaintBuffer.h"
#include "platform/vcl/controls/WinControl.h"

namespace vcl {

namespace {

// Moves the logical origin so that (dx, dy) becomes (0, 0).
void MoveWindowOrg(win::HDC dc, Integer dx, Integer dy) {
  win::POINT org;
  win::GetWindowOrgEx(dc, &org);
  win::SetWindowOrgEx(dc, SubtractSaturated(org.x, dx), SubtractSaturated(org.y, dy), nullptr);
}

bool IsPaintedChild(const TControl* c) {
  return c->GetVisible() || (c->IsDesigning() && !c->GetControlStyle().Contains(csNoDesignVisible));
}

// BeginPaint/EndPaint for the scope, or the DC a WM_PAINT brought.
class TPaintDC {
 public:
  TPaintDC(win::HWND Window, win::HDC Given) : FWindow(Given ? nullptr : Window), FDC(Given) {
    if (FWindow) FDC = win::BeginPaint(FWindow, &FPaint);
  }
  ~TPaintDC() {
    if (FWindow) win::EndPaint(FWindow, &FPaint);
  }
  TPaintDC(const TPaintDC&) = delete;
  TPaintDC& operator=(const TPaintDC&) = delete;
  win::HDC DC() const { return FDC; }

 private:
  win::HWND FWindow;
  win::HDC FDC;
  win::PAINTSTRUCT FPaint;
};

}  // namespace

// With DoubleBuffered and no DC given, the control erases and paints into a memory bitmap of
// the part of its client area being painted, which is then copied to the window in one piece.
void TWinControl::WMPaint(TMessage& Message) {
  if (!FDoubleBuffered || Message.WParam != 0) {
    if (!FControlState.Contains(csCustomPaint) && GetControlCount() == 0) {
      DefaultHandler(Message);
    } else {
      PaintHandler(Message);
    }
    return;
  }
  TPaintDC paint(FHandle, nullptr);
  const TPaintBuffer buffer(paint.DC(), GetClientRect());
  if (buffer.Hidden()) return;
  const win::HDC target = buffer.Valid() ? buffer.DC() : paint.DC();
  Perform(win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(target),
          reinterpret_cast<win::LPARAM>(target));
  TMessage inner{win::WM_PAINT, reinterpret_cast<win::WPARAM>(target), 0, 0};
  WMPaint(inner);
  buffer.CopyToTarget();
}

void TWinControl::ExcludeOpaqueChildren(win::HDC DC) {
  for (TControl* c : FControls) {
    if (IsPaintedChild(c) && c->GetControlStyle().Contains(csOpaque)) {
      const TRect b = c->GetBoundsRect();
      win::ExcludeClipRect(DC, b.left, b.top, b.right, b.bottom);
    }
  }
}

// Paints the window (where no opaque graphic child covers it), then the graphic children.
void TWinControl::PaintHandler(TMessage& Message) {
  TPaintDC paint(FHandle, reinterpret_cast<win::HDC>(Message.WParam));
  const win::HDC dc = paint.DC();
  if (FControls.empty()) {
    PaintWindow(dc);
  } else {
    const int saved = win::SaveDC(dc);
    ExcludeOpaqueChildren(dc);
    win::RECT box;
    if (win::GetClipBox(dc, &box) != win::NULLREGION) PaintWindow(dc);
    win::RestoreDC(dc, saved);
  }
  PaintControls(dc, nullptr);
}

void TWinControl::PaintWindow(win::HDC DC) {
  TMessage message{win::WM_PAINT, reinterpret_cast<win::WPARAM>(DC), 0, 0};
  DefaultHandler(message);
}

void TWinControl::PaintControls(win::HDC DC, TControl* First) {
  std::size_t start = 0;
  if (First) {
    auto it = std::find(FControls.begin(), FControls.end(), First);
    if (it != FControls.end()) start = std::size_t(it - FControls.begin());
  }
  // A child's painting may change the list; index against the live list.
  for (std::size_t i = start; i < FControls.size(); ++i) {
    TControl* c = FControls[i];
    if (!IsPaintedChild(c)) continue;
    const TRect b = c->GetBoundsRect();
    if (!win::RectVisible(DC, &b)) continue;
    const int saved = win::SaveDC(DC);
    MoveWindowOrg(DC, b.left, b.top);
    win::IntersectClipRect(DC, 0, 0, RectWidth(b), RectHeight(b));
    c->Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(DC), 0);
    win::RestoreDC(DC, saved);
  }
}

// Fills with the control's brush, except in a double-buffered window's own erase of the
// screen (the memory bitmap is erased instead, with WParam = LParam).
void TWinControl::WMEraseBkgnd(TMessage& Message) {
  if (!FDoubleBuffered || Message.WParam == win::WPARAM(Message.LParam)) {
    const TRect client = GetClientRect();
    win::FillRect(reinterpret_cast<win::HDC>(Message.WParam), &client, FBrush->GetHandle());
  }
  Message.Result = 1;
}

void TWinControl::ScrollBy(Integer DeltaX, Integer DeltaY) {
  const bool isVisible = FHandle && win::IsWindowVisible(FHandle);
  if (isVisible) win::ScrollWindow(FHandle, DeltaX, DeltaY, nullptr, nullptr);
  for (Integer i = 0; i < GetControlCount(); ++i) {
    TControl* c = GetControl(i);
    auto* windowed = dynamic_cast<TWinControl*>(c);
    if (!windowed || !windowed->FHandle) {
      c->FLeft += DeltaX;
      c->FTop += DeltaY;
    } else if (!isVisible) {
      win::SetWindowPos(windowed->FHandle, nullptr, windowed->FLeft + DeltaX,
                        windowed->FTop + DeltaY, windowed->FWidth, windowed->FHeight,
                        win::SWP_NOZORDER | win::SWP_NOACTIVATE);
    }
  }
  Realign();
}

void TWinControl::Invalidate() { Perform(CM_INVALIDATE, 0, 0); }

void TWinControl::CMInvalidate(TMessage&) {
  if (FHandle) win::InvalidateRect(FHandle, nullptr, !FControlStyle.Contains(csOpaque));
}

void TWinControl::Update() {
  if (FHandle) win::UpdateWindow(FHandle);
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

win::HDC TWinControl::GetDeviceContext(win::HWND& WindowHandle) {
  WindowHandle = GetHandle();
  const win::HDC dc = win::GetDC(WindowHandle);
  if (!dc) throw EOutOfResources("Out of system resources");
  return dc;
}

}  // namespace vcl
