// Panels: the state machine, the animation timer, the window region and height changes.

#include <algorithm>

#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/RegionApi.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/RtlConsts.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"
#include "platform/vcl/controls/DeletionGuard.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Form.h"
#include "src/panels/ZuGroup.h"
#include "src/panels/ZuPanel.h"
#include "src/panels/ZuPanelMessages.h"

namespace zu {
namespace {

// Part / Whole as a fade between 0 and 1; an empty or negative whole is no fade at all.
vcl::Single FadeOf(vcl::Integer Part, vcl::Integer Whole) {
  if (Whole <= 0) return 0;
  return vcl::Single(std::clamp(double(Part) / double(Whole), 0.0, 1.0));
}

}  // namespace

// ---- The state

void TZuBasePanel::SetState(TZuPanelState Value) {
  if (!FAllowChangeState || Value == FState) return;
  vcl::TDeletionGuard guard(this);
  if (FOnStateChanging) FOnStateChanging(this, FState, Value);
  if (!guard.Alive()) return;
  FState = Value;
  FHeader->SetHeaderState(Value == psMinimized ? hsMaximizeHot : hsMinimizeHot);
  PrepareAnimation();
  FExpandedHeight = std::max(GetHeight(), FExpandedHeight);
  if (IsLoading() || IsDesigning()) return;
  FAnimating = true;
  // Before the timer: a change that completes within UpdateTimer ends the fade again.
  FBody->StartAnimate();
  UpdateTimer();
}

void TZuBasePanel::PrepareAnimation() {
  FBody->StopAnimate();
  if (HandleAllocated()) win::KillTimer(GetHandle(), kPanelAnimationTimer);
  const vcl::Integer header = GetHeaderHeight();
  FCurrentHeight = FState == psMaximized ? header : GetHeight();
  // In floating point throughout, so that no number of steps can overflow: the k-th increment
  // is k * step + 2, and the steps add up to the distance less 2.
  const double steps = AnimationSteps();
  const double distance = double(std::max(FExpandedHeight, GetHeight()) - header);
  FStep = (2 * distance - 4 * (steps + 1)) / (steps * steps + steps);
  FStepCounter = 1;
}

bool TZuBasePanel::HasTimerWindow() const {
  const vcl::TWinControl* top = this;
  while (top->GetParent()) top = top->GetParent();
  return top->HandleAllocated() || top->GetParentWindow() ||
         dynamic_cast<const vcl::TCustomForm*>(top);
}

void TZuBasePanel::UpdateTimer() {
  if (IsDesigning()) return;
  if (HandleAllocated()) win::KillTimer(GetHandle(), kPanelAnimationTimer);
  // Without a window to time it, or without an interval, the change completes at once.
  if (!AnimationEnabled() || AnimationSpeed() == 0 || !HasTimerWindow()) return CompleteAtOnce();
  if (!win::SetTimer(GetHandle(), kPanelAnimationTimer, AnimationSpeed(), nullptr))
    throw vcl::EOutOfResources(vcl::SNoTimers);
}

void TZuBasePanel::CompleteAtOnce() {
  vcl::TDeletionGuard guard(this);
  FAnimating = true;
  SetHeight(FState == psMinimized ? GetHeaderHeight() : FBody->GetHeight());
  FAnimating = false;
  FBody->StopAnimate();
  if (HandleAllocated()) win::KillTimer(GetHandle(), kPanelAnimationTimer);
  StopGroupAnimation();
  FinishAnimation();
  if (guard.Alive()) SetControlRegion(FHeader->GetEdgeWidth());
}

void TZuBasePanel::WndProc(vcl::TMessage& Message) {
  if (Message.Msg == win::WM_TIMER && Message.WParam == kPanelAnimationTimer) {
    try {
      Timer();
    } catch (const vcl::Exception& e) {
      vcl::Application->HandleException(this, e);
    }
  }
  TZuPanelItemsContainer::WndProc(Message);
}

void TZuBasePanel::Timer() {
  if (!AnimationEnabled()) return CompleteAtOnce();
  const vcl::Integer header = GetHeaderHeight();
  const vcl::Integer body = FBody->GetHeight();
  const bool collapsing = FState == psMinimized;
  const bool moving =
      FStepCounter <= AnimationSteps() && (collapsing ? header < GetHeight() : body > GetHeight());
  if (!moving) {
    vcl::TDeletionGuard guard(this);
    SetHeight(collapsing ? header : body);
    FAnimating = false;
    FBody->StopAnimate();
    if (HandleAllocated()) win::KillTimer(GetHandle(), kPanelAnimationTimer);
    StopGroupAnimation();
    if (guard.Alive()) FinishAnimation();
    return;
  }
  StartGroupAnimation();
  FAnimating = true;
  const double increment = double(FStepCounter) * FStep + 2;
  ++FStepCounter;
  if (collapsing) {
    FCurrentHeight -= increment;
    SetHeight(std::max(header, vcl::TruncToInteger(FCurrentHeight)));
    FBody->MoveAnimate(FadeOf(FExpandedHeight - GetHeight(), FExpandedHeight - header));
  } else {
    FCurrentHeight += increment;
    SetHeight(std::min(body, vcl::TruncToInteger(FCurrentHeight)));
    FBody->MoveAnimate(1 - FadeOf(GetHeight() - header, body - header));
  }
  SetControlRegion(FHeader->GetEdgeWidth());
}

void TZuBasePanel::FinishAnimation() {
  InvalidatePanelParts();
  if (FOnStateChanged)
    FOnStateChanged(this, FState, FState == psMinimized ? psMaximized : psMinimized);
}

// ---- The group

win::LRESULT TZuBasePanel::SendMessageToParentGroup(win::UINT Msg, win::WPARAM WParam,
                                                    win::LPARAM LParam) {
  auto* group = dynamic_cast<TZuGroup*>(GetParent());
  if (!group || (Msg == PM_PANELMOVED && IsLoading())) return -1;
  return group->Perform(Msg, WParam, LParam);
}

void TZuBasePanel::StartGroupAnimation() {
  if (FGroupAnimating) return;
  FGroupAnimating = true;
  SendMessageToParentGroup(PM_PANELSTARTANIMATE, reinterpret_cast<win::WPARAM>(this), 0);
}

void TZuBasePanel::StopGroupAnimation() {
  if (!FGroupAnimating) return;
  FGroupAnimating = false;
  SendMessageToParentGroup(PM_PANELSTOPANIMATE, reinterpret_cast<win::WPARAM>(this), 0);
}

void TZuBasePanel::GroupChanged(vcl::Integer Delta) {
  if (Delta == 0) return;
  const auto self = reinterpret_cast<win::WPARAM>(this);
  if (FGroupAnimating) {
    SendMessageToParentGroup(PM_PANELANIMATIONSTEP, self, Delta);
    return;
  }
  SendMessageToParentGroup(PM_PANELSTARTANIMATE, self, 0);
  SendMessageToParentGroup(PM_PANELANIMATIONSTEP, self, Delta);
  SendMessageToParentGroup(PM_PANELSTOPANIMATE, self, 0);
}

// ---- Geometry

void TZuBasePanel::SetControlRegion(vcl::Integer EdgeWidth) {
  const vcl::Integer w = GetWidth();
  if (w <= 0 || GetHeight() <= 0 || !HandleAllocated()) return;
  const vcl::Integer a = FState == psMinimized ? FExpandedHeight : FBody->GetHeight();
  // Every animation tick asks again; the same region again would only repaint the panel.
  const TRegionShape shape{GetHandle(), std::max(EdgeWidth, 0), EdgeWidth > 0 ? w : 0,
                           EdgeWidth > 0 ? a : 0};
  if (shape == FRegionShape) return;
  FRegionShape = shape;
  if (EdgeWidth <= 0) {
    win::SetWindowRgn(GetHandle(), nullptr, win::TRUE);
    return;
  }
  const win::HRGN region =
      win::CreateRoundRectRgn(0, 0, w + 1, EdgeWidth + a + 1, EdgeWidth, EdgeWidth);
  const win::HRGN bottom = win::CreateRectRgn(0, 0, w, a + 1);
  win::CombineRgn(region, region, bottom, win::RGN_AND);
  win::DeleteObject(bottom);
  // The window owns the region from here on.
  if (!win::SetWindowRgn(GetHandle(), region, win::TRUE)) win::DeleteObject(region);
}

void TZuBasePanel::PlaceBody() {
  // At design time out of view: the panel paints the body itself.
  const vcl::Integer top = IsDesigning() ? GetHeight() + 1 : GetHeight() - FBody->GetHeight();
  if (top == FBody->GetTop()) return;
  // A panel scrolled out of its parent's view moves its body every animation tick; painting it
  // there would only be thrown away. Coming into view repaints what shows.
  if (OutOfView() && FBody->HandleAllocated()) {
    win::SetWindowPos(
        FBody->GetHandle(), nullptr, FBody->GetLeft(), top, 0, 0,
        win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE | win::SWP_NOREDRAW);
    return;
  }
  FBody->SetTop(top);
}

bool TZuBasePanel::OutOfView() const {
  const vcl::TWinControl* parent = GetParent();
  if (!parent) return false;
  const vcl::TRect view = parent->GetClientRect();
  return GetTop() >= view.bottom || GetTop() + GetHeight() <= view.top || GetLeft() >= view.right ||
         GetLeft() + GetWidth() <= view.left;
}

void TZuBasePanel::Resize() {
  TZuPanelItemsContainer::Resize();
  FHeader->BringToFront();
  FBody->SetWidth(GetWidth());
  FHeader->SetWidth(GetWidth());
  bool restack = false;
  if (FAnimating || FCollapseAtLoad) {
    PlaceBody();
  } else {
    if (!FForceResize && FState == psMaximized) {
      FBody->SetHeight(GetHeight());
      restack = true;
    }
    PlaceBody();
    SetControlRegion(FHeader->GetEdgeWidth());
    OrderItems(false);
  }
  FCollapseAtLoad = false;
  if (FForceResize) {
    SetControlRegion(FHeader->GetEdgeWidth());
  } else {
    GroupChanged(GetHeight() - FLastHeight);
  }
  FLastHeight = GetHeight();
  // After the shift, so that panels below move once: the group re-stacks them at their shifted
  // places, or (without automatic arrangement) they keep the shift.
  if (restack) SendMessageToParentGroup(PM_PANELMOVED, 0, 0);
}

}  // namespace zu
