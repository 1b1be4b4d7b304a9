// The group of panels: registering panels, arranging them, and the animation messages.

#include <algorithm>

#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Painting.h"
#include "platform/user/Window.h"
#include "src/panels/ZuGroup.h"
#include "src/panels/ZuPanelMessages.h"

namespace zu {
namespace {

bool IsReading(const vcl::TComponent* Component) {
  return Component->GetComponentState().Contains(vcl::csReading);
}

// Defers the group's alignment pass while many children move, and runs it once afterwards.
class TAlignBatch {
 public:
  explicit TAlignBatch(vcl::TWinControl* Control) : FControl(Control) { FControl->DisableAlign(); }
  ~TAlignBatch() { FControl->EnableAlign(); }
  TAlignBatch(const TAlignBatch&) = delete;
  TAlignBatch& operator=(const TAlignBatch&) = delete;

 private:
  vcl::TWinControl* FControl;
};

}  // namespace

// ---- Registering panels

// A panel made in code and inserted without a place of its own goes to the end; equal indexes
// would leave its place to the sort.
void TZuGroup::RegisterPanel(TZuBasePanel* Panel) {
  if (FPanels->IndexOf(Panel) >= 0) return;
  if (!Panel->IsPanelIndexAssigned()) Panel->SetIndex(FPanels->GetCount());
  FPanels->AddItem(Panel);
  FGroupedPanels->ApplySettings(Panel);
}

// Panels read from a form file were inserted while they were being read, which registers
// nothing. They join the container here, once everything is read. They already have the custom
// style (the group handed it to its children when the reference was set, and a panel's own one
// was set after it), so only the default look is copied.
void TZuGroup::RegisterStreamedPanels() {
  FGroupedPanels->IterateAllPanels([this](TZuBasePanel* Panel) {
    if (FPanels->IndexOf(Panel) >= 0) return;
    FPanels->AddItem(Panel);
    FGroupedPanels->ApplyDefaultStyle(Panel);
  });
}

void TZuGroup::CMControlListChange(vcl::TMessage& Message) {
  TZuScrollingWinControl::CMControlListChange(Message);
  if (IsLoading()) FPanels->Freeze();
  auto* panel = dynamic_cast<TZuBasePanel*>(reinterpret_cast<vcl::TControl*>(Message.WParam));
  if (!panel || IsReading(panel)) return;
  if (Message.LParam == 0 || panel->IsDestroying()) {
    FPanels->RemoveItem(panel);
    StopAnimating(panel);
  } else {
    if (FPanels->IndexOf(panel) >= 0) return;
    RegisterPanel(panel);
  }
  OrderSizePanels(kArrangeSize | kArrangeStack);
}

// ---- Arranging

void TZuGroup::OrderSizePanels(vcl::Integer Flags) {
  if (IsLoading() || (Flags & (kArrangeSize | kArrangeStack)) == 0) return;
  if (!FAutoAlignPanels && (Flags & kArrangeForce) == 0) return;
  ++FArrangementCount;
  vcl::TRect area{FAlignOffset, FAlignOffset, GetWidth() - FAlignOffset, GetHeight()};
  if (GetVertScrollBar()->GetRange() > GetHeight())
    area.right -= win::GetSystemMetrics(win::SM_CXHSCROLL);
  FPanels->ReOrder();
  TAlignBatch batch(this);
  std::vector<TZuBasePanel*> stack;
  for (vcl::Integer i = 0; i < FPanels->GetCount(); ++i) {
    auto* panel = dynamic_cast<TZuBasePanel*>(FPanels->GetItem(i)->GetInstance());
    if (!panel || panel->IsDestroying() || !(panel->GetVisible() || IsDesigning())) continue;
    if ((Flags & kArrangeStack) != 0) stack.push_back(panel);
    if ((Flags & kArrangeSize) != 0) {
      panel->SetLeft(area.left);
      // A group too narrow for its margins gives its panels no width, never a negative one.
      panel->Perform(PM_FORCERESIZE, win::WPARAM(std::max(area.right - area.left, 0)), 0);
    }
  }
  vcl::Integer y = area.top - GetVertScrollBar()->GetPosition();
  for (TZuBasePanel* panel : stack) {
    panel->SetTop(y);
    y = panel->GetTop() + panel->GetHeight() + FAlignOffset;
  }
}

void TZuGroup::ArrangeZuPanels(TZuBasePanel* Panel, vcl::Integer Delta) {
  if (Delta == 0) return;
  TAlignBatch batch(this);
  const vcl::Integer top = Panel->GetTop();
  std::vector<vcl::TControl*> below;
  for (vcl::Integer i = 0; i < GetControlCount(); ++i) {
    vcl::TControl* control = GetControl(i);
    if (control != Panel && control->GetTop() > top) below.push_back(control);
  }
  if (below.empty()) return;
  if (ScrollWindowsBelow(Panel, below, Delta)) return;
  for (vcl::TControl* control : below) control->SetTop(control->GetTop() + Delta);
}

// When everything from the first control below the panel down is a window that moves, the
// windows move without repainting and the pixels of that area move with them, as the system
// moves a window's bits; only the group's own background there is painted again. With 100
// panels that animate at once, every tick moves most of them, and repainting each moved panel
// would cost far more than the tick itself.
bool TZuGroup::ScrollWindowsBelow(TZuBasePanel* Panel, const std::vector<vcl::TControl*>& Below,
                                  vcl::Integer Delta) {
  if (!HandleAllocated() || !win::IsWindowVisible(GetHandle())) return false;
  vcl::Integer first = Below.front()->GetTop();
  for (vcl::TControl* control : Below) {
    if (!dynamic_cast<vcl::TWinControl*>(control)) return false;
    first = std::min(first, control->GetTop());
  }
  // Another control reaching into the area would be moved with it.
  for (vcl::Integer i = 0; i < GetControlCount(); ++i) {
    vcl::TControl* control = GetControl(i);
    if (std::find(Below.begin(), Below.end(), control) == Below.end() && control->GetVisible() &&
        control->GetTop() + control->GetHeight() > first && control != Panel)
      return false;
  }
  if (Panel->GetTop() + Panel->GetHeight() > first) return false;
  for (vcl::TControl* control : Below) {
    auto* window = static_cast<vcl::TWinControl*>(control);
    win::SetWindowPos(window->GetHandle(), nullptr, window->GetLeft(), window->GetTop() + Delta, 0,
                      0,
                      win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE |
                          win::SWP_NOREDRAW | win::SWP_NOSENDCHANGING);
  }
  const vcl::TRect client = GetClientRect();
  const win::RECT area{0, first, client.right, client.bottom};
  win::ScrollWindowEx(GetHandle(), 0, Delta, &area, nullptr, nullptr, nullptr,
                      win::SW_INVALIDATE | win::SW_ERASE);
  const win::RECT moved{0, first + Delta, client.right, client.bottom};
  win::RedrawWindow(GetHandle(), &moved, nullptr,
                    win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_NOCHILDREN);
  return true;
}

void TZuGroup::SetPanelsState(TZuPanelState State) {
  FGroupedPanels->IterateAllPanels([State](TZuBasePanel* Panel) {
    if (Panel->GetState() != State) Panel->SetState(State);
  });
}

// ---- Messages from panels

bool TZuGroup::IsAnimatingPanel(TZuBasePanel* Panel) const {
  return std::find(FAnimatingPanels.begin(), FAnimatingPanels.end(), Panel) !=
         FAnimatingPanels.end();
}

void TZuGroup::PMPanelMoved(vcl::TMessage& Message) {
  if (!FScrolling) FPanels->ReOrder();
  const bool force = Message.LParam > 0;
  if (FAnimatingPanels.empty() || force)
    OrderSizePanels(kArrangeSize | kArrangeStack | (force ? kArrangeForce : 0));
}

// While panels animate, the group's alignment pass (and with it the scroll range and its bars)
// waits for the last one to stop: every tick would change the range again.
void TZuGroup::PMPanelStartAnimate(vcl::TMessage& Message) {
  auto* panel = reinterpret_cast<TZuBasePanel*>(Message.WParam);
  Message.Result = 0;
  if (IsAnimatingPanel(panel)) return;
  if (FAnimatingPanels.empty()) DisableAlign();
  FAnimatingPanels.push_back(panel);
  Message.Result = 1;
}

bool TZuGroup::StopAnimating(TZuBasePanel* Panel) {
  if (!IsAnimatingPanel(Panel)) return false;
  std::erase(FAnimatingPanels, Panel);
  if (!FAnimatingPanels.empty()) return true;
  EnableAlign();
  OrderSizePanels(kArrangeSize);
  return true;
}

void TZuGroup::PMPanelAnimationStep(vcl::TMessage& Message) {
  auto* panel = reinterpret_cast<TZuBasePanel*>(Message.WParam);
  Message.Result = 0;
  if (!IsAnimatingPanel(panel)) return;
  ArrangeZuPanels(panel, vcl::Integer(Message.LParam));
  Message.Result = 1;
}

void TZuGroup::PMPanelStopAnimate(vcl::TMessage& Message) {
  Message.Result = StopAnimating(reinterpret_cast<TZuBasePanel*>(Message.WParam)) ? 1 : 0;
}

}  // namespace zu
