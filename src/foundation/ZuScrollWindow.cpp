/*
 * Lets a windowed control show a part of a larger area, using one scroll bar object per axis.
 * Child layout, size changes and scaling set the ranges, UpdateScrollBars sends them to the
 * window, and scroll messages come back through the bars, which call ScrollContents to move the
 * children. A counter holds back range calculation and a flag holds back bar updates, since both
 * can be triggered again from within themselves. Bar updates wait until the window exists, and
 * CreateWnd makes up for them.
 */
#include "src/foundation/ZuScrollWindow.h"

#include <algorithm>

#include "platform/user/Window.h"
#include "platform/user/WindowMessages.h"
#include "platform/user/WindowStyles.h"

namespace zu {

namespace {

// Sets a flag for a scope and puts back what it was, also when the scope is left by an
// exception.
class TFlagScope {
 public:
  explicit TFlagScope(bool& Flag) : FFlag(Flag), FSaved(Flag) { FFlag = true; }
  // Restores the saved value rather than false, so an inner scope does not clear the flag of an
  // outer one.
  ~TFlagScope() { FFlag = FSaved; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& FFlag;
  bool FSaved;
};

// Raises a counter for a scope and lowers it on any exit. Unlike EnableAutoRange, reaching zero
// here starts no calculation.
class TCounterScope {
 public:
  explicit TCounterScope(vcl::Integer& Counter) : FCounter(Counter) { ++FCounter; }
  ~TCounterScope() { --FCounter; }
  TCounterScope(const TCounterScope&) = delete;
  TCounterScope& operator=(const TCounterScope&) = delete;

 private:
  vcl::Integer& FCounter;
};

vcl::TWindowState WindowStateOf(win::WPARAM SizeType) {
  switch (SizeType) {
    case win::SIZE_MINIMIZED:
      return vcl::wsMinimized;
    case win::SIZE_MAXIMIZED:
      return vcl::wsMaximized;
    default:
      return vcl::wsNormal;
  }
}

}  // namespace

ZU_PUBLISHED_BEGIN(TZuScrollingWinControl)
  ZU_PROPERTY(Object, HorzScrollBar);
  ZU_PROPERTY(Object, VertScrollBar);
ZU_PUBLISHED_END

TZuScrollingWinControl::TZuScrollingWinControl(vcl::TComponent* AOwner) : TZuWinControl(AOwner) {
  FHorzScrollBar = new TZuControlScrollBar(this, sbHorizontal);
  FVertScrollBar = new TZuControlScrollBar(this, sbVertical);
  FControlStyle.Include(vcl::csNeedsBorderPaint);
}

TZuScrollingWinControl::~TZuScrollingWinControl() {
  vcl::FreeAndNil(FHorzScrollBar);
  vcl::FreeAndNil(FVertScrollBar);
}

void TZuScrollingWinControl::SetAutoScroll(bool Value) {
  if (Value == FAutoScroll) return;
  FAutoScroll = Value;
  if (Value) {
    // Clears the mark left by an explicit range; with it CalcAutoRange would do nothing.
    FRangeExplicit = false;
    CalcAutoRange();
  } else {
    // A range left over from the automatic calculation would keep its bar in view, so both go to
    // 0.
    FHorzScrollBar->SetRange(0);
    FVertScrollBar->SetRange(0);
  }
}

bool TZuScrollingWinControl::AutoScrollEnabled() const {
  // A control that sizes itself to its children, or whose docked children are laid out by a dock
  // manager, takes no range from them.
  return !GetAutoSize() && !(GetDockSite() && GetUseDockManager());
}

void TZuScrollingWinControl::DisableAutoRange() { ++FAutoRangeCount; }

void TZuScrollingWinControl::EnableAutoRange() {
  // A surplus call is ignored, so the count cannot go negative and weaken a later
  // DisableAutoRange.
  if (FAutoRangeCount <= 0) return;
  if (--FAutoRangeCount == 0) CalcAutoRange();
}

void TZuScrollingWinControl::CalcAutoRange() {
  if (FAutoRangeCount > 0) return;
  FHorzScrollBar->CalcAutoRange();
  FVertScrollBar->CalcAutoRange();
}

// Updating one bar can show or hide it, which changes the client size the other bar's page is
// measured on; the bar that is needed is sent last, measured on the final client area.
void TZuScrollingWinControl::UpdateScrollBars() {
  // Showing or hiding a bar resizes the client area and can lead back here; the flag ends that
  // second call at once. Without a window there is nothing to send.
  if (FUpdatingScrollBars || !HandleAllocated()) return;
  TFlagScope updating(FUpdatingScrollBars);
  if (FVertScrollBar->NeedsScrollBarVisible()) {
    // The vertical bar is going to be shown, so the width is measured as if it already took its
    // space.
    FHorzScrollBar->Update(false, true);
    FVertScrollBar->Update(true, false);
  } else {
    // The height is measured with the horizontal bar as it is going to be, not as it is now.
    FVertScrollBar->Update(false, FHorzScrollBar->NeedsScrollBarVisible());
    FHorzScrollBar->Update(true, false);
  }
}

void TZuScrollingWinControl::ScrollContents(vcl::Integer DeltaX, vcl::Integer DeltaY) {
  if (FScrollWindowContents) return ScrollBy(DeltaX, DeltaY);
  // Alignment is held back while the children move, or aligning after one move could disturb those
  // still to come.
  DisableAlign();
  for (vcl::Integer i = 0; i < GetControlCount(); ++i) {
    vcl::TControl* child = GetControl(i);
    child->SetBounds(child->GetLeft() + DeltaX, child->GetTop() + DeltaY, child->GetWidth(),
                     child->GetHeight());
  }
  // EnableAlign aligns only when this state is set, so all the moves end in a single alignment.
  FControlState.Include(vcl::csAlignmentNeeded);
  EnableAlign();
}

void TZuScrollingWinControl::ScrollInView(vcl::TControl* AControl) {
  if (!AControl) return;
  vcl::TRect r = AControl->GetClientRect();
  // The margins widen the rectangle, so the control comes into view with some space around it.
  r.left -= FHorzScrollBar->GetMargin();
  r.right += FHorzScrollBar->GetMargin();
  r.top -= FVertScrollBar->GetMargin();
  r.bottom += FVertScrollBar->GetMargin();
  // The conversion goes through screen coordinates because the control may sit inside nested
  // parents.
  const vcl::TPoint topLeft = ScreenToClient(AControl->ClientToScreen({r.left, r.top}));
  const vcl::TPoint bottomRight = ScreenToClient(AControl->ClientToScreen({r.right, r.bottom}));
  r = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  const vcl::Integer width = GetClientWidth();
  if (r.left < 0) {
    // A left edge at -30 with position 100 gives position 70, which puts that edge at 0.
    FHorzScrollBar->SetPosition(FHorzScrollBar->GetPosition() + r.left);
  } else if (r.right > width) {
    // Keeps the near edge visible when the control is wider than the client area. With width 200
    // and a control from 50 to 300, right becomes 250 and the position grows by 50, not 100.
    r.right = std::min(r.right, r.left + width);
    FHorzScrollBar->SetPosition(FHorzScrollBar->GetPosition() + r.right - width);
  }
  const vcl::Integer height = GetClientHeight();
  if (r.top < 0) {
    FVertScrollBar->SetPosition(FVertScrollBar->GetPosition() + r.top);
  } else if (r.bottom > height) {
    r.bottom = std::min(r.bottom, r.top + height);
    FVertScrollBar->SetPosition(FVertScrollBar->GetPosition() + r.bottom - height);
  }
}

void TZuScrollingWinControl::AutoScrollInView(vcl::TControl* AControl) {
  // While loading, positions and ranges may still be incomplete, so no scrolling is derived from
  // them.
  if (AControl && !AControl->IsLoading() && !IsLoading()) ScrollInView(AControl);
}

void TZuScrollingWinControl::AlignControls(vcl::TControl* AControl, vcl::TRect& Rect) {
  // Ranges come first because AdjustClientRect builds the layout area from them.
  CalcAutoRange();
  TZuWinControl::AlignControls(AControl, Rect);
}

void TZuScrollingWinControl::AdjustClientRect(vcl::TRect& Rect) {
  // Children are laid out in the whole scrollable area, shifted by the position. At position 40
  // with range 500 and client width 300, it starts at -40 and is 500 wide.
  Rect = vcl::Bounds(-FHorzScrollBar->GetPosition(), -FVertScrollBar->GetPosition(),
                     std::max(FHorzScrollBar->GetRange(), GetClientWidth()),
                     std::max(GetClientHeight(), FVertScrollBar->GetRange()));
  TZuWinControl::AdjustClientRect(Rect);
}

void TZuScrollingWinControl::CreateParams(vcl::TCreateParams& Params) {
  TZuWinControl::CreateParams(Params);
  // With these class styles each change of size would repaint the whole window.
  Params.WindowClass.style &= ~(win::CS_HREDRAW | win::CS_VREDRAW);
}

void TZuScrollingWinControl::CreateWnd() {
  TZuWinControl::CreateWnd();
  FHorzScrollBar->FUpdateNeeded = true;
  FVertScrollBar->FUpdateNeeded = true;
  // A newly created window knows nothing of the ranges and positions set earlier, so they are sent
  // now.
  UpdateScrollBars();
}

void TZuScrollingWinControl::ChangeScale(vcl::Integer M, vcl::Integer D) {
  if (M != D) {
    FHorzScrollBar->ScaleScrollBar(M, D);
    FVertScrollBar->ScaleScrollBar(M, D);
  }
  TZuWinControl::ChangeScale(M, D);
}

void TZuScrollingWinControl::WMHScroll(vcl::TMessage& Message) {
  // LParam is 0 for the window's own bars; otherwise it names a scroll bar control, whose messages
  // belong to the inherited handling.
  if (Message.LParam == 0 && FHorzScrollBar->GetVisible()) {
    FHorzScrollBar->ScrollMessage(Message);
  } else {
    TZuWinControl::WMHScroll(Message);
  }
}

void TZuScrollingWinControl::WMVScroll(vcl::TMessage& Message) {
  if (Message.LParam == 0 && FVertScrollBar->GetVisible()) {
    FVertScrollBar->ScrollMessage(Message);
  } else {
    TZuWinControl::WMVScroll(Message);
  }
}

void TZuScrollingWinControl::WMSize(vcl::TMessage& Message) {
  {
    // The inherited handler aligns the children, which calls CalcAutoRange. The raised count puts
    // that off until the new size has been fully handled.
    TCounterScope noAutoRange(FAutoRangeCount);
    TZuWinControl::WMSize(Message);
    Resizing(WindowStateOf(Message.WParam));
  }
  {
    // Both ranges are computed with bar updates held back, so the window gets them together in the
    // one UpdateScrollBars call below.
    TFlagScope updating(FUpdatingScrollBars);
    CalcAutoRange();
  }
  if (FHorzScrollBar->GetVisible() || FVertScrollBar->GetVisible()) UpdateScrollBars();
}

void TZuScrollingWinControl::CMBiDiModeChanged(vcl::TMessage& Message) {
  TZuWinControl::CMBiDiModeChanged(Message);
  if (!HandleAllocated()) return;
  const win::HWND window = GetHandle();
  // The style is read and written back with one bit changed, so the other extended styles survive.
  win::LONG exStyle = win::GetWindowLongA(window, win::GWL_EXSTYLE);
  if (UseRightToLeftScrollBar()) {
    exStyle |= win::LONG(win::WS_EX_LEFTSCROLLBAR);
  } else {
    exStyle &= ~win::LONG(win::WS_EX_LEFTSCROLLBAR);
  }
  win::SetWindowLongA(window, win::GWL_EXSTYLE, exStyle);
  UpdateScrollBars();
}

void RegisterZuScrollWindowClasses() { vcl::RegisterClass<TZuScrollingWinControl>(); }

}  // namespace zu
