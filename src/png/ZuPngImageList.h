#pragma once
// PNG images with per-pixel alpha wherever the framework expects an image list.
//
// TZuPngImageCollection is a non-visual component that owns named PNG images and streams each
// as the bytes of a standard PNG file. TZuPngImageList is an image list linked to one
// collection: it keeps flattened copies of the PNGs (composed on MaskColor, or on clBtnFace
// when MaskColor is clNone) for controls that draw through the list's handle, and draws the
// PNGs themselves, blended by their alpha, when it is asked to draw. Several lists may share a
// collection; every change of the collection (an item's PngImage set, items added, deleted or
// moved) rebuilds each linked list once. A list streams no pixels of its own: its images are
// rebuilt from the collection after loading.
//
// With EnabledImages False every image, on both paths, shows faded (its alpha halved).

#include "platform/classes/Collection.h"
#include "platform/classes/Component.h"
#include "platform/classes/Lists.h"
#include "platform/vcl/graphics/ImgList.h"
#include "platform/vcl/graphics/PngImage.h"

namespace zu {

class TZuPngImageCollection;
class TZuPngImageList;

class TZuPngImageCollectionItem : public vcl::TCollectionItem {
  ZU_CLASS(TZuPngImageCollectionItem, vcl::TCollectionItem)
  ZU_PUBLISHED_TABLE

  // Named "PngImage<index>", with an empty PNG.
  explicit TZuPngImageCollectionItem(vcl::TCollection* Collection);
  ~TZuPngImageCollectionItem() override;

  // Copies another item's PNG (not its name).
  void Assign(vcl::TPersistent* Source) override;
  vcl::String GetDisplayName() const override { return FName; }

  // The owned PNG; loading into it directly tells nobody.
  vcl::TPNGObject* GetPngImage() const { return FPngImage; }
  // Copies the PNG and reports the change, which rebuilds the linked lists.
  void SetPngImage(vcl::TPNGObject* Value);
  const vcl::String& GetName() const { return FName; }
  void SetName(const vcl::String& Value) { FName = Value; }

 private:
  vcl::TPNGObject* FPngImage = nullptr;
  vcl::String FName;
};

class TZuPngImageCollectionItems : public vcl::TCollection {
  ZU_CLASS(TZuPngImageCollectionItems, vcl::TCollection)

  explicit TZuPngImageCollectionItems(TZuPngImageCollection* Owner);

  TZuPngImageCollectionItem* Add() {
    return static_cast<TZuPngImageCollectionItem*>(vcl::TCollection::Add());
  }
  TZuPngImageCollectionItem* GetItem(vcl::Integer Index) const {
    return static_cast<TZuPngImageCollectionItem*>(vcl::TCollection::GetItem(Index));
  }
  vcl::TPersistent* GetOwner() const override;

 protected:
  // Rebuilds every list linked to the owning collection.
  void Update(vcl::TCollectionItem* Item) override;
  // An item entering the collection is not yet constructed.
  void Notify(vcl::TCollectionItem* Item, vcl::TCollectionNotification Action) override;

 private:
  friend class TZuPngImageCollectionItem;
  // Called by a new item at the end of its constructor: the change is reported from then on.
  void ItemConstructed();

  TZuPngImageCollection* FOwner;
  // The framework reports a new item before the item's own constructor ran; no list may read
  // it until then.
  bool FConstructing = false;
};

class TZuPngImageCollection : public vcl::TComponent {
  ZU_CLASS(TZuPngImageCollection, vcl::TComponent)
  ZU_PUBLISHED_TABLE

  explicit TZuPngImageCollection(vcl::TComponent* AOwner);
  // The linked lists keep their images and forget the collection.
  ~TZuPngImageCollection() override;

  TZuPngImageCollectionItems* GetItems() const { return FItems; }
  void SetItems(TZuPngImageCollectionItems* Value) { FItems->Assign(Value); }

  // Links a list once; nullptr is ignored.
  void AddList(TZuPngImageList* List);
  void RemoveList(TZuPngImageList* List);
  vcl::Integer GetListCount() const { return FLists->GetCount(); }
  TZuPngImageList* GetList(vcl::Integer Index) const {
    return static_cast<TZuPngImageList*>(FLists->GetItem(Index));
  }
  // Rebuilds every linked list, in the order they were linked.
  void Update();

 private:
  TZuPngImageCollectionItems* FItems = nullptr;
  vcl::TList* FLists = nullptr;
};

class TZuPngImageList : public vcl::TImageList {
  ZU_CLASS(TZuPngImageList, vcl::TImageList)
  ZU_PUBLISHED_TABLE

  explicit TZuPngImageList(vcl::TComponent* AOwner);
  // Unlinks from its collection.
  ~TZuPngImageList() override;

  // Replaces Target's images by the collection's PNGs, flattened, inside one update bracket:
  // Target changes once. Without a collection Target is only cleared.
  virtual void CopyPngs(vcl::TCustomImageList* Target);

  bool GetEnabledImages() const { return FEnabledImages; }
  virtual void SetEnabledImages(bool Value);
  // The colour the copies are composed on and masked with; clNone composes on clBtnFace
  // without a mask. A change rebuilds the copies.
  vcl::TColor GetMaskColor() const { return FMaskColor; }
  virtual void SetMaskColor(vcl::TColor Value);
  TZuPngImageCollection* GetPngImageCollection() const { return FPngImageCollection; }
  // Unlinks from the old collection, links to the new one and rebuilds; nullptr only unlinks
  // (and clears the images).
  virtual void SetPngImageCollection(TZuPngImageCollection* Value);
  const vcl::String& GetVersion() const { return FVersion; }
  void SetVersion(const vcl::String& Value) { FVersion = Value; }

 protected:
  friend class TZuPngImageCollection;
  // Draws PNG Index blended into the list's image size at X, Y (faded when not Enabled or
  // without EnabledImages); nothing without a collection or for an index it does not hold.
  void DoDraw(vcl::Integer Index, vcl::TCanvas* Canvas, vcl::Integer X, vcl::Integer Y,
              vcl::Cardinal Style, bool Enabled) override;
  // The inherited copy; into another PNG image list also its collection and EnabledImages.
  void AssignTo(vcl::TPersistent* Dest) override;
  // The image data is rebuilt from the collection, so the list streams none.
  void ReadData(vcl::TStream& Stream) override;
  void WriteData(vcl::TStream& Stream) override;
  // A new image size drops the images; they are rebuilt at the new size.
  void ImageSizeChanged() override;

 private:
  // Adds the collection's PNGs, flattened, to Target.
  void AddCopies(vcl::TCustomImageList* Target) const;
  // The collection is going away: forget it without touching the images.
  void CollectionDestroyed() { FPngImageCollection = nullptr; }

  bool FEnabledImages = true;
  vcl::TColor FMaskColor = vcl::clNone;
  TZuPngImageCollection* FPngImageCollection = nullptr;
  vcl::String FVersion;
};

}  // namespace zu
