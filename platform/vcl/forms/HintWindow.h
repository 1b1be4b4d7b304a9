#pragma once
// THintWindow: the small pop-up window that shows a hint.

#include "platform/vcl/controls/CustomControl.h"

namespace vcl {

class THintWindow : public TCustomControl {
  ZU_CLASS(THintWindow, TCustomControl)

  explicit THintWindow(TComponent* AOwner);

  // The size the hint needs, with its text wrapped at MaxWidth, at (0, 0).
  virtual TRect CalcHintRect(Integer MaxWidth, const String& Hint, void* Data = nullptr);
  // Shows the hint at Rect (screen coordinates), kept on the screen, without activating.
  virtual void ActivateHint(TRect Rect, const String& Hint);
  // Hides the hint window by destroying its window.
  void ReleaseHandle() { DestroyHandle(); }
  bool IsHintVisible() const;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;
};

}  // namespace vcl
