/*
 * Holds the values of a header section and reports changes to its collection. Most setters go
 * through Store, which reports only a real difference; the width setters also keep the width
 * inside its limits. The reading direction follows the header control found through the
 * collection's owner until it is set explicitly.
 */
#include "platform/vcl/comctrls/HeaderSection.h"

#include <algorithm>

#include "platform/vcl/controls/Control.h"

namespace vcl {

THeaderSection::THeaderSection(TCollection* Collection) : TCollectionItem(Collection) {
  ParentBiDiModeChanged();
}

TControl* THeaderSection::GetHeaderControl() const {
  TCollection* collection = GetCollection();
  return collection ? dynamic_cast<TControl*>(collection->GetOwner()) : nullptr;
}

String THeaderSection::GetDisplayName() const {
  return FText.empty() ? TCollectionItem::GetDisplayName() : FText;
}

void THeaderSection::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<THeaderSection*>(Source);
  if (!source) {
    TCollectionItem::Assign(Source);
    return;
  }
  // The fields are copied directly rather than through the setters, so the final Changed(false)
  // covers the copy as a whole.
  FText = source->FText;
  FMinWidth = source->FMinWidth;
  FMaxWidth = source->FMaxWidth;
  FWidth = source->FWidth;
  FAlignment = source->FAlignment;
  FStyle = source->FStyle;
  FAllowClick = source->FAllowClick;
  FAutoSize = source->FAutoSize;
  FImageIndex = source->FImageIndex;
  FBiDiMode = source->FBiDiMode;
  FParentBiDiMode = source->FParentBiDiMode;
  // An inherited direction comes from this section's own header control, which may differ from the
  // source's.
  if (FParentBiDiMode) ParentBiDiModeChanged();
  Changed(false);
}

template <class T>
void THeaderSection::Store(T& Field, T Value) {
  if (Field == Value) return;
  Field = Value;
  Changed(false);
}

void THeaderSection::SetAlignment(TAlignment Value) { Store(FAlignment, Value); }

void THeaderSection::SetStyle(THeaderSectionStyle Value) { Store(FStyle, Value); }

void THeaderSection::SetText(const String& Value) { Store(FText, Value); }

void THeaderSection::SetImageIndex(TImageIndex Value) { Store(FImageIndex, Value); }

void THeaderSection::SetAutoSize(bool Value) {
  if (Value == FAutoSize) return;
  FAutoSize = Value;
  // The other automatic sections' shares change with it.
  Changed(true);
}

void THeaderSection::SetWidth(Integer Value) {
  // std::clamp needs FMinWidth <= FMaxWidth, which SetMinWidth and SetMaxWidth maintain by moving
  // the other limit.
  Store(FWidth, std::clamp(Value, FMinWidth, FMaxWidth));
}

void THeaderSection::SetMinWidth(Integer Value) {
  // With limits 0..100 and width 50, a minimum of 120 raises the maximum to 120 and then the width
  // to 120. Both limits must be in place before SetWidth clamps.
  if (Value > FMaxWidth) FMaxWidth = Value;
  FMinWidth = Value;
  SetWidth(FWidth);
}

void THeaderSection::SetMaxWidth(Integer Value) {
  if (Value < FMinWidth) FMinWidth = Value;
  FMaxWidth = Value;
  SetWidth(FWidth);
}

void THeaderSection::SetBiDiMode(TBiDiMode Value) {
  // Cleared before Store reports the change, so a ParentBiDiModeChanged called in response leaves
  // the new mode alone.
  FParentBiDiMode = false;
  Store(FBiDiMode, Value);
}

void THeaderSection::SetParentBiDiMode(bool Value) {
  if (Value == FParentBiDiMode) return;
  FParentBiDiMode = Value;
  ParentBiDiModeChanged();
}

void THeaderSection::ParentBiDiModeChanged() {
  // Turning ParentBiDiMode off therefore keeps the mode last inherited.
  if (!FParentBiDiMode) return;
  const TControl* control = GetHeaderControl();
  Store(FBiDiMode, control ? control->GetBiDiMode() : bdLeftToRight);
}

Integer THeaderSection::GetLeft() const {
  TCollection* collection = GetCollection();
  Integer left = 0;
  if (!collection) return left;
  // Adds up the widths on each call: after sections of 50 and 80, the third starts at 130.
  for (Integer i = 0; i < GetIndex(); ++i)
    left += static_cast<THeaderSection*>(collection->GetItem(i))->FWidth;
  return left;
}

TPersistent* THeaderSections::GetOwner() const { return FHeaderControl; }

// The defaults repeat the initial values of the fields in the class, so the two must change
// together.
ZU_PUBLISHED_BEGIN(THeaderSection)
  ZU_PROPERTY(Enum, Alignment).Default(taLeftJustify);
  ZU_PROPERTY(Bool, AllowClick).Default(true);
  ZU_PROPERTY(Bool, AutoSize).Default(false);
  ZU_PROPERTY(Enum, BiDiMode).Stored(&ThisClass::IsBiDiModeStored);
  ZU_PROPERTY(Int, ImageIndex);
  ZU_PROPERTY(Int, MaxWidth).Default(10000);
  ZU_PROPERTY(Int, MinWidth).Default(0);
  ZU_PROPERTY(Bool, ParentBiDiMode).Default(true);
  ZU_PROPERTY(Enum, Style).Default(hsText);
  ZU_PROPERTY(Str, Text);
  ZU_PROPERTY(Int, Width);
ZU_PUBLISHED_END

}  // namespace vcl
