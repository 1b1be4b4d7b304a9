// TZuListViewHeaderControl: sections, the window and its items, images and the facade.
#include "src/listview/ZuListViewHeader.h"

#include "platform/user/Messages.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/controls/BuiltinClasses.h"
#include "platform/vcl/graphics/ImgList.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"

namespace zu {

using vcl::Integer;

// ---- Sections

void TZuListViewHeaderSection::SetColumnType(TZuListViewHeaderColumnType Value) {
  // The early return spares the window a write when nothing changes. Otherwise false hands just
  // this section to the collection's Update, so one header item is written again instead of the
  // whole set.
  if (Value == FColumnType) return;
  FColumnType = Value;
  Changed(false);
}

TZuListViewHeaderSections::TZuListViewHeaderSections(TZuListViewHeaderControl* HeaderControl)
    : vcl::TCollection(TZuListViewHeaderSection::StaticClass()), FHeaderControl(HeaderControl) {}

TZuListViewHeaderSection* TZuListViewHeaderSections::Add() {
  return FHeaderControl->CreateSection();
}

TZuListViewHeaderSection* TZuListViewHeaderSections::Insert(Integer Index) {
  // The section is created at the end and then moved: with three sections, Insert(1) creates it at
  // index 3 and SetIndex brings it to 1.
  TZuListViewHeaderSection* section = Add();
  section->SetIndex(Index);
  return section;
}

void TZuListViewHeaderSections::AddItem(TZuListViewHeaderSection* Section, Integer Index) {
  // The section has to join this collection first, so that GetCount already includes it. With
  // three sections and Index 9, the count becomes 4 and the section lands at min(9, 3) = 3.
  Section->SetCollection(this);
  Section->SetIndex(std::min(Index, GetCount() - 1));
}

vcl::TPersistent* TZuListViewHeaderSections::GetOwner() const { return FHeaderControl; }

void TZuListViewHeaderSections::Update(vcl::TCollectionItem* Item) {
  // A null Item means that more than one section may have changed, or their number or order, so
  // single items can't be patched.
  if (Item)
    FHeaderControl->UpdateSection(Item->GetIndex());
  else
    FHeaderControl->UpdateSections();
}

// ---- The control

TZuListViewHeaderControl::TZuListViewHeaderControl(vcl::TComponent* AOwner)
    : vcl::TWinControl(AOwner) {
  FControlStyle = vcl::TControlStyle{};
  SetAlign(vcl::alTop);
  SetHeight(17);
  SetParentColor(false);
  SetColor(vcl::clBtnFace);
  // Virtual calls made in a constructor bind to this class's own version, so an override of
  // CreateSections in a derived class is not used here.
  FSections = CreateSections();
  FCanvas = new vcl::TControlCanvas();
  FCanvas->SetControl(this);
  FImageChangeLink = new vcl::TChangeLink();
  FImageChangeLink->SetOnChange([this](vcl::TObject* Sender) { ImageListChange(Sender); });
}

TZuListViewHeaderControl::~TZuListViewHeaderControl() {
  // The image list can outlive this control and holds the link, so the link is taken off it before
  // being freed.
  if (FImages) FImages->UnRegisterChanges(FImageChangeLink);
  vcl::FreeAndNil(FImageChangeLink);
  vcl::FreeAndNil(FCanvas);
  vcl::FreeAndNil(FSections);
}

TZuListViewHeaderSections* TZuListViewHeaderControl::CreateSections() {
  return new TZuListViewHeaderSections(this);
}

TZuListViewHeaderSection* TZuListViewHeaderControl::CreateSection() {
  // The qualified call reaches the base collection's Add. An unqualified one would pick
  // TZuListViewHeaderSections::Add, which calls CreateSection again, without end.
  return static_cast<TZuListViewHeaderSection*>(FSections->vcl::TCollection::Add());
}

void TZuListViewHeaderControl::SetSections(TZuListViewHeaderSections* Value) {
  // Copies the contents into the existing collection, so FSections stays the same object and the
  // caller keeps ownership of Value.
  FSections->Assign(Value);
}

TZuListViewHeaderSection* TZuListViewHeaderControl::SectionAt(Integer Index) const {
  return Index >= 0 && Index < FSections->GetCount() ? FSections->GetItem(Index) : nullptr;
}

template <class T>
void TZuListViewHeaderControl::SetWindowStyleField(T& Field, T Value) {
  // These fields turn into window style bits only in CreateParams, so a live window is re-created
  // to pick up a new value. Without a handle the field is enough, as the later creation reads it.
  if (Value == Field) return;
  Field = Value;
  if (HandleAllocated()) RecreateWnd();
}

void TZuListViewHeaderControl::SetStyle(vcl::THeaderStyle Value) {
  SetWindowStyleField(FStyle, Value);
}
void TZuListViewHeaderControl::SetFullDrag(bool Value) { SetWindowStyleField(FFullDrag, Value); }
void TZuListViewHeaderControl::SetHotTrack(bool Value) { SetWindowStyleField(FHotTrack, Value); }
void TZuListViewHeaderControl::SetDragReorder(bool Value) {
  SetWindowStyleField(FDragReorder, Value);
}

void TZuListViewHeaderControl::CreateParams(vcl::TCreateParams& Params) {
  // The system header class must be registered before CreateSubClass looks it up by name.
  // ICC_LISTVIEW_CLASSES covers the header as well as the list view.
  win::INITCOMMONCONTROLSEX init;
  init.dwICC = win::ICC_LISTVIEW_CLASSES;
  win::InitCommonControlsEx(&init);
  vcl::TWinControl::CreateParams(Params);
  CreateSubClass(Params, win::WC_HEADERA);
  if (FStyle == vcl::hsButtons) Params.Style |= win::HDS_BUTTONS;
  if (FFullDrag) Params.Style |= win::HDS_FULLDRAG;
  if (FHotTrack) Params.Style |= win::HDS_HOTTRACK;
  if (FDragReorder) Params.Style |= win::HDS_DRAGDROP;
  // Without these class bits, a change of size does not invalidate the whole header, which reduces
  // flicker.
  Params.WindowClass.style &= ~(win::CS_HREDRAW | win::CS_VREDRAW);
}

void TZuListViewHeaderControl::CreateWnd() {
  vcl::TWinControl::CreateWnd();
  // An image list without a handle is not forced to create one here. The items are written last,
  // because a new window starts with none.
  if (FImages && FImages->HandleAllocated())
    win::SendMessageA(GetHandle(), win::HDM_SETIMAGELIST, win::HDSIL_NORMAL,
                      reinterpret_cast<win::LPARAM>(FImages->GetHandle()));
  UpdateSections();
}

void TZuListViewHeaderControl::UpdateSections() {
  // Before the window exists there is nothing to write to; CreateWnd calls this again once it
  // does.
  if (!HandleAllocated() || FReordering) return;
  const win::HWND window = GetHandle();
  // Item 0 is deleted as many times as there were items, since the remaining ones move down after
  // each deletion.
  for (auto count = win::SendMessageA(window, win::HDM_GETITEMCOUNT, 0, 0); count > 0; --count)
    win::SendMessageA(window, win::HDM_DELETEITEM, 0, 0);
  // Ascending order makes each insert an append, so item i ends up holding section i.
  for (Integer i = 0; i < FSections->GetCount(); ++i) UpdateItem(win::HDM_INSERTITEMA, i);
  if (FOnItemsWritten) FOnItemsWritten(this);
}

void TZuListViewHeaderControl::UpdateSection(Integer Index) {
  if (!HandleAllocated() || FReordering || !SectionAt(Index)) return;
  UpdateItem(win::HDM_SETITEMA, Index);
  // Writing an item replaces its whole format, including any mark set from elsewhere, so listeners
  // are told after a single item too.
  if (FOnItemsWritten) FOnItemsWritten(this);
}

void TZuListViewHeaderControl::UpdateItem(win::UINT Message, Integer Index) {
  const TZuListViewHeaderSection* section = FSections->GetItem(Index);
  vcl::TAlignment alignment = section->GetAlignment();
  // Right-to-left sections swap left and right, while centred ones stay. A left-justified section
  // becomes taRightJustify and is written with HDF_RIGHT.
  if (section->UseRightToLeftAlignment() && alignment != vcl::taCenter)
    alignment = alignment == vcl::taLeftJustify ? vcl::taRightJustify : vcl::taLeftJustify;
  // Indexed by the TAlignment value, so the order must stay left, right, centre.
  static constexpr int kJustify[] = {win::HDF_LEFT, win::HDF_RIGHT, win::HDF_CENTER};
  // The local string keeps the buffer behind pszText alive until SendMessageA returns.
  vcl::String text = section->GetText();
  win::HDITEMA item;
  item.mask = win::HDI_WIDTH | win::HDI_TEXT | win::HDI_FORMAT;
  item.cxy = section->GetWidth();
  item.pszText = text.data();
  item.cchTextMax = int(text.size());
  item.fmt = kJustify[alignment];
  item.fmt |= section->GetStyle() == vcl::hsOwnerDraw ? win::HDF_OWNERDRAW : win::HDF_STRING;
  if (section->UseRightToLeftReading()) item.fmt |= win::HDF_RTLREADING;
  // A negative image index means no image. The window reads iImage only when HDI_IMAGE is in the
  // mask.
  if (FImages && section->GetImageIndex() >= 0) {
    item.mask |= win::HDI_IMAGE;
    item.fmt |= win::HDF_IMAGE;
    item.iImage = section->GetImageIndex();
  }
  // Insert and set messages both take the index in WPARAM and the item in LPARAM, so one method
  // serves both.
  win::SendMessageA(GetHandle(), Message, win::WPARAM(Index), reinterpret_cast<win::LPARAM>(&item));
}

// ---- Images

void TZuListViewHeaderControl::SetImages(vcl::TCustomImageList* Value) {
  if (Value == FImages) return;
  // The old list is released completely before FImages is overwritten, because both calls need its
  // pointer. The new list is then asked to report its changes and its destruction.
  if (FImages) {
    FImages->UnRegisterChanges(FImageChangeLink);
    FImages->RemoveFreeNotification(this);
  }
  FImages = Value;
  if (FImages) {
    FImages->RegisterChanges(FImageChangeLink);
    FImages->FreeNotification(this);
  }
  ImageListChange(FImages);
}

void TZuListViewHeaderControl::ImageListChange(vcl::TObject*) {
  if (!HandleAllocated()) return;
  // A null list clears the window's images. The items are written again afterwards, because their
  // image flags depend on FImages.
  const win::HIMAGELIST list = FImages ? FImages->GetHandle() : nullptr;
  win::SendMessageA(GetHandle(), win::HDM_SETIMAGELIST, win::HDSIL_NORMAL,
                    reinterpret_cast<win::LPARAM>(list));
  UpdateSections();
}

void TZuListViewHeaderControl::Notification(vcl::TComponent* AComponent,
                                            vcl::TOperation Operation) {
  vcl::TWinControl::Notification(AComponent, Operation);
  // Drops a list that is being destroyed, so that neither later item writes nor the destructor use
  // a dangling pointer.
  if (Operation == vcl::opRemove && AComponent == FImages) SetImages(nullptr);
}

// ---- Events

void TZuListViewHeaderControl::DrawSection(TZuListViewHeaderSection* Section,
                                           const vcl::TRect& Rect, bool Pressed) {
  if (FOnDrawSection)
    FOnDrawSection(this, Section, Rect, Pressed);
  else
    FCanvas->FillRect(Rect);
}

void TZuListViewHeaderControl::SectionClick(TZuListViewHeaderSection* Section) {
  if (FOnSectionClick) FOnSectionClick(this, Section);
}

void TZuListViewHeaderControl::SectionDrag(TZuListViewHeaderSection* FromSection,
                                           TZuListViewHeaderSection* ToSection, bool& AllowDrag) {
  // Without a handler, AllowDrag keeps the value the caller gave it.
  if (FOnSectionDrag) FOnSectionDrag(this, FromSection, ToSection, AllowDrag);
}

void TZuListViewHeaderControl::SectionEndDrag() {
  if (FOnSectionEndDrag) FOnSectionEndDrag(this);
}

void TZuListViewHeaderControl::SectionResize(TZuListViewHeaderSection* Section) {
  if (FOnSectionResize) FOnSectionResize(this, Section);
}

void TZuListViewHeaderControl::SectionTrack(TZuListViewHeaderSection* Section, Integer Width,
                                            vcl::TSectionTrackState State) {
  if (FOnSectionTrack) FOnSectionTrack(this, Section, Width, State);
}

// ---- The facade

void TZuListViewHeaderFacade::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuListViewHeaderFacade*>(Source);
  // A null source or one of another class is left to the base Assign.
  if (!source) return vcl::TPersistent::Assign(Source);
  SetBorderWidth(source->GetBorderWidth());
  SetFont(source->GetFont());
  // The image list is shared by pointer, whereas the sections on the next line are copied into
  // this header's own collection.
  SetImages(source->GetImages());
  SetSections(source->GetSections());
  SetStyle(source->GetStyle());
  SetHeight(source->GetHeight());
}

vcl::TPersistent* TZuListViewHeaderFacade::GetOwner() const { return FHeader; }

// ---- Published

ZU_PUBLISHED_BEGIN(TZuListViewHeaderSection)
  ZU_PROPERTY(Enum, ColumnType).Default(ctNone);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuListViewHeaderControl)
  using P = vcl::TControlProperty;
  // A value equal to its declared default is left out of form files, so each default must match
  // what a new control starts with, here the alTop set in the constructor.
  ZU_PROPERTY(Enum, Align).Default(vcl::alTop);
  vcl::PublishControlProperties(p, table, {P::Anchors, P::BiDiMode});
  p.Int("BorderWidth", &ThisClass::GetBorderWidth, &ThisClass::SetBorderWidth).Default(0);
  p.Color("Color", &ThisClass::GetColor, &ThisClass::SetColor).Default(vcl::clBtnFace);
  vcl::PublishControlProperties(p, table, {P::Constraints, P::DragCursor, P::DragKind,
                                           P::DragMode, P::Enabled, P::Font});
  ZU_PROPERTY(Bool, DragReorder).Default(false);
  // True matches the field's initial value, so only a header with full drag switched off writes
  // this property.
  ZU_PROPERTY(Bool, FullDrag).Default(true);
  ZU_PROPERTY(Bool, HotTrack).Default(false);
  ZU_PROPERTY(Component, Images);
  ZU_PROPERTY(Object, Sections);
  ZU_PROPERTY(Enum, Style).Default(vcl::hsButtons);
  ZU_EVENT(OnDrawSection);
  ZU_EVENT(OnSectionClick);
  ZU_EVENT(OnSectionDrag);
  ZU_EVENT(OnSectionEndDrag);
  ZU_EVENT(OnSectionResize);
  ZU_EVENT(OnSectionTrack);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuListViewHeaderFacade)
  ZU_PROPERTY(Int, BorderWidth).Default(0);
  ZU_PROPERTY(Object, Font).Stored(&TZuListViewHeaderFacade::IsFontStored);
  ZU_PROPERTY(Component, Images);
  ZU_PROPERTY(Object, Sections);
  ZU_PROPERTY(Enum, Style).Default(vcl::hsButtons);
  // No default is declared, so a height equal to the constructor's 17 is not left out on that
  // account.
  ZU_PROPERTY(Int, Height);
ZU_PUBLISHED_END

}  // namespace zu
