// TWinControl: life cycle and the list of child controls with its notices.
#include <algorithm>

#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/user/Window.h"
#include "platform/vcl/controls/WinControl.h"
#include "platform/vcl/forms/Form.h"

namespace vcl {

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
  // The control owns this brush and frees it in the destructor; CMColorChanged keeps its colour
  // equal to FColor.
  FBrush = new TBrush();
  FBrush->SetColor(FColor);
}

void TWinControl::BeforeDestruction() {
  Destroying();
  // The form is found through the parent chain, so the focus has to go while FParent is still set,
  // and before the window is destroyed.
  if (FParent) RemoveFocus(true);
  if (FHandle) DestroyWindowHandle();
  TControl::BeforeDestruction();
}

// The children leave without notices: the parent is going away.
TWinControl::~TWinControl() {
  if (FHandle) DestroyWindowHandle();
  while (GetControlCount() > 0) {
    // Taking the last index removes windowed children before graphic ones. Remove clears the
    // child's FParent before Free, so the child no longer refers to this half-destroyed parent.
    TControl* child = GetControl(GetControlCount() - 1);
    Remove(child);
    child->Free();
  }
  FreeAndNil(FBrush);
}

TControl* TWinControl::GetControl(Integer Index) const {
  // One index range covers both lists, graphic children first. With 2 graphic and 3 windowed
  // children, index 3 is the second windowed one. An index out of range, negative ones included,
  // makes at() throw.
  const Integer graphic = Integer(FControls.size());
  if (Index < graphic) return FControls.at(std::size_t(Index));
  return FWinControls.at(std::size_t(Index - graphic));
}

void TWinControl::Insert(TControl* AControl) {
  // Windowed children stand in two lists that are reordered separately: FWinControls holds the
  // z-order with the topmost last, FTabList the tab order. A new child starts on top and last in
  // the tab order.
  if (auto* windowed = dynamic_cast<TWinControl*>(AControl)) {
    FWinControls.push_back(windowed);
    FTabList.push_back(windowed);
  } else {
    FControls.push_back(AControl);
  }
  AControl->FParent = this;
}

namespace {

// Controls mostly leave newest first (a parent freeing its children), so the search runs from
// the end.
template <class T>
void EraseLast(std::vector<T*>& list, T* item) {
  const auto it = std::find(list.rbegin(), list.rend(), item);
  // The base of a reverse iterator points one element past it, so stepping on by one first yields
  // the found element itself. An item not in the list changes nothing.
  if (it != list.rend()) list.erase(std::next(it).base());
}

}  // namespace

void TWinControl::Remove(TControl* AControl) {
  if (auto* windowed = dynamic_cast<TWinControl*>(AControl)) {
    EraseLast(FTabList, windowed);
    EraseLast(FWinControls, windowed);
  } else {
    EraseLast(FControls, AControl);
  }
  AControl->FParent = nullptr;
}

// CM_CONTROLLISTCHANGE before the control joins the list, CM_CONTROLCHANGE after.
void TWinControl::InsertControl(TControl* AControl) {
  // LParam tells the direction in both notices: 1 for joining, 0 for leaving.
  Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<win::WPARAM>(AControl), 1);
  Insert(AControl);
  // A control still being read skips the parent notices and the layout, as its properties aren't
  // complete yet.
  if (!AControl->GetComponentState().Contains(csReading)) {
    AControl->Perform(CM_PARENTCOLORCHANGED, 0, 0);
    AControl->Perform(CM_PARENTFONTCHANGED, 0, 0);
    AControl->Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
    AControl->Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
    if (auto* windowed = dynamic_cast<TWinControl*>(AControl)) {
      windowed->Perform(CM_PARENTCTL3DCHANGED, 0, 0);
      windowed->UpdateControlState();
    } else if (FHandle) {
      AControl->Invalidate();
    }
    // Passing the new control lets it go first among controls at the same position.
    AlignControl(AControl);
  }
  Perform(CM_CONTROLCHANGE, reinterpret_cast<win::WPARAM>(AControl), 1);
}

// CM_CONTROLCHANGE before the control leaves the list, CM_CONTROLLISTCHANGE after.
void TWinControl::RemoveControl(TControl* AControl) {
  Perform(CM_CONTROLCHANGE, reinterpret_cast<win::WPARAM>(AControl), 0);
  // Focus, window and screen area are dealt with before Remove, because these steps still need the
  // parent link that Remove clears.
  if (auto* windowed = dynamic_cast<TWinControl*>(AControl)) {
    windowed->RemoveFocus(true);
    windowed->DestroyHandle();
  } else if (FHandle) {
    AControl->InvalidateControl(AControl->GetVisible(), false);
  }
  Remove(AControl);
  Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<win::WPARAM>(AControl), 0);
  Realign();
}

// Every ancestor hears of a change in a descendant's list.
void TWinControl::CMControlListChange(TMessage& Message) {
  // The same message record travels up, so the ancestors share its Result.
  if (FParent) FParent->WindowProc(Message);
}

void TWinControl::CMControlChange(TMessage&) {}

bool TWinControl::ContainsControl(const TControl* Control) const {
  // The walk starts at the control itself, so a control contains itself; null gives false.
  for (const TControl* c = Control; c; c = c->FParent) {
    if (c == this) return true;
  }
  return false;
}

TControl* TWinControl::ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls,
                                    bool AllLevels) const {
  auto hits = [&](TControl* control) {
    if (!(control->GetVisible() ||
          (control->IsDesigning() && !control->FControlStyle.Contains(csNoDesignVisible))))
      return false;
    if (!AllowDisabled && !control->GetEnabled()) return false;
    const TRect bounds = control->GetBoundsRect();
    if (!win::PtInRect(&bounds, Pos)) return false;
    const TPoint local{Pos.x - control->FLeft, Pos.y - control->FTop};
    // The child has the last word within its rectangle: an answer of zero lets the search go on to
    // the controls behind it.
    return control->Perform(CM_HITTEST, 0,
                            win::MAKELPARAM(win::WORD(local.x), win::WORD(local.y))) != 0;
  };
  if (AllowWinControls) {
    // The end of the list is the top of the z-order, so walking backwards finds the frontmost
    // child. Windowed children come before graphic ones, since their windows cover what the parent
    // paints.
    for (auto it = FWinControls.rbegin(); it != FWinControls.rend(); ++it) {
      if (!hits(*it)) continue;
      if (AllLevels) {
        const TPoint local{Pos.x - (*it)->FLeft, Pos.y - (*it)->FTop};
        // If nothing deeper is hit, the windowed child itself is the answer.
        if (TControl* deeper = (*it)->ControlAtPos(local, AllowDisabled, true, true)) return deeper;
      }
      return *it;
    }
  }
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    if (hits(*it)) return *it;
  }
  return nullptr;
}

void TWinControl::Broadcast(TMessage& Message) {
  for (Integer i = 0; i < GetControlCount(); ++i) {
    GetControl(i)->WindowProc(Message);
    // The first child to set a nonzero Result ends the round, and the children after it don't hear
    // the message.
    if (Message.Result != 0) return;
  }
}

void TWinControl::NotifyControls(win::UINT Msg) {
  // Unlike Broadcast, a nonzero Result doesn't stop this round.
  TMessage message{Msg, 0, 0, 0};
  // A child may leave while told; walk a copy.
  std::vector<TControl*> children;
  for (Integer i = 0; i < GetControlCount(); ++i) children.push_back(GetControl(i));
  for (TControl* child : children) child->WindowProc(message);
}

void TWinControl::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  for (Integer i = 0; i < GetControlCount(); ++i) {
    TControl* control = GetControl(i);
    // Children with another owner are left out, even though they are parented here.
    if (control->GetOwner() == Root) Proc(control);
  }
}

// The list index is the z-order; a control already in place causes no window traffic.
void TWinControl::SetZOrder(bool TopMost) {
  if (FParent) {
    auto& list = FParent->FWinControls;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    // Last in the list is on top, first is at the bottom. The tab order isn't touched by this
    // move.
    if (TopMost ? (it == list.end() - 1) : (it == list.begin())) return;
    list.erase(it);
    if (TopMost) {
      list.push_back(this);
    } else {
      list.insert(list.begin(), this);
    }
  } else if (FHandle) {
    // Without a parent there is no list to consult, so the window is compared with the first or
    // last among its sibling windows.
    const win::HWND edge = win::GetWindow(FHandle, TopMost ? win::GW_HWNDFIRST : win::GW_HWNDLAST);
    if (edge == FHandle) return;
  }
  if (FHandle)
    win::SetWindowPos(FHandle, TopMost ? win::HWND_TOP : win::HWND_BOTTOM, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
}

}  // namespace vcl
