// TControl: parent, bounds, client area, coordinates, alignment, anchors and constraints.
#include <algorithm>

#include "platform/gdi/MulDiv.h"
#include "platform/rtl/Format.h"
#include "platform/user/Rect.h"
#include "platform/vcl/controls/ControlConsts.h"
#include "platform/vcl/controls/WinControl.h"

namespace vcl {

void TControl::SetParent(TWinControl* AParent) {
  if (AParent == FParent) return;
  // Checked before the old parent is left, so the exception leaves the control where it was.
  if (AParent == static_cast<TControl*>(this)) throw EInvalidOperation(SControlParentSetToSelf);
  if (FParent) FParent->RemoveControl(this);
  if (AParent) {
    AParent->InsertControl(this);
    // The anchors now have to be measured from the new parent's client size.
    UpdateAnchorRules();
  }
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetParentComponent(TComponent* Value) {
  if (auto* parent = dynamic_cast<TWinControl*>(Value)) SetParent(parent);
}

void TControl::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
  // The width and height are passed by reference and may come back limited, so the comparison
  // below uses the size that will really be set. A veto drops the whole call, including any move.
  if (!CheckNewSize(AWidth, AHeight)) return;
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  const bool resized = AWidth != FWidth || AHeight != FHeight;
  // Marks the old area for repainting while the fields still describe it; the second call covers
  // the new one.
  InvalidateControl(FVisible, false);
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  InvalidateControl(FVisible, false);
  // Records the new bounds as the anchor base before the parent is asked to align.
  UpdateAnchorRules();
  RequestAlign();
  if (resized && !IsLoading()) Resize();
}

// Works out the permitted size in stages: the OnCanResize veto, auto-sizing, then the limits. It
// works on copies of the size, so a refusal leaves the caller's values untouched.
bool TControl::CheckNewSize(Integer& NewWidth, Integer& NewHeight) {
  Integer w = NewWidth;
  Integer h = NewHeight;
  if (!CanResize(w, h)) return false;
  if (FAutoSize && !CanAutoSize(w, h)) return false;
  Integer minW = FConstraints->GetMinWidth();
  Integer minH = FConstraints->GetMinHeight();
  Integer maxW = FConstraints->GetMaxWidth();
  Integer maxH = FConstraints->GetMaxHeight();
  // A handler may change the limits for this check only; they are local copies, and FConstraints
  // keeps its own.
  ConstrainedResize(minW, minH, maxW, maxH);
  // A maximum of 0 means no limit. The minimum is applied last and wins a conflict: a width of 50
  // with maximum 60 and minimum 80 becomes 80.
  if (maxW > 0) w = std::min(w, maxW);
  if (maxH > 0) h = std::min(h, maxH);
  NewWidth = std::max(w, minW);
  NewHeight = std::max(h, minH);
  return true;
}

bool TControl::CanResize(Integer& NewWidth, Integer& NewHeight) {
  bool resize = true;
  if (FOnCanResize) FOnCanResize(this, NewWidth, NewHeight, resize);
  return resize;
}

bool TControl::CanAutoSize(Integer& NewWidth, Integer& NewHeight) {
  (void)NewWidth;
  (void)NewHeight;
  return true;
}

void TControl::ConstrainedResize(Integer& MinWidth, Integer& MinHeight, Integer& MaxWidth,
                                 Integer& MaxHeight) {
  if (FOnConstrainedResize) FOnConstrainedResize(this, MinWidth, MinHeight, MaxWidth, MaxHeight);
}

void TControl::ConstraintsChanged(TObject*) {
  Integer w = FWidth;
  Integer h = FHeight;
  FConstraints->Constrain(w, h);
  SetBounds(FLeft, FTop, w, h);
}

void TControl::Resize() {
  if (FOnResize) FOnResize(this);
}

void TControl::SetAutoSize(bool Value) {
  if (Value == FAutoSize) return;
  FAutoSize = Value;
  if (Value) AdjustSize();
}

void TControl::AdjustSize() {
  if (IsLoading()) return;
  // Passing the present bounds looks idle, but SetBounds runs CheckNewSize, where CanAutoSize may
  // put in another size.
  SetBounds(FLeft, FTop, FWidth, FHeight);
}

TRect TControl::GetClientRect() const { return Rect(0, 0, FWidth, FHeight); }

void TControl::SetClientSize(Integer ClientWidth, Integer ClientHeight) {
  const TRect client = GetClientRect();
  // Keeps the difference between outer and client size: a control 120 wide with a client width of
  // 116, asked for 200, becomes 204 wide.
  SetBounds(FLeft, FTop, FWidth - client.right + ClientWidth,
            FHeight - client.bottom + ClientHeight);
}

TPoint TControl::GetClientOrigin() const {
  if (!FParent) throw EInvalidOperation(Format(SParentRequired, {GetName()}));
  // Each level adds its own offset to its parent's origin. The recursion needs an ancestor that
  // overrides this; a base control without a parent throws.
  TPoint origin = FParent->GetClientOrigin();
  origin.x += FLeft;
  origin.y += FTop;
  return origin;
}

TPoint TControl::ClientToScreen(const TPoint& Point) const {
  const TPoint origin = GetClientOrigin();
  return TPoint{Point.x + origin.x, Point.y + origin.y};
}

TPoint TControl::ScreenToClient(const TPoint& Point) const {
  const TPoint origin = GetClientOrigin();
  return TPoint{Point.x - origin.x, Point.y - origin.y};
}

TPoint TControl::ClientToParent(const TPoint& Point, TWinControl* AParent) const {
  if (!AParent) AParent = FParent;
  if (!AParent) throw EInvalidOperation(Format(SParentRequired, {GetName()}));
  TPoint result = Point;
  // Climbs the parent chain, adding offsets. If AParent is not an ancestor, the chain runs out and
  // the call throws.
  for (const TControl* c = this; c != AParent; c = c->FParent) {
    if (!c->FParent) throw EInvalidOperation(Format(SParentRequired, {GetName()}));
    result.x += c->FLeft;
    result.y += c->FTop;
  }
  return result;
}

TPoint TControl::ParentToClient(const TPoint& Point, TWinControl* AParent) const {
  const TPoint offset = ClientToParent(TPoint{0, 0}, AParent);
  return TPoint{Point.x - offset.x, Point.y - offset.y};
}

void TControl::SetAlign(TAlign Value) {
  if (Value == FAlign) return;
  const TAlign old = FAlign;
  FAlign = Value;
  // A new alignment replaces the anchors with its own set, so custom anchors have to be set
  // afterwards.
  FAnchors = AnchorAlign[Value];
  if (!IsLoading() && !IsDesigning() && FParent && !FParent->IsLoading()) {
    // The comparison is true only when the axis changes: top to left gives true == true, left to
    // top false == false, while top to bottom gives true == false. A 300 by 20 control moved from
    // top to left becomes 20 by 300.
    if ((old == alTop || old == alBottom) == (Value == alRight || Value == alLeft) &&
        old != alNone && old != alClient && Value != alNone && Value != alClient) {
      // Turning between a horizontal and a vertical edge swaps the extents.
      SetBounds(FLeft, FTop, FHeight, FWidth);
    }
  }
  RequestAlign();
}

void TControl::SetAnchors(TAnchors Value) {
  if (Value == FAnchors) return;
  FAnchors = Value;
  UpdateAnchorRules();
}

void TControl::RequestAlign() {
  if (FParent) FParent->AlignControl(this);
}

void TControl::UpdateAnchorRules() {
  // Bounds set while the parent aligns are derived from the recorded base; recording them as a new
  // base would make the anchors drift.
  if (!FParent || FParent->IsAligning()) return;
  FAnchorOrigin = GetBoundsRect();
  const TRect client = FParent->GetClientRect();
  FOriginalParentSize = TSize{client.right, client.bottom};
}

// Computes the bounds from the recorded base, not the present ones, so rounding does not build up
// over many resizes. If the parent grows from 200 to 260, dx is 60: with left and right anchors
// the control widens by 60, with right alone it moves by 60, with neither it moves by 30, and with
// left alone it stays.
TRect TControl::AnchoredBounds(Integer ParentWidth, Integer ParentHeight) const {
  TRect r = FAnchorOrigin;
  const Integer dx = ParentWidth - FOriginalParentSize.cx;
  const Integer dy = ParentHeight - FOriginalParentSize.cy;
  if (FAnchors.Contains(akRight)) {
    if (FAnchors.Contains(akLeft)) {
      r.right += dx;
    } else {
      win::OffsetRect(&r, dx, 0);
    }
  } else if (!FAnchors.Contains(akLeft)) {
    win::OffsetRect(&r, dx / 2, 0);
  }
  if (FAnchors.Contains(akBottom)) {
    if (FAnchors.Contains(akTop)) {
      r.bottom += dy;
    } else {
      win::OffsetRect(&r, 0, dy);
    }
  } else if (!FAnchors.Contains(akTop)) {
    win::OffsetRect(&r, 0, dy / 2);
  }
  return r;
}

void TControl::ChangeScale(Integer M, Integer D) {
  if (M == D) return;
  const Integer left = win::MulDiv(FLeft, M, D);
  const Integer top = win::MulDiv(FTop, M, D);
  // Scales the right edge and subtracts the scaled left one, so that touching controls still
  // touch. At 3/2, left 5 and width 5 give edges 8 and 15, hence width 7; scaling the width alone
  // would give 8 and overlap a neighbour starting at 15.
  const Integer width = win::MulDiv(FLeft + FWidth, M, D) - left;
  const Integer height = win::MulDiv(FTop + FHeight, M, D) - top;
  SetBounds(left, top, width, height);
  // A font taken from the parent is left out: changing it here would end the following through
  // FontChanged.
  if (!FParentFont) FFont->SetSize(win::MulDiv(FFont->GetSize(), M, D));
}

void TControl::SetZOrder(bool TopMost) {
  if (!FParent) return;
  auto& list = FParent->FControls;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  // The end of the list is the top and its beginning the bottom. A control already in place is
  // neither moved nor repainted.
  if (TopMost ? (it == list.end() - 1) : (it == list.begin())) return;
  list.erase(it);
  if (TopMost) {
    list.push_back(this);
  } else {
    list.insert(list.begin(), this);
  }
  InvalidateControl(FVisible, !TopMost);
}

}  // namespace vcl
