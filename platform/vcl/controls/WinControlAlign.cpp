// TWinControl: laying out aligned and anchored children, sizing and scaling.
#include <algorithm>

#include "platform/user/Window.h"
#include "platform/vcl/controls/WinControl.h"

namespace vcl {

namespace {

// Where a control of the alignment sits along its edge, for keeping the visual order.
Integer AlignOrderKey(const TControl* c, TAlign align) {
  // Smaller keys are placed first, so each key grows with the distance from its edge. The negated
  // far edge does that for bottom and right: bottoms at 300 and 280 give -300 and -280, and the
  // control at 300 stays outermost. Client controls all get 0 and keep their list order.
  switch (align) {
    case alTop:
      return c->GetTop();
    case alBottom:
      return -(c->GetTop() + c->GetHeight());
    case alLeft:
      return c->GetLeft();
    case alRight:
      return -(c->GetLeft() + c->GetWidth());
    default:
      return 0;
  }
}

}  // namespace

// Calls nest. While the level is above zero, AlignControl just records that a layout is wanted, so
// each call needs a matching EnableAlign, on error paths too.
void TWinControl::DisableAlign() { ++FAlignLevel; }

void TWinControl::EnableAlign() {
  // A surplus call is ignored, which keeps the level from going negative.
  if (FAlignLevel == 0) return;
  // Only the outermost call lays out, and only if a request came in meanwhile; several postponed
  // requests collapse into one pass.
  if (--FAlignLevel == 0 && FControlState.Contains(csAlignmentNeeded)) Realign();
}

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::AlignControl(TControl* AControl) {
  if (IsDestroying()) return;
  // The flag doesn't remember which control asked, so the later pass runs through Realign without
  // a preferred control. Loaded calls Realign for requests made during loading.
  if (FAlignLevel != 0 || IsLoading()) {
    FControlState.Include(csAlignmentNeeded);
    return;
  }
  // Restores the alignment state however AlignControls ends.
  struct TAligningScope {
    TWinControl& Control;
    explicit TAligningScope(TWinControl& c) : Control(c) {
      // Moving children can ask this control for another alignment. The raised level turns such a
      // request into a flag instead of a nested pass.
      ++Control.FAlignLevel;
      Control.FAligning = true;
    }
    ~TAligningScope() {
      Control.FAligning = false;
      // Requests raised by the pass itself are dropped here. The level is then lowered directly,
      // not through EnableAlign, so the pass doesn't start itself again.
      Control.FControlState.Exclude(csAlignmentNeeded);
      --Control.FAlignLevel;
    }
  } scope(*this);
  TRect r = GetClientRect();
  AlignControls(AControl, r);
}

void TWinControl::AdjustClientRect(TRect& Rect) { (void)Rect; }

void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
  AdjustClientRect(Rect);
  // The order decides who owns the corners: top and bottom take the full width, left and right the
  // height that remains, client the rest. In a 400 x 300 client area, a top control 30 high and a
  // left one 100 wide leave the left one 100 x 270 at (0, 30) and the client one 300 x 270 at
  // (100, 30).
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) DoAlign(align, Rect, AControl);
  ApplyAnchors();
}

// The controls of one alignment in their visual order (the one being aligned goes first
// among equals), each placed at the free edge of Rect, which then shrinks by it.
void TWinControl::DoAlign(TAlign AAlign, TRect& Rect, TControl* AControl) {
  std::vector<TControl*> list;
  for (Integer i = 0; i < GetControlCount(); ++i) {
    TControl* c = GetControl(i);
    // At design time hidden controls keep their place in the layout.
    if (c->GetAlign() == AAlign && (c->GetVisible() || c->IsDesigning())) list.push_back(c);
  }
  std::stable_sort(list.begin(), list.end(), [&](TControl* a, TControl* b) {
    const Integer ka = AlignOrderKey(a, AAlign);
    const Integer kb = AlignOrderKey(b, AAlign);
    if (ka != kb) return ka < kb;
    // Equal keys put AControl first, so a control just moved to a neighbour's position wins it.
    // The stable sort keeps the others in list order.
    return a == AControl && b != AControl;
  });
  for (TControl* control : list) {
    Integer width = Rect.right - Rect.left;
    // A negative remainder means that earlier controls used more room than there is; the control
    // then keeps its own size rather than getting a negative one.
    if (width < 0 || AAlign == alLeft || AAlign == alRight) width = control->GetWidth();
    Integer height = Rect.bottom - Rect.top;
    if (height < 0 || AAlign == alTop || AAlign == alBottom) height = control->GetHeight();
    Integer left = Rect.left;
    Integer top = Rect.top;
    switch (AAlign) {
      case alTop:
        // The position was read before this, so the control still lands on the old edge while Rect
        // already excludes it.
        Rect.top += height;
        break;
      case alBottom:
        Rect.bottom -= height;
        top = Rect.bottom;
        break;
      case alLeft:
        Rect.left += width;
        break;
      case alRight:
        Rect.right -= width;
        left = Rect.right;
        break;
      default:
        break;
    }
    control->SetBounds(left, top, width, height);
    // A control that took another size (constraints, or a height that follows its width) gives
    // the difference back; one at the bottom or right edge moves back onto that edge.
    const Integer dw = width - control->GetWidth();
    // The sizes are read back after SetBounds, since the control may not have accepted what was
    // asked.
    const Integer dh = height - control->GetHeight();
    switch (AAlign) {
      case alTop:
        // Asked for 50 but still 40 high, the control gives dh = 10, and the next one starts
        // directly beneath it.
        Rect.top -= dh;
        break;
      case alBottom:
        // With the bottom edge at 300 and 50 asked, the edge went to 250. A control that took 40
        // brings it back to 260 and is moved there, so it again ends at 300.
        Rect.bottom += dh;
        if (dh != 0)
          control->SetBounds(left, Rect.bottom, control->GetWidth(), control->GetHeight());
        break;
      case alLeft:
        Rect.left -= dw;
        break;
      case alRight:
        Rect.right += dw;
        if (dw != 0) control->SetBounds(Rect.right, top, control->GetWidth(), control->GetHeight());
        break;
      default:
        break;
    }
  }
}

// Controls that keep a distance to the right or bottom edge follow the parent's size.
void TWinControl::ApplyAnchors() {
  // This is the whole client area, not the part that alignment left over.
  const TRect client = GetClientRect();
  for (Integer i = 0; i < GetControlCount(); ++i) {
    TControl* c = GetControl(i);
    if (c->GetAlign() != alNone || c->GetAnchors() == TAnchors{akLeft, akTop}) continue;
    // Without a recorded parent size there is nothing to measure the distances from, so the
    // control stays where it is.
    if (c->FOriginalParentSize.cx == 0 && c->FOriginalParentSize.cy == 0) continue;
    c->SetBoundsRect(c->AnchoredBounds(client.right, client.bottom));
  }
}

bool TWinControl::CanAutoSize(Integer& NewWidth, Integer& NewHeight) {
  if (GetControlCount() == 0) return true;
  TRect extent{0, 0, 0, 0};
  bool any = false;
  for (Integer i = 0; i < GetControlCount(); ++i) {
    TControl* c = GetControl(i);
    // A client-aligned child takes its size from this control, so counting it would keep the
    // control from shrinking.
    if (!c->GetVisible() || c->GetAlign() == alClient) continue;
    const TRect b = c->GetBoundsRect();
    extent.right = std::max(extent.right, b.right);
    extent.bottom = std::max(extent.bottom, b.bottom);
    any = true;
  }
  if (!any) return true;
  const TRect client = GetClientRect();
  // The difference between outer and client size is kept. With NewWidth 200, a client width of 190
  // and the furthest child ending at 150, the result is 200 + 150 - 190 = 160.
  NewWidth += extent.right - client.right;
  NewHeight += extent.bottom - client.bottom;
  return true;
}

void TWinControl::ChangeScale(Integer M, Integer D) {
  if (M == D) return;
  // Children and control change size one after another; holding alignment back avoids layouts of
  // half-scaled controls.
  DisableAlign();
  try {
    for (Integer i = 0; i < GetControlCount(); ++i) GetControl(i)->ChangeScale(M, D);
    TControl::ChangeScale(M, D);
  } catch (...) {
    EnableAlign();
    throw;
  }
  EnableAlign();
}

// ---- Flipping

void TWinControl::FlipChildren(bool AllLevels) {
  if (GetControlCount() == 0) return;
  DisableAlign();
  try {
    DoFlipChildren();
    // The walk uses a copy of the list, so changes to the list while children flip don't disturb
    // the iteration.
    if (AllLevels)
      for (TWinControl* child : std::vector<TWinControl*>(FWinControls)) child->FlipChildren(true);
  } catch (...) {
    EnableAlign();
    throw;
  }
  EnableAlign();
}

void TWinControl::DoFlipChildren() {
  const Integer width = GetClientWidth();
  for (Integer i = 0; i < GetControlCount(); ++i) {
    TControl* child = GetControl(i);
    if (child->GetAlign() == alLeft)
      child->SetAlign(alRight);
    else if (child->GetAlign() == alRight)
      child->SetAlign(alLeft);
    TAnchors anchors = child->GetAnchors();
    // A control anchored to both sides or to neither is already symmetrical and keeps its anchors.
    if (anchors.Contains(akLeft) != anchors.Contains(akRight)) {
      const bool left = anchors.Contains(akLeft);
      anchors.Exclude(left ? akLeft : akRight);
      anchors.Include(left ? akRight : akLeft);
      child->SetAnchors(anchors);
    }
    // The gap on the left becomes the gap on the right: in a width of 300, a child at 20 that is
    // 50 wide moves to 230 and ends 20 short of the edge.
    child->SetLeft(width - child->GetLeft() - child->GetWidth());
  }
}

}  // namespace vcl
