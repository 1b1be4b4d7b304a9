#pragma once
// TZuListViewHeaderControl: the column header of the sectioned list view, a windowed control
// over the system header window ("SysHeader32"). Its sections are header sections that also
// carry the column type the list view sorts the column by.
//
// The window's items are always written from the sections in collection order, so a header
// item's index is its section's index: after a drag reorder the section moves in the
// collection and the items are written again. Re-creating the window keeps the live section
// objects and writes the items from them. The control turns the window's notifications into
// events: clicks, resizes, live tracking of a divider (clamped to MinWidth..MaxWidth), drag
// reordering and owner drawing; automatic sections share the width the fixed ones leave.

#include "platform/user/controls/Header.h"
#include "platform/vcl/comctrls/HeaderSection.h"
#include "platform/vcl/controls/ControlCanvas.h"
#include "platform/vcl/controls/WinControl.h"

namespace vcl {
class TCustomImageList;
class TChangeLink;
}  // namespace vcl

namespace zu {

enum TZuListViewHeaderColumnType {
  ctNone,  // not sortable
  ctCustom,
  ctInteger,
  ctFloat,
  ctString,
  ctDate,
  ctTime,
  ctDateTime,
};
ZU_ENUM(TZuListViewHeaderColumnType, ctNone, ctCustom, ctInteger, ctFloat, ctString, ctDate, ctTime,
        ctDateTime)

class TZuListViewHeaderControl;

class TZuListViewHeaderSection : public vcl::THeaderSection {
  ZU_CLASS(TZuListViewHeaderSection, vcl::THeaderSection)
  ZU_PUBLISHED_TABLE

  explicit TZuListViewHeaderSection(vcl::TCollection* Collection)
      : vcl::THeaderSection(Collection) {}

  // How the list view compares the column's texts; a new value reports this section changed.
  // Assign (the header section's) does not copy it.
  TZuListViewHeaderColumnType GetColumnType() const { return FColumnType; }
  void SetColumnType(TZuListViewHeaderColumnType Value);

 private:
  friend class TZuListViewHeaderControl;
  TZuListViewHeaderColumnType FColumnType = ctNone;
};

class TZuListViewHeaderSections : public vcl::TCollection {
  ZU_CLASS(TZuListViewHeaderSections, vcl::TCollection)

  explicit TZuListViewHeaderSections(TZuListViewHeaderControl* HeaderControl);

  // Through the control's CreateSection.
  TZuListViewHeaderSection* Add();
  TZuListViewHeaderSection* Insert(vcl::Integer Index);
  // Moves Section (of any collection) into this one at Index, at most the last index.
  void AddItem(TZuListViewHeaderSection* Section, vcl::Integer Index);
  TZuListViewHeaderSection* GetItem(vcl::Integer Index) const {
    return static_cast<TZuListViewHeaderSection*>(vcl::TCollection::GetItem(Index));
  }
  TZuListViewHeaderControl* GetHeaderControl() const { return FHeaderControl; }
  vcl::TPersistent* GetOwner() const override;

 protected:
  // All sections: the control writes every item again; one section: that item.
  void Update(vcl::TCollectionItem* Item) override;

 private:
  TZuListViewHeaderControl* FHeaderControl = nullptr;
};

// HeaderControl (the sender); Section; Rect; Pressed.
using TZuListViewHeaderDrawSectionEvent =
    vcl::TEvent<TZuListViewHeaderSection*, const vcl::TRect&, bool>;
// HeaderControl (the sender); Section.
using TZuListViewHeaderSectionNotifyEvent = vcl::TEvent<TZuListViewHeaderSection*>;
// HeaderControl (the sender); Section; Width; State.
using TZuListViewHeaderSectionTrackEvent =
    vcl::TEvent<TZuListViewHeaderSection*, vcl::Integer, vcl::TSectionTrackState>;
// Sender; FromSection; ToSection; AllowDrag (starts True).
using TZuListViewHeaderSectionDragEvent =
    vcl::TEvent<TZuListViewHeaderSection*, TZuListViewHeaderSection*, bool&>;

class TZuListViewHeaderControl : public vcl::TWinControl {
  ZU_CLASS(TZuListViewHeaderControl, vcl::TWinControl)
  ZU_PUBLISHED_TABLE

  explicit TZuListViewHeaderControl(vcl::TComponent* AOwner);
  ~TZuListViewHeaderControl() override;

  TZuListViewHeaderSections* GetSections() const { return FSections; }
  void SetSections(TZuListViewHeaderSections* Value);
  vcl::TCustomImageList* GetImages() const { return FImages; }
  virtual void SetImages(vcl::TCustomImageList* Value);
  vcl::THeaderStyle GetStyle() const { return FStyle; }
  void SetStyle(vcl::THeaderStyle Value);
  bool GetFullDrag() const { return FFullDrag; }
  void SetFullDrag(bool Value);
  bool GetHotTrack() const { return FHotTrack; }
  void SetHotTrack(bool Value);
  bool GetDragReorder() const { return FDragReorder; }
  void SetDragReorder(bool Value);
  vcl::TControlCanvas* GetCanvas() const { return FCanvas; }

  // Writes every header item from the sections (not while a drag reorder is applied).
  void UpdateSections();
  // Writes the item of the section at Index.
  void UpdateSection(vcl::Integer Index);
  // Reverses the sections (their header-section settings; each place keeps its column type).
  void FlipChildren(bool AllLevels) override;

  TZuListViewHeaderDrawSectionEvent FOnDrawSection;
  TZuListViewHeaderSectionNotifyEvent FOnSectionClick;
  TZuListViewHeaderSectionNotifyEvent FOnSectionResize;
  TZuListViewHeaderSectionTrackEvent FOnSectionTrack;
  TZuListViewHeaderSectionDragEvent FOnSectionDrag;
  vcl::TNotifyEvent FOnSectionEndDrag;
  // After the window's items were written from the sections (not published): the list view
  // puts its sort mark back.
  vcl::TNotifyEvent FOnItemsWritten;

 protected:
  // Without OnDrawSection: Rect filled with the canvas brush.
  virtual void DrawSection(TZuListViewHeaderSection* Section, const vcl::TRect& Rect,
                           bool Pressed);
  virtual void SectionClick(TZuListViewHeaderSection* Section);
  virtual void SectionDrag(TZuListViewHeaderSection* FromSection,
                           TZuListViewHeaderSection* ToSection, bool& AllowDrag);
  virtual void SectionEndDrag();
  virtual void SectionResize(TZuListViewHeaderSection* Section);
  virtual void SectionTrack(TZuListViewHeaderSection* Section, vcl::Integer Width,
                            vcl::TSectionTrackState State);
  virtual TZuListViewHeaderSection* CreateSection();
  virtual TZuListViewHeaderSections* CreateSections();

  void CreateParams(vcl::TCreateParams& Params) override;
  void CreateWnd() override;
  void WndProc(vcl::TMessage& Message) override;
  void Dispatch(vcl::TMessage& Message) override;
  void WMSize(vcl::TMessage& Message) override;
  void CMBiDiModeChanged(vcl::TMessage& Message) override;
  void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

 private:
  friend class TZuListViewHeaderSections;

  void UpdateItem(win::UINT Message, vcl::Integer Index);
  void CNNotify(vcl::TMessage& Message);
  void CNDrawItem(vcl::TMessage& Message);
  void NotifyTrack(const win::NMHEADERA& Note, vcl::TSectionTrackState State);
  win::LRESULT NotifyEndDrag(const win::NMHEADERA& Note);
  void ApplyDragReorder();
  // False when the press must not reach the window (a section that is not clickable).
  bool LetPressThrough(const vcl::TMessage& Message);
  // In full-drag mode the control follows the pointer itself and keeps it within the limits.
  void TrackWithPointer(vcl::TMessage& Message);
  void SpreadAutoWidths();
  void ImageListChange(vcl::TObject* Sender);
  // The cursor's x of the message being handled, in client coordinates.
  vcl::Integer MessageCursorX();
  TZuListViewHeaderSection* SectionAt(vcl::Integer Index) const;
  template <class T>
  void SetWindowStyleField(T& Field, T Value);

  TZuListViewHeaderSections* FSections = nullptr;
  vcl::TCustomImageList* FImages = nullptr;
  vcl::TChangeLink* FImageChangeLink = nullptr;
  vcl::TControlCanvas* FCanvas = nullptr;
  vcl::THeaderStyle FStyle = vcl::hsButtons;
  bool FFullDrag = true;
  bool FHotTrack = false;
  bool FDragReorder = false;
  // Divider tracking.
  TZuListViewHeaderSection* FTrackSection = nullptr;
  vcl::Integer FTrackStartWidth = 0;
  vcl::Integer FTrackStartX = 0;
  // Drag reordering.
  vcl::Integer FDragFrom = -1;
  vcl::Integer FDragTo = -1;
  bool FDragAllowed = false;
  bool FReordering = false;
};

// The list view's Header property: a few settings of its header control, read and written
// straight through.
class TZuListViewHeaderFacade : public vcl::TPersistent {
  ZU_CLASS(TZuListViewHeaderFacade, vcl::TPersistent)
  ZU_PUBLISHED_TABLE

  explicit TZuListViewHeaderFacade(TZuListViewHeaderControl* HeaderControl)
      : FHeader(HeaderControl) {}

  // From another facade: its six settings.
  void Assign(vcl::TPersistent* Source) override;
  vcl::TPersistent* GetOwner() const override;

  vcl::Integer GetBorderWidth() const { return FHeader->GetBorderWidth(); }
  void SetBorderWidth(vcl::Integer Value) { FHeader->SetBorderWidth(Value); }
  vcl::TFont* GetFont() const { return FHeader->GetFont(); }
  void SetFont(vcl::TFont* Value) { FHeader->SetFont(Value); }
  vcl::TCustomImageList* GetImages() const { return FHeader->GetImages(); }
  void SetImages(vcl::TCustomImageList* Value) { FHeader->SetImages(Value); }
  TZuListViewHeaderSections* GetSections() const { return FHeader->GetSections(); }
  void SetSections(TZuListViewHeaderSections* Value) { FHeader->SetSections(Value); }
  vcl::THeaderStyle GetStyle() const { return FHeader->GetStyle(); }
  void SetStyle(vcl::THeaderStyle Value) { FHeader->SetStyle(Value); }
  vcl::Integer GetHeight() const { return FHeader->GetHeight(); }
  void SetHeight(vcl::Integer Value) { FHeader->SetHeight(Value); }
  // The header's font is written once it is its own (not the list view's).
  bool IsFontStored() const { return !FHeader->GetParentFont(); }
  void Show() { FHeader->SetVisible(true); }
  void Hide() { FHeader->SetVisible(false); }

 private:
  TZuListViewHeaderControl* FHeader;
};

}  // namespace zu
