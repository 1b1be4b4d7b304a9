#pragma once
// TZuPanelItemsContainer: the common base of the panel and its body. It keeps the framework's
// alignment away from panel items while the panel lays them out itself.

#include "src/foundation/ZuControlBases.h"

namespace zu {

class TZuPanelItemsContainer : public TZuCustomControl {
  ZU_CLASS(TZuPanelItemsContainer, TZuCustomControl)

  explicit TZuPanelItemsContainer(vcl::TComponent* AOwner) : TZuCustomControl(AOwner) {}

  // Whether the framework's alignment may place the items; the base answers no.
  virtual bool CanAlignPanelItems() const { return false; }

 protected:
  // When items may not be aligned, each item child is locked and made unaligned for the pass,
  // then given its alignment back while still locked, so that nothing moves it.
  void AlignControls(vcl::TControl* AControl, vcl::TRect& Rect) override;
};

}  // namespace zu
