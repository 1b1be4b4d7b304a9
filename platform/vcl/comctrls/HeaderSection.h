#pragma once
// THeaderSection / THeaderSections: the columns of a header control, kept in a collection.
//
// A section has a text, a width kept within MinWidth..MaxWidth, an alignment, a style (text or
// owner drawn), an image, and a reading direction that it takes from its header control while
// ParentBiDiMode is set. The header control is the owner of the section's collection
// (GetOwner), so any collection that answers its control there can hold header sections.
// Every change reports the section as changed (Changed(false)); the collection's Update tells
// the control.

#include "platform/classes/Collection.h"
#include "platform/vcl/controls/ControlTypes.h"

namespace vcl {

enum THeaderSectionStyle { hsText, hsOwnerDraw };
ZU_ENUM(THeaderSectionStyle, hsText, hsOwnerDraw)

enum THeaderStyle { hsButtons, hsFlat };
ZU_ENUM(THeaderStyle, hsButtons, hsFlat)

enum TSectionTrackState { tsTrackBegin, tsTrackMove, tsTrackEnd };
ZU_ENUM(TSectionTrackState, tsTrackBegin, tsTrackMove, tsTrackEnd)

class THeaderSection : public TCollectionItem {
  ZU_CLASS(THeaderSection, TCollectionItem)
  ZU_PUBLISHED_TABLE

  explicit THeaderSection(TCollection* Collection);

  void Assign(TPersistent* Source) override;
  String GetDisplayName() const override;

  // The control that shows the section: the owner of its collection when that is a control.
  TControl* GetHeaderControl() const;

  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  bool GetAllowClick() const { return FAllowClick; }
  void SetAllowClick(bool Value) { FAllowClick = Value; }
  // An automatic section shares the room the fixed sections leave; the header control hands
  // out the widths (it is told through Changed(true)).
  bool GetAutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);
  TBiDiMode GetBiDiMode() const { return FBiDiMode; }
  // Also clears ParentBiDiMode.
  void SetBiDiMode(TBiDiMode Value);
  bool GetParentBiDiMode() const { return FParentBiDiMode; }
  // Setting it takes the header control's mode again.
  void SetParentBiDiMode(bool Value);
  // Takes the header control's mode when ParentBiDiMode is set (the control calls it when its
  // own mode changes).
  void ParentBiDiModeChanged();
  bool UseRightToLeftAlignment() const { return FBiDiMode == bdRightToLeft; }
  bool UseRightToLeftReading() const { return FBiDiMode != bdLeftToRight; }
  TImageIndex GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(TImageIndex Value);
  // Raising MinWidth above MaxWidth raises MaxWidth too (and lowering MaxWidth below MinWidth
  // lowers MinWidth); the width is clamped again.
  Integer GetMaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(Integer Value);
  Integer GetMinWidth() const { return FMinWidth; }
  void SetMinWidth(Integer Value);
  THeaderSectionStyle GetStyle() const { return FStyle; }
  void SetStyle(THeaderSectionStyle Value);
  String GetText() const { return FText; }
  void SetText(const String& Value);
  Integer GetWidth() const { return FWidth; }
  // Clamped to MinWidth..MaxWidth.
  void SetWidth(Integer Value);

  // The section's place in the row: the widths of the sections before it, in collection order.
  Integer GetLeft() const;
  Integer GetRight() const { return GetLeft() + FWidth; }

  bool IsBiDiModeStored() const { return !FParentBiDiMode; }

 protected:
  // Stores a width that the header window already shows (from its own notification), without
  // reporting a change back to it.
  void StoreWidth(Integer Value) { FWidth = Value; }

 private:
  template <class T>
  void Store(T& Field, T Value);

  String FText;
  Integer FWidth = 50;
  Integer FMinWidth = 0;
  Integer FMaxWidth = 10000;
  TAlignment FAlignment = taLeftJustify;
  THeaderSectionStyle FStyle = hsText;
  bool FAllowClick = true;
  bool FAutoSize = false;
  TImageIndex FImageIndex = -1;
  TBiDiMode FBiDiMode = bdLeftToRight;
  bool FParentBiDiMode = true;
};

// The sections of a header control, which is their owner.
class THeaderSections : public TCollection {
  ZU_CLASS(THeaderSections, TCollection)

  explicit THeaderSections(TControl* HeaderControl, TClass ItemClass = THeaderSection::StaticClass())
      : TCollection(ItemClass), FHeaderControl(HeaderControl) {}

  THeaderSection* Add() { return static_cast<THeaderSection*>(TCollection::Add()); }
  THeaderSection* Insert(Integer Index) {
    return static_cast<THeaderSection*>(TCollection::Insert(Index));
  }
  THeaderSection* GetItem(Integer Index) const {
    return static_cast<THeaderSection*>(TCollection::GetItem(Index));
  }
  TPersistent* GetOwner() const override;

 private:
  TControl* FHeaderControl = nullptr;
};

}  // namespace vcl
