#pragma once
// The categories of a category group and their collection.
//
// A category is an action-linked item (caption, image, visibility, enabled and selected state)
// with a Tag. Each setter asks the group first (OnChanging may veto), stores, draws the category
// again at once and tells the group (OnChange). The collection selects one category at a time or
// several (the group's SingleSelected) and moves the keyboard highlight among the categories
// that can take it: those that are visible and enabled.

#include <optional>

#include "platform/classes/Collection.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/ImgList.h"
#include "src/category/ZuCategoryStates.h"
#include "src/foundation/ZuActionedItem.h"

namespace zu {

class TZuCustomCategoryGroup;
class TZuCategoryGroupItems;

class TZuCategoryGroupItem : public TZuActionedCollectionItem {
  ZU_CLASS(TZuCategoryGroupItem, TZuActionedCollectionItem)
  ZU_PUBLISHED_TABLE

  // Captioned with the class name, a blank and its index.
  explicit TZuCategoryGroupItem(vcl::TCollection* Collection);
  ~TZuCategoryGroupItem() override;

  // Copies Caption, ImageIndex, Visible, Enabled, Selected, Action and Tag, through the setters.
  void Assign(vcl::TPersistent* Source) override;
  // The caption, or the class name when it is empty.
  vcl::String GetDisplayName() const override;

  // The group that owns the collection, or nullptr.
  TZuCustomCategoryGroup* GetOwnerControl() const;
  vcl::TCustomImageList* GetImageList() const;
  TZuCategoryGroupItemStates* GetStates() const;
  bool GetSelected() const { return GetChecked(); }
  void SetSelected(bool Value) { SetChecked(Value); }
  vcl::Integer GetTag() const { return FTag; }
  void SetTag(vcl::Integer Value) { FTag = Value; }
  // Whether the category was last drawn highlighted.
  bool GetHighlighted() const { return FHighlighted; }

  // At design time the item's Enabled; otherwise the base's answer.
  bool ItemEnabled() const override;
  // Visible and ItemEnabled: the category can take the keyboard highlight.
  bool CanHighlight() const { return GetVisible() && ItemEnabled(); }

  // Each does nothing for the value it has or when the group vetoes the change.
  void SetCaption(const vcl::TCaption& Value) override;
  void SetImageIndex(vcl::TImageIndex Value) override;
  void SetEnabled(bool Value) override;
  void SetChecked(bool Value) override;
  void SetVisible(bool Value) override;

  // The group's veto (OnChanging); true without a group.
  virtual bool CanChange(TZuItemChange Change);
  // Tells the group (OnChange).
  virtual void Changed(TZuItemChange Change);
  // Draws the category in R on the canvas: the group's background, then body, image, caption
  // and selection image by the look of its state. State bit 0 is the highlight. Without a
  // selection object the item's own (default) one serves.
  virtual void Draw(vcl::TCanvas* Canvas, vcl::TRect R, vcl::Cardinal State,
                    TZuCategorySelection* Selection);

 private:
  friend class TZuCustomCategoryGroup;

  TZuCategoryGroupItems* Items() const;
  // Draws this category on the group at once.
  void UpdateSelf();
  const TZuCategoryGroupItemState* LookFor(bool Highlighted) const;
  void DrawImage(vcl::TCanvas* Canvas, vcl::TImageIndex Index, vcl::Integer X,
                 vcl::Integer Top) const;

  vcl::Integer FTag = 0;
  bool FHighlighted = false;
  TZuCategorySelection* FSelection = nullptr;
  // The position among the visible categories, kept by the group's layout (-1: not shown).
  vcl::Integer FVisibleOrdinal = -1;
};

class TZuCategoryGroupItems : public vcl::TCollection {
  ZU_CLASS(TZuCategoryGroupItems, vcl::TCollection)

  explicit TZuCategoryGroupItems(TZuCustomCategoryGroup* AGroup);

  vcl::TPersistent* GetOwner() const override;
  TZuCustomCategoryGroup* GetGroup() const { return FGroup; }
  TZuCategoryGroupItem* GetItems(vcl::Integer Index) const {
    return static_cast<TZuCategoryGroupItem*>(GetItem(Index));
  }
  TZuCategoryGroupItem* Add() { return static_cast<TZuCategoryGroupItem*>(TCollection::Add()); }

  // Puts the group's background over every visible category from Index to the end.
  virtual void ErazeItems(vcl::Integer Index);
  // Draws every visible category from Index to the end at once.
  virtual void RepaintItems(vcl::Integer Index);
  // Selects the item at Index and deselects every other one, in index order; -1 deselects all.
  virtual void CheckSingleItem(vcl::Integer Index);
  // With the group's SingleSelected, CheckSingleItem of the item. While the group is being read
  // from a form file the selection is taken as stored.
  void ItemSelected(TZuCategoryGroupItem* Item);

  vcl::Integer SelectedCount() const;
  TZuCategoryGroupItem* FirstSelectedCategory() const;
  // The first (last) index that can take the highlight, or -1.
  vcl::Integer FirstItemToHighlight() const;
  vcl::Integer LastItemToHighlight() const;

  // Keyboard navigation, from the highlighted category, else from the selection.
  void HighlightNext(bool Wrap);
  void HighlightPrev(bool Wrap);
  void HighlightNextPage();
  void HighlightPrevPage();
  void HighlightFirst();
  void HighlightLast();

 protected:
  // Invalidates the group and recalculates its scroll range.
  void Update(vcl::TCollectionItem* Item) override;
  void Notify(vcl::TCollectionItem* Item, vcl::TCollectionNotification Action) override;

 private:
  // Where navigation starts: the highlighted category, else the last selection met scanning in
  // the direction of travel; without either, just outside the first (last) category that can
  // take the highlight. nullopt when there is nothing to navigate to.
  std::optional<vcl::Integer> NavigationStart(bool Forward) const;
  void HighlightStep(bool Forward, bool Wrap);
  void HighlightPage(bool Forward);
  void Highlight(TZuCategoryGroupItem* Item);

  TZuCustomCategoryGroup* FGroup = nullptr;
};

}  // namespace zu
