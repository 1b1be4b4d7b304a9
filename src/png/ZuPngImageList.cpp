/*
 * Builds ordinary image lists from a shared collection of PNG images. A change to an item travels
 * through the collection's items to TZuPngImageCollection::Update, which makes each registered
 * list rebuild itself with CopyPngs. Lists and collection hold plain pointers to each other, so a
 * list unregisters in its destructor and a dying collection tells its lists. DoDraw bypasses the
 * built images and paints from the PNG itself.
 */
#include "src/png/ZuPngImageList.h"

#include <algorithm>

#include "platform/rtl/Format.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"
#include "src/png/ZuPngFunctions.h"

namespace zu {

using vcl::Integer;

namespace {

// The most pixels one strip of composed images holds.
constexpr Integer kStripPixels = 1 << 20;

}  // namespace

// ---------------------------------------------------------------------------------------------
// TZuPngImageCollectionItem

TZuPngImageCollectionItem::TZuPngImageCollectionItem(vcl::TCollection* Collection)
    : vcl::TCollectionItem(Collection),
      FPngImage(new vcl::TPNGObject()),
      FName(vcl::Format("PngImage%d", {GetIndex()})) {
  // The base constructor has already added the item to the collection, before FPngImage existed.
  // This call ends the pause in updates that began then.
  if (auto* items = dynamic_cast<TZuPngImageCollectionItems*>(Collection)) items->ItemConstructed();
}

TZuPngImageCollectionItem::~TZuPngImageCollectionItem() { vcl::FreeAndNil(FPngImage); }

void TZuPngImageCollectionItem::Assign(vcl::TPersistent* Source) {
  if (auto* source = dynamic_cast<TZuPngImageCollectionItem*>(Source)) {
    // Only the picture is copied; the item keeps its own name.
    SetPngImage(source->FPngImage);
    return;
  }
  inherited::Assign(Source);
}

void TZuPngImageCollectionItem::SetPngImage(vcl::TPNGObject* Value) {
  // The pixels are copied into the item's own object, so the caller keeps ownership of Value.
  FPngImage->Assign(Value);
  Changed(false);
}

// ---------------------------------------------------------------------------------------------
// TZuPngImageCollectionItems

TZuPngImageCollectionItems::TZuPngImageCollectionItems(TZuPngImageCollection* Owner)
    : vcl::TCollection(TZuPngImageCollectionItem::StaticClass()), FOwner(Owner) {}

vcl::TPersistent* TZuPngImageCollectionItems::GetOwner() const { return FOwner; }

void TZuPngImageCollectionItems::Update(vcl::TCollectionItem* Item) {
  inherited::Update(Item);
  // An update during an item's construction would make the lists read an image that does not exist
  // yet.
  if (FOwner && !FConstructing) FOwner->Update();
}

void TZuPngImageCollectionItems::Notify(vcl::TCollectionItem* Item,
                                        vcl::TCollectionNotification Action) {
  inherited::Notify(Item, Action);
  // Sent from within the item's base constructor and ahead of the collection's change report, so
  // the flag is set in time to hold that report back.
  if (Action == vcl::cnAdded) FConstructing = true;
}

void TZuPngImageCollectionItems::ItemConstructed() {
  FConstructing = false;
  // Delivers the update that was held back, now that the item has its image.
  Changed();
}

// ---------------------------------------------------------------------------------------------
// TZuPngImageCollection

TZuPngImageCollection::TZuPngImageCollection(vcl::TComponent* AOwner)
    : vcl::TComponent(AOwner),
      FItems(new TZuPngImageCollectionItems(this)),
      FLists(new vcl::TList()) {}

TZuPngImageCollection::~TZuPngImageCollection() {
  for (Integer i = 0; i < FLists->GetCount(); ++i) GetList(i)->CollectionDestroyed();
  // The lists go first: freeing the items can trigger Update, which returns once FLists is null.
  vcl::FreeAndNil(FLists);
  vcl::FreeAndNil(FItems);
}

void TZuPngImageCollection::AddList(TZuPngImageList* List) {
  // A list is entered once, so it is rebuilt once per change and a single Remove takes it out.
  if (List && FLists->IndexOf(List) < 0) FLists->Add(List);
}

void TZuPngImageCollection::RemoveList(TZuPngImageList* List) { FLists->Remove(List); }

void TZuPngImageCollection::Update() {
  // A collection being destroyed reports nothing; its lists are told by the destructor.
  if (!FLists) return;
  for (Integer i = 0; i < FLists->GetCount(); ++i) GetList(i)->CopyPngs(GetList(i));
}

// ---------------------------------------------------------------------------------------------
// TZuPngImageList

TZuPngImageList::TZuPngImageList(vcl::TComponent* AOwner) : vcl::TImageList(AOwner) {}

// Unregisters from the collection, which would otherwise keep calling a freed list. The rebuild in
// the setter is skipped because the list is being destroyed.
TZuPngImageList::~TZuPngImageList() { SetPngImageCollection(nullptr); }

void TZuPngImageList::CopyPngs(vcl::TCustomImageList* Target) {
  if (!Target) return;
  // Groups the clearing and adding into one change. EndUpdate must follow on the failing path too,
  // or the target would stay locked.
  Target->BeginUpdate();
  try {
    Target->Clear();
    // Without a collection the target is left empty.
    if (FPngImageCollection) AddCopies(Target);
  } catch (...) {
    Target->EndUpdate();
    throw;
  }
  Target->EndUpdate();
}

// The images are composed side by side into strips of at most about a million pixels, which
// the list cuts into its images a strip at a time.
void TZuPngImageList::AddCopies(vcl::TCustomImageList* Target) const {
  TZuPngImageCollectionItems* items = FPngImageCollection->GetItems();
  const Integer width = Target->GetWidth();
  const Integer height = Target->GetHeight();
  // For 16 by 16 images a strip holds 1048576 / 256 = 4096 of them. The inner max prevents a
  // division by zero; the outer one gives an image larger than a whole strip a strip of its own.
  const Integer perStrip = std::max(1, kStripPixels / std::max(1, width * height));
  vcl::TBitmap strip;
  strip.SetPixelFormat(vcl::pf32bit);
  vcl::TCanvas* canvas = strip.GetCanvas();
  canvas->GetBrush()->SetStyle(vcl::bsSolid);
  canvas->GetBrush()->SetColor(FMaskColor == vcl::clNone ? vcl::clBtnFace : FMaskColor);
  vcl::TPNGObject faded;
  for (Integer first = 0; first < items->GetCount(); first += perStrip) {
    // The last strip is shorter: 5000 images of 16 by 16 make strips of 4096 and 904.
    const Integer count = std::min(perStrip, items->GetCount() - first);
    strip.SetSize(width * count, height);
    // The bitmap is reused, so the previous strip's pixels have to be painted over.
    canvas->FillRect(vcl::Rect(0, 0, width * count, height));
    for (Integer i = 0; i < count; ++i) {
      vcl::TPNGObject* png = items->GetItem(first + i)->GetPngImage();
      // An empty image still keeps its cell, showing only background, so that list indexes go on
      // matching collection indexes.
      if (png->GetEmpty()) continue;
      if (!FEnabledImages) {
        // Fading works in place, so it is done on a copy to leave the shared image of the
        // collection intact.
        faded.Assign(png);
        MakeImageHalfTransparent(&faded);
        png = &faded;
      }
      canvas->StretchDraw(vcl::Rect(i * width, 0, (i + 1) * width, height), png);
    }
    // With no mask colour the images keep the button-face background they were blended onto;
    // otherwise pixels of the mask colour become transparent.
    if (FMaskColor == vcl::clNone) {
      Target->Add(&strip, nullptr);
    } else {
      Target->AddMasked(&strip, FMaskColor);
    }
  }
}

void TZuPngImageList::SetEnabledImages(bool Value) {
  if (Value == FEnabledImages) return;
  FEnabledImages = Value;
  CopyPngs(this);
}

void TZuPngImageList::SetMaskColor(vcl::TColor Value) {
  if (Value == FMaskColor) return;
  FMaskColor = Value;
  CopyPngs(this);
}

void TZuPngImageList::SetPngImageCollection(TZuPngImageCollection* Value) {
  if (Value == FPngImageCollection) return;
  // Leaves the old collection before joining the new one, so that just one collection ever
  // rebuilds this list.
  if (FPngImageCollection) FPngImageCollection->RemoveList(this);
  FPngImageCollection = Value;
  if (FPngImageCollection) FPngImageCollection->AddList(this);
  if (!IsDestroying()) CopyPngs(this);
}

void TZuPngImageList::ImageSizeChanged() {
  if (FPngImageCollection) {
    // Redraws from the PNG originals at the new size instead of keeping images made for the old
    // one.
    CopyPngs(this);
  } else {
    inherited::ImageSizeChanged();
  }
}

// Painting from the PNG blends its alpha with what is already on the canvas, which the composed
// images cannot do. An index outside the collection or an empty image draws nothing.
void TZuPngImageList::DoDraw(Integer Index, vcl::TCanvas* Canvas, Integer X, Integer Y,
                             vcl::Cardinal, bool Enabled) {
  if (!FPngImageCollection) return;
  TZuPngImageCollectionItems* items = FPngImageCollection->GetItems();
  if (Index < 0 || Index >= items->GetCount()) return;
  vcl::TPNGObject* png = items->GetItem(Index)->GetPngImage();
  if (png->GetEmpty()) return;
  vcl::TPNGObject faded;
  // The alpha is halved once even if both conditions hold, so opaque pixels get 127 and not 63.
  if (!Enabled || !FEnabledImages) {
    faded.Assign(png);
    MakeImageHalfTransparent(&faded);
    png = &faded;
  }
  Canvas->StretchDraw(vcl::Rect(X, Y, X + GetWidth(), Y + GetHeight()), png);
}

void TZuPngImageList::AssignTo(vcl::TPersistent* Dest) {
  inherited::AssignTo(Dest);
  if (auto* list = dynamic_cast<TZuPngImageList*>(Dest)) {
    // The target registers with the same collection and so follows its later changes as well.
    list->SetPngImageCollection(FPngImageCollection);
    list->SetEnabledImages(FEnabledImages);
  }
}

// Image data is neither read nor written, since the list can be rebuilt from its collection.
void TZuPngImageList::ReadData(vcl::TStream&) {}

void TZuPngImageList::WriteData(vcl::TStream&) {}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuPngImageCollectionItem)
  ZU_PROPERTY(Object, PngImage);
  ZU_PROPERTY(Str, Name);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuPngImageCollection)
  ZU_PROPERTY(Object, Items);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuPngImageList)
  ZU_PROPERTY(Bool, EnabledImages).Default(true);
  ZU_PROPERTY(Color, MaskColor).Default(vcl::clNone);
  ZU_PROPERTY(Component, PngImageCollection);
  // Never written to form files.
  ZU_PROPERTY(Str, Version).Stored(false);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
