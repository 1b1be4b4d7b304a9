// TZuControlScrollBar (declared in ZuScrollWindow.h).
#include <algorithm>

#include "platform/gdi/MulDiv.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/rtl/Saturate.h"
#include "platform/user/ScrollBar.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"
#include "platform/user/WindowStyles.h"
#include "src/foundation/ZuScrollWindow.h"
#include "platform/rtl/Saturate.h"

namespace zu {

namespace {

// From this range upward ThumbPosition asks the window for the position, because the scroll
// message carries it in 16 bits.
constexpr vcl::Integer ThumbPositionLimit16 = 32768;

bool WindowShowsBar(TZuScrollingWinControl* Control, int Bar) {
  // Tested first because GetHandle would create the window just to read its style.
  if (!Control->HandleAllocated()) return false;
  const win::DWORD style = win::DWORD(win::GetWindowLongA(Control->GetHandle(), win::GWL_STYLE));
  return (style & (Bar == win::SB_VERT ? win::WS_VSCROLL : win::WS_HSCROLL)) != 0;
}

// The form designer learns that the form changed; a form without one is left alone.
void TellDesigner(const vcl::TControl* Control) {
  const vcl::TCustomForm* form = vcl::GetParentForm(Control);
  if (form && form->GetDesigner()) form->GetDesigner()->Modified();
}

}  // namespace

ZU_PUBLISHED_BEGIN(TZuControlScrollBar)
  ZU_PROPERTY(Int, ButtonSize).Default(0);
  ZU_PROPERTY(Color, Color).Default(vcl::clBtnHighlight);
  ZU_PROPERTY(Int, Increment).Default(8).Stored(&TZuControlScrollBar::IsIncrementStored);
  ZU_PROPERTY(Int, Margin).Default(0);
  ZU_PROPERTY(Bool, ParentColor).Default(true);
  ZU_PROPERTY(Int, Position).Default(0);
  ZU_PROPERTY(Int, Range).Default(0).Stored(&TZuControlScrollBar::IsRangeStored);
  ZU_PROPERTY(Bool, Smooth).Default(false);
  ZU_PROPERTY(Int, Size).Default(0);
  ZU_PROPERTY(Enum, Style).Default(ssRegular);
  ZU_PROPERTY(Int, ThumbSize).Default(0);
  ZU_PROPERTY(Bool, Tracking).Default(false);
  ZU_PROPERTY(Bool, Visible).Default(true);
ZU_PUBLISHED_END

TZuControlScrollBar::TZuControlScrollBar(TZuScrollingWinControl* AControl, TScrollBarKind AKind)
    : FControl(AControl), FKind(AKind) {}

// The order matters at the end: range before position, since SetPosition limits the value to what
// the range allows.
void TZuControlScrollBar::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuControlScrollBar*>(Source);
  if (!source) return vcl::TPersistent::Assign(Source);
  SetButtonSize(source->FButtonSize);
  SetColor(source->FColor);
  SetParentColor(source->FParentColor);
  SetIncrement(source->FIncrement);
  SetMargin(source->FMargin);
  SetSmooth(source->FSmooth);
  SetSize(source->FSize);
  SetStyle(source->FStyle);
  SetThumbSize(source->FThumbSize);
  SetTracking(source->FTracking);
  SetVisible(source->FVisible);
  // SetRange marks the ranges as explicit and so ends their automatic calculation. A range the
  // source does not store is therefore left out.
  if (source->IsRangeStored()) SetRange(source->FRange);
  SetPosition(source->FPosition);
}

vcl::TPersistent* TZuControlScrollBar::GetOwner() const { return FControl; }

template <class T>
void TZuControlScrollBar::SetAppearance(T& Field, T Value, bool ResendProperties) {
  // An unchanged value returns early, so both bars are not sent to the window again for nothing.
  if (Field == Value) return;
  Field = Value;
  if (ResendProperties) FUpdateNeeded = true;
  FControl->UpdateScrollBars();
}

void TZuControlScrollBar::SetButtonSize(vcl::Integer Value) {
  SetAppearance(FButtonSize, Value, false);
}
void TZuControlScrollBar::SetColor(vcl::TColor Value) { SetAppearance(FColor, Value, false); }
void TZuControlScrollBar::SetParentColor(bool Value) { SetAppearance(FParentColor, Value, false); }
void TZuControlScrollBar::SetSize(vcl::Integer Value) { SetAppearance(FSize, Value, true); }
void TZuControlScrollBar::SetStyle(TScrollBarStyle Value) { SetAppearance(FStyle, Value, true); }
void TZuControlScrollBar::SetThumbSize(vcl::Integer Value) {
  SetAppearance(FThumbSize, Value, true);
}
void TZuControlScrollBar::SetVisible(bool Value) { SetAppearance(FVisible, Value, false); }

void TZuControlScrollBar::SetIncrement(TScrollBarInc Value) {
  // With 0 a line step would not move, and a negative value would reverse the arrows; both become
  // 1.
  FIncrement = std::max<TScrollBarInc>(Value, 1);
}

int TZuControlScrollBar::BarCode() const {
  return FKind == sbVertical ? win::SB_VERT : win::SB_HORZ;
}

bool TZuControlScrollBar::IsRangeStored() const { return FControl->StoresScrollRanges(); }

void TZuControlScrollBar::SetPosition(vcl::Integer Value) {
  // While the form is being read, the range may not be known yet, so the value is kept unclamped.
  // Update later passes it through here again and limits it.
  if (FControl->GetComponentState().Contains(vcl::csReading)) {
    FPosition = Value;
    return;
  }
  // FCalcRange is the greatest reachable position. With range 500 and page 200 it is 300, so a
  // request for 400 ends at 300.
  Value = std::clamp(Value, 0, FCalcRange);
  if (Value != FPosition) {
    // Old minus new, because contents move against the position: going from 20 to 50 gives -30,
    // which shifts the children left or up.
    const vcl::Integer delta = vcl::SubtractSaturated(FPosition, Value);
    // Stored before the contents move: scrolling can start an alignment, and CalcAutoRange and
    // AdjustClientRect then combine this position with the children's new places.
    FPosition = Value;
    if (FKind == sbHorizontal) {
      FControl->ScrollContents(delta, 0);
    } else {
      FControl->ScrollContents(0, delta);
    }
    if (FControl->IsDesigning()) TellDesigner(FControl);
  }
  if (!FControl->HandleAllocated()) return;
  const win::HWND window = FControl->GetHandle();
  // Runs also when the position did not change, so a thumb that differs from FPosition is put
  // back. The comparison spares a redraw when they agree.
  if (win::GetScrollPos(window, BarCode()) != FPosition)
    win::SetScrollPos(window, BarCode(), FPosition, 1);
}

void TZuControlScrollBar::SetRange(vcl::Integer Value) {
  // The flag belongs to the control, so an explicit range on one bar stops the automatic ranges of
  // both. Internal callers use DoSetRange to leave it alone.
  FControl->FRangeExplicit = true;
  DoSetRange(Value);
}

void TZuControlScrollBar::DoSetRange(vcl::Integer Value) {
  FRange = std::max(Value, 0);
  FControl->UpdateScrollBars();
}

// Gives the page along this bar's axis. With ControlSB it is the present client size; otherwise it
// is the size the client area would have if the other bar were shown (AssumeSB) or hidden. For a
// client height of 300 and a horizontal bar 17 high, assuming a hidden bar gives 283, and
// discounting a shown one gives 317.
vcl::Integer TZuControlScrollBar::ControlSize(bool ControlSB, bool AssumeSB) const {
  const bool vertical = FKind == sbVertical;
  const int otherBar = vertical ? win::SB_HORZ : win::SB_VERT;
  const vcl::Integer client = vertical ? FControl->GetClientHeight() : FControl->GetClientWidth();
  if (ControlSB) return client;
  // The other bar takes the space, so a vertical bar's page depends on the height of a horizontal
  // bar.
  const vcl::Integer thickness =
      win::GetSystemMetrics(vertical ? win::SM_CYHSCROLL : win::SM_CXVSCROLL);
  const bool shown = WindowShowsBar(FControl, otherBar);
  if (AssumeSB && !shown) return vcl::SubtractSaturated(client, thickness);
  if (!AssumeSB && shown) return vcl::AddSaturated(client, thickness);
  return client;
}

bool TZuControlScrollBar::IsScrollBarVisible() const {
  // Visible is only permission; the window's style tells whether the bar is really there.
  return FVisible && WindowShowsBar(FControl, BarCode());
}

void TZuControlScrollBar::Update(bool ControlSB, bool AssumeSB) {
  const vcl::Integer page = ControlSize(ControlSB, AssumeSB);
  // A bar that may not be shown gets no scroll distance, and the SetPosition call further down
  // then returns the contents to 0.
  FCalcRange = FVisible ? std::max(vcl::SubtractSaturated(FRange, page), 0) : 0;
  win::SCROLLINFO info;
  info.fMask = win::SIF_ALL;
  info.nMin = 0;
  // With nothing to scroll both limits are 0, and Windows hides a bar whose page covers its
  // limits.
  info.nMax = FCalcRange > 0 ? FRange : 0;
  // Windows lets the thumb reach nMax - nPage + 1, so the extra 1 makes that limit equal
  // FCalcRange: with range 500 and page 200, 500 - 201 + 1 = 300. The 64-bit sum keeps the largest
  // page from overflowing.
  info.nPage = win::UINT(std::max<std::int64_t>(std::int64_t(page) + 1, 0));
  info.nPos = FPosition;
  info.nTrackPos = FPosition;
  // The window's plain bars have no flat appearance to re-send; the flag only tells that it
  // has been applied.
  FUpdateNeeded = false;
  win::SetScrollInfo(FControl->GetHandle(), BarCode(), &info, 1);
  // The range may have shrunk below the position. If the position is 300 and FCalcRange fell to
  // 100, this moves the contents back by 200.
  SetPosition(FPosition);
  // Measured again because SetScrollInfo may have shown or hidden the bar. A smooth page step is
  // nine tenths of the client size, so a client size of 200 gives 180, and the line step below
  // becomes 18, replacing the Increment set before.
  FPageIncrement = vcl::Integer(std::int64_t(ControlSize(true, false)) * 9 / 10);
  if (FSmooth) SetIncrement(TScrollBarInc(std::clamp(FPageIncrement / 10, 1, 32767)));
}

vcl::Integer TZuControlScrollBar::ThumbPosition(const vcl::TMessage& Message) const {
  const vcl::Integer position16 = win::HIWORD(win::DWORD(Message.WParam));
  // Below the limit the 16 bits hold any position exactly. Above it they are only the fallback for
  // a missing window or a failed query.
  if (FRange < ThumbPositionLimit16 || !FControl->HandleAllocated()) return position16;
  win::SCROLLINFO info;
  info.fMask = win::SIF_TRACKPOS;
  if (!win::GetScrollInfo(FControl->GetHandle(), BarCode(), &info)) return position16;
  return info.nTrackPos;
}

void TZuControlScrollBar::ScrollMessage(const vcl::TMessage& Message) {
  const win::WORD code = win::LOWORD(win::DWORD(Message.WParam));
  const bool back = code == win::SB_LINEUP || code == win::SB_PAGEUP;
  const bool line = code == win::SB_LINEUP || code == win::SB_LINEDOWN;
  const bool page = code == win::SB_PAGEUP || code == win::SB_PAGEDOWN;
  // Has meaning only for line and page codes; the thumb and end codes below set an absolute
  // position.
  const vcl::Integer direction = back ? -1 : 1;
  if (FSmooth && line) return SmoothScroll(direction, FIncrement, FLineDiv);
  if (FSmooth && page) return SmoothScroll(direction, FPageIncrement, FPageDiv);
  switch (code) {
    case win::SB_LINEUP:
    case win::SB_LINEDOWN:
      SetPosition(Moved(direction, FIncrement));
      break;
    case win::SB_PAGEUP:
    case win::SB_PAGEDOWN:
      // Without Smooth a page is the full client size, not the nine tenths in FPageIncrement.
      SetPosition(Moved(direction, ControlSize(true, false)));
      break;
    case win::SB_THUMBPOSITION:
      SetPosition(ThumbPosition(Message));
      break;
    case win::SB_THUMBTRACK:
      // Without Tracking the contents stay still during the drag and jump once, when the release
      // sends SB_THUMBPOSITION.
      if (FTracking) SetPosition(ThumbPosition(Message));
      break;
    case win::SB_TOP:
      SetPosition(0);
      break;
    case win::SB_BOTTOM:
      SetPosition(FCalcRange);
      break;
    default:
      break;
  }
}

// Parts steps of Amount div Parts and a last one of the remainder, each at least FDelay ms
// after the previous one and painted at once.
// The position moved by Amount in Direction, within the Integer range.
vcl::Integer TZuControlScrollBar::Moved(vcl::Integer Direction, vcl::Integer Amount) const {
  // In 32 bits a position near the upper limit plus a page would wrap to a negative number and
  // send the contents to the start. The clamped sum lets SetPosition stop at the end instead.
  return vcl::ClampToInteger(std::int64_t(FPosition) + std::int64_t(Direction) * Amount);
}

// Splits one move into several SetPosition calls, so the window procedure is busy until the last
// step is done. Parts must be above zero, since it is a divisor. Amount 50 in 4 parts gives four
// steps of 12 and one of 2.
void TZuControlScrollBar::SmoothScroll(vcl::Integer Direction, vcl::Integer Amount,
                                       vcl::Integer Parts) {
  bool first = true;
  win::DWORD previous = 0;
  auto step = [&](vcl::Integer delta) {
    if (!first) {
      // Unsigned subtraction stays right when the tick counter wraps around to 0.
      const win::DWORD elapsed = win::GetTickCount() - previous;
      if (elapsed < win::DWORD(FDelay)) win::Sleep(win::DWORD(FDelay) - elapsed);
    }
    first = false;
    previous = win::GetTickCount();
    SetPosition(Moved(Direction, delta));
    // Paints now; otherwise the pending paint would wait until the loop ends and the steps would
    // show as one jump.
    FControl->Update();
  };
  for (vcl::Integer i = 0; i < Parts; ++i) step(Amount / Parts);
  if (Amount % Parts > 0) step(Amount % Parts);
}

void TZuControlScrollBar::CalcAutoRange() {
  // An explicit range takes precedence over one computed from the children.
  if (!FControl->FAutoScroll || FControl->FRangeExplicit) return;
  if (!FControl->AutoScrollEnabled()) return DoSetRange(0);
  const bool horizontal = FKind == sbHorizontal;
  const vcl::TAlign nearSide = horizontal ? vcl::alLeft : vcl::alTop;
  const vcl::TAlign farSide = horizontal ? vcl::alRight : vcl::alBottom;
  const vcl::TAnchorKind nearAnchor = horizontal ? vcl::akLeft : vcl::akTop;
  const vcl::TAnchorKind farAnchor = horizontal ? vcl::akRight : vcl::akBottom;
  // Sums in 64 bits: controls may lie anywhere in the coordinate range.
  std::int64_t farEdge = 0;
  // Children aligned to the far side follow the client edge, so their position says nothing about
  // the space needed; their extents are added up instead.
  std::int64_t farAligned = 0;
  for (vcl::Integer i = 0; i < FControl->GetControlCount(); ++i) {
    const vcl::TControl* child = FControl->GetControl(i);
    if (!child->GetVisible()) continue;
    const vcl::TAlign align = child->GetAlign();
    const vcl::TAnchors anchors = child->GetAnchors();
    // A child anchored to the far edge moves or stretches with the client area. Counting it would
    // make the range depend on the window size it is compared with.
    const bool anchoredNearOnly = anchors.Contains(nearAnchor) && !anchors.Contains(farAnchor);
    const vcl::Integer extent = horizontal ? child->GetWidth() : child->GetHeight();
    if (align == nearSide || (align == vcl::alNone && anchoredNearOnly)) {
      const vcl::Integer start = horizontal ? child->GetLeft() : child->GetTop();
      // Child positions are relative to the scrolled client area, so the scroll position is added
      // back. At position 40, a child at 100 that is 50 wide reaches to 190.
      farEdge = std::max<std::int64_t>(farEdge, std::int64_t(FPosition) + start + extent);
    } else if (align == farSide) {
      farAligned += extent;
    }
  }
  // With a far edge of 190, 30 of far-aligned children and a margin of 5 the range is 225.
  // DoSetRange keeps it automatic.
  DoSetRange(vcl::ClampToInteger(farEdge + farAligned + FMargin));
}

void TZuControlScrollBar::ScaleScrollBar(vcl::Integer M, vcl::Integer D) {
  // The range goes first so that a growing position is checked against the grown range. Scaling by
  // 3/2 turns range 400 into 600 and position 100 into 150.
  DoSetRange(win::MulDiv(FRange, M, D));
  SetPosition(win::MulDiv(FPosition, M, D));
}

}  // namespace zu
