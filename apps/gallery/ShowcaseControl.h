#pragma once
// TRuntimeShowcase: a control without a window that paints the runtime's own drawing (shapes,
// regions, text in both qualities, frame controls, blending) at its top-left corner.

#include "platform/vcl/controls/GraphicControl.h"

namespace gallery {

class TRuntimeShowcase : public vcl::TGraphicControl {
  ZU_CLASS(TRuntimeShowcase, vcl::TGraphicControl)
  ZU_PUBLISHED_TABLE

  explicit TRuntimeShowcase(vcl::TComponent* AOwner);

 protected:
  void Paint() override;
};

}  // namespace gallery
