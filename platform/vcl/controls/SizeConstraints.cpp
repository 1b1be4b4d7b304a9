/*
 * Keeps a control's size limits consistent and applies them to proposed sizes. Each setter ignores
 * an unchanged value, stores a new one, moves the opposite limit if the two would cross, and only
 * then calls Change, so a handler sees the adjusted pair.
 */
#include "platform/vcl/controls/SizeConstraints.h"

#include <algorithm>

#include "platform/vcl/controls/Control.h"

namespace vcl {

ZU_PUBLISHED_BEGIN(TSizeConstraints)
  ZU_PROPERTY(Int, MaxHeight).Default(0);
  ZU_PROPERTY(Int, MaxWidth).Default(0);
  ZU_PROPERTY(Int, MinHeight).Default(0);
  ZU_PROPERTY(Int, MinWidth).Default(0);
ZU_PUBLISHED_END

void TSizeConstraints::Assign(TPersistent* Source) {
  if (auto* other = dynamic_cast<TSizeConstraints*>(Source)) {
    // Copying the fields directly gives one notification instead of up to four; the owner and the
    // handler stay this object's own.
    FMinHeight = other->FMinHeight;
    FMaxHeight = other->FMaxHeight;
    FMinWidth = other->FMinWidth;
    FMaxWidth = other->FMaxWidth;
    Change();
    return;
  }
  inherited::Assign(Source);
}

TPersistent* TSizeConstraints::GetOwner() const { return FControl; }

// A maximum below the minimum raises the minimum to it, and the other way round.
void TSizeConstraints::SetMaxHeight(Integer Value) {
  if (Value == FMaxHeight) return;
  FMaxHeight = Value;
  // With a minimum of 50, setting the maximum to 30 lowers the minimum to 30; setting it to 0
  // lifts the limit and leaves the minimum alone.
  if (Value > 0 && Value < FMinHeight) FMinHeight = Value;
  Change();
}

void TSizeConstraints::SetMaxWidth(Integer Value) {
  if (Value == FMaxWidth) return;
  FMaxWidth = Value;
  if (Value > 0 && Value < FMinWidth) FMinWidth = Value;
  Change();
}

void TSizeConstraints::SetMinHeight(Integer Value) {
  if (Value == FMinHeight) return;
  FMinHeight = Value;
  if (FMaxHeight > 0 && Value > FMaxHeight) FMaxHeight = Value;
  Change();
}

void TSizeConstraints::SetMinWidth(Integer Value) {
  if (Value == FMinWidth) return;
  FMinWidth = Value;
  if (FMaxWidth > 0 && Value > FMaxWidth) FMaxWidth = Value;
  Change();
}

void TSizeConstraints::Constrain(Integer& Width, Integer& Height) const {
  if (FMaxWidth > 0) Width = std::min(Width, FMaxWidth);
  if (FMaxHeight > 0) Height = std::min(Height, FMaxHeight);
  // The minimum is applied last and without a zero test, so even with no limits set a width of -5
  // becomes 0.
  Width = std::max(Width, FMinWidth);
  Height = std::max(Height, FMinHeight);
}

void TSizeConstraints::Change() {
  if (FOnChange) FOnChange(this);
}

}  // namespace vcl
