#pragma once
// TZuCustomCategoryGroup: a vertically scrolling column of category buttons (its Categories).
// The mouse highlights the category under it and a click selects it; the keyboard moves the
// highlight and selects; a click sound can play on every selection. TZuCategoryGroup publishes
// the properties.
//
// Geometry: with client rectangle C, height H, spacing S, offset O and scroll position P, the
// k-th visible category lies at (C.Left + O, C.Top + S + k(H + S) - P) and is C.Width - 2O wide
// and H high. The scroll range counts every category, visible or not: n(H + S) + 2S.
//
// Painting goes through a background bitmap of the client size (BodyColor, or BackGroundImage
// stretched over it). Paint draws only the categories the clip rectangle meets; a change of the
// highlight draws the two categories involved at once, without invalidating. Drawing at once
// happens only while the window exists and the group is not being read from a form file.

#include <vector>

#include "platform/vcl/controls/ControlCanvas.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/ImgList.h"
#include "platform/vcl/graphics/Picture.h"
#include "src/category/ZuCategoryItems.h"
#include "src/foundation/ZuScrollWindow.h"

namespace zu {

using TZuOnDrawCategoryEvent =
    vcl::TEvent<vcl::TCanvas*, TZuCategoryGroupItem*, const vcl::TRect&, bool&>;
using TZuOnCategoryClickEvent = vcl::TEvent<TZuCategoryGroupItem*>;
using TZuCategoryGroupChangingEvent = vcl::TEvent<TZuCategoryGroupItem*, TZuItemChange, bool&>;
using TZuCategoryGroupChangeEvent = vcl::TEvent<TZuCategoryGroupItem*, TZuItemChange>;
using TZuCategoryGroupInfoTipEvent = vcl::TEvent<TZuCategoryGroupItem*, vcl::String&>;

class TZuCustomCategoryGroup : public TZuScrollingWinControl {
  ZU_CLASS(TZuCustomCategoryGroup, TZuScrollingWinControl)
  ZU_PUBLISHED_TABLE

  explicit TZuCustomCategoryGroup(vcl::TComponent* AOwner);
  ~TZuCustomCategoryGroup() override;
  void BeforeDestruction() override;

  // ---- Geometry (ZuCategoryGroup.cpp)
  // The category's rectangle in client coordinates; empty for one that is not visible or not
  // in the collection.
  virtual vcl::TRect GetCategoryDrawRect(TZuCategoryGroupItem* Item);
  // The first visible category whose rectangle holds the point, or nullptr.
  virtual TZuCategoryGroupItem* GetCategoryAtXY(vcl::Integer X, vcl::Integer Y);
  // Sets the vertical range to n(H + S) + 2S.
  void CalcScrollbarRange();
  // Scrolls so that the category lies 10 pixels inside the nearer edge, unless it is in view.
  void MakeVisible(TZuCategoryGroupItem* Item);
  void ScrollAndMakeVisible(TZuCategoryGroupItem* Item, vcl::Integer Delta);

  // ---- Selection and highlight (ZuCategoryGroupInput.cpp)
  // Selects (or with SingleSelected False toggles) a category the user chose, scrolls it into
  // view, plays the click, raises OnCategoryClick and runs its action. Nothing for nullptr, an
  // invisible or a disabled category.
  void SelectCustomCategory(TZuCategoryGroupItem* Item);
  // Moves the highlight; the old and the new category are drawn at once.
  virtual void HighLightCategory(TZuCategoryGroupItem* Item);
  TZuCategoryGroupItem* GetHighlightedCategory() const { return FHighlighted; }
  // The veto of OnChanging (not raised while loading).
  virtual bool CanChangeCategory(TZuCategoryGroupItem* Item, TZuItemChange Change);
  // OnChange (not raised while loading).
  virtual void CategoryChanged(TZuCategoryGroupItem* Item, TZuItemChange Change);

  // ---- Painting (ZuCategoryGroupPaint.cpp)
  // Draws the category at once, highlighted when it is the highlighted one.
  void UpdateCategory(TZuCategoryGroupItem* Item);
  // Copies the background bitmap's rectangle onto the canvas.
  void ClearBackGround(vcl::TCanvas* Canvas, const vcl::TRect& Rect);
  // Rebuilds the background bitmap at the client size.
  void InitBodyImage();
  vcl::TCanvas* GetCanvas() const { return FCanvas; }

  // Whether the group may draw on its window now.
  bool CanDrawAtOnce() const;

  // ---- Properties
  TZuCategoryGroupItems* GetCategories() const { return FCategories; }
  void SetCategories(TZuCategoryGroupItems* Value) { FCategories->Assign(Value); }
  vcl::Integer GetCategoryHeight() const { return FCategoryHeight; }
  void SetCategoryHeight(vcl::Integer Value);
  vcl::TCustomImageList* GetCategoryImages() const { return FCategoryImages; }
  void SetCategoryImages(vcl::TCustomImageList* Value);
  vcl::Integer GetCategoryOffset() const { return FCategoryOffset; }
  // Stores |Value|, at most Width div 2 - 10 and at least 0.
  void SetCategoryOffset(vcl::Integer Value);
  vcl::Integer GetCategorySpacing() const { return FCategorySpacing; }
  void SetCategorySpacing(vcl::Integer Value);
  vcl::TPicture* GetBackGroundImage() const { return FBackGroundImage; }
  void SetBackGroundImage(vcl::TPicture* Value) { FBackGroundImage->Assign(Value); }
  TColor GetBodyColor() const { return FBodyColor; }
  void SetBodyColor(TColor Value);
  bool GetPlaySound() const { return FPlaySound; }
  void SetPlaySound(bool Value) { FPlaySound = Value; }
  bool GetAllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool Value) { FAllowAllUp = Value; }
  TZuCategorySelection* GetSelectionParams() const { return FSelectionParams; }
  void SetSelectionParams(TZuCategorySelection* Value) { FSelectionParams->Assign(Value); }
  bool GetSingleSelected() const { return FSingleSelected; }
  // A new value deselects every category (outside loading).
  void SetSingleSelected(bool Value);
  TZuCategoryGroupItemStates* GetStates() const { return FStates; }
  void SetStates(TZuCategoryGroupItemStates* Value);

  TZuOnDrawCategoryEvent FOnDrawCategory;
  TZuOnCategoryClickEvent FOnCategoryClick;
  TZuCategoryGroupChangeEvent FOnChange;
  TZuCategoryGroupChangingEvent FOnChanging;
  TZuCategoryGroupInfoTipEvent FOnInfoTip;

 protected:
  friend class TZuCategoryGroupItem;
  friend class TZuCategoryGroupItems;

  virtual void DoInfoTip(TZuCategoryGroupItem* Item, vcl::String& InfoTip);
  virtual void Paint();
  // OnDrawCategory, then (unless it declined) the category's own Draw.
  void DoDrawCategory(TZuCategoryGroupItem* Item, const vcl::TRect& Rect, bool Highlighted);

  void Loaded() override;
  void Resize() override;
  void CreateParams(vcl::TCreateParams& Params) override;
  void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
  void PaintWindow(win::HDC DC) override;
  void WndProc(vcl::TMessage& Message) override;
  void WMPaint(vcl::TMessage& Message) override;
  void WMMouseMove(vcl::TMessage& Message) override;
  void WMLButtonDown(vcl::TMessage& Message) override;
  void WMMouseWheel(vcl::TMessage& Message) override;
  void WMHScroll(vcl::TMessage& Message) override;
  void WMVScroll(vcl::TMessage& Message) override;
  void CMMouseEnter(vcl::TMessage& Message) override;
  void CMMouseLeave(vcl::TMessage& Message) override;
  void CMHintShow(vcl::TMessage& Message) override;
  void CNKeyDown(vcl::TMessage& Message) override;

 private:
  // The visible categories in order, rebuilt when visibility or the collection changed.
  const std::vector<TZuCategoryGroupItem*>& VisibleCategories();
  void LayoutChanged() { FLayoutValid = false; }
  // A category leaves the collection: forget it as the highlighted one.
  void CategoryRemoved(TZuCategoryGroupItem* Item);
  vcl::TRect OrdinalRect(vcl::Integer Ordinal) const;
  // The range of visible ordinals whose rectangles meet rows Top to Bottom.
  std::pair<vcl::Integer, vcl::Integer> OrdinalsBetween(vcl::Integer Top, vcl::Integer Bottom);
  // CategoryHeight raised to the image height of the image list.
  void FitImageHeight();
  void ImagesChanged(vcl::TObject* Sender);
  void BackGroundChanged(vcl::TObject* Sender);
  void ScrollVertically(vcl::Integer Delta);
  void PlayClick() const;
  // The key handling while the pointer is outside the group; false for a key it leaves alone.
  bool NavigationKey(vcl::Word Key);
  // What a mouse move at the client point does: highlight the category there.
  void TrackPointer(vcl::TPoint Point);

  vcl::TBitmap* FBodyImage = nullptr;
  TZuCategoryGroupItems* FCategories = nullptr;
  TZuCategoryGroupItem* FHighlighted = nullptr;
  vcl::Integer FCategoryHeight = 20;
  vcl::TCustomImageList* FCategoryImages = nullptr;
  vcl::TChangeLink* FImageChangeLink = nullptr;
  vcl::TPicture* FBackGroundImage = nullptr;
  TColor FBodyColor = vcl::clBtnFace;
  TZuCategorySelection* FSelectionParams = nullptr;
  vcl::Integer FCategoryOffset = 5;
  vcl::Integer FCategorySpacing = 0;
  bool FSingleSelected = true;
  bool FPlaySound = false;
  vcl::TControlCanvas* FCanvas = nullptr;
  bool FAllowAllUp = true;
  bool FMouseInside = false;
  TZuCategoryGroupItemStates* FStates = nullptr;
  std::vector<TZuCategoryGroupItem*> FVisible;
  bool FLayoutValid = false;
};

class TZuCategoryGroup : public TZuCustomCategoryGroup {
  ZU_CLASS(TZuCategoryGroup, TZuCustomCategoryGroup)
  ZU_PUBLISHED_TABLE

  explicit TZuCategoryGroup(vcl::TComponent* AOwner) : TZuCustomCategoryGroup(AOwner) {}
};

}  // namespace zu
