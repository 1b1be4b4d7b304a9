#pragma once
// TDeletionGuard: watches a control across a call that may free it (an event handler, a
// message sent to it). After the call, Alive() tells whether the control still exists:
//
//   TDeletionGuard guard(this);
//   Click();
//   if (!guard.Alive()) return;

#include "platform/vcl/controls/Control.h"

namespace vcl {

class TDeletionGuard {
 public:
  explicit TDeletionGuard(TControl* Control) : FControl(Control) {
    if (FControl) FControl->AttachGuard(this);
  }
  ~TDeletionGuard() {
    if (FControl) FControl->DetachGuard(this);
  }
  TDeletionGuard(const TDeletionGuard&) = delete;
  TDeletionGuard& operator=(const TDeletionGuard&) = delete;

  bool Alive() const { return FControl != nullptr; }
  TControl* Control() const { return FControl; }

 private:
  friend class TControl;
  TControl* FControl;
  TDeletionGuard* FNext = nullptr;
};

}  // namespace vcl
