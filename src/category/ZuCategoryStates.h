#pragma once
// The looks of a category in its four states, and the selection settings of a category group.
//
// TZuCategoryGroupItemState is one look (raised or flat, and four colours); its setters store
// without comparing and tell the owner. TZuCategoryGroupItemStates holds the four looks and
// passes every change of any of them on as its own. TZuCategorySelection holds the selection
// look (transparent body, selection image, corner size) and invalidates its group on a change.

#include "platform/vcl/controls/Control.h"
#include "platform/vcl/graphics/Color.h"
#include "src/foundation/ZuChangeable.h"

namespace zu {

using vcl::TColor;

class TZuCategoryGroupItemState : public TChangeablePersistent {
  ZU_CLASS(TZuCategoryGroupItemState, TChangeablePersistent)
  ZU_PUBLISHED_TABLE

  TZuCategoryGroupItemState() = default;

  // Copies the five published properties of another state, then Changed once.
  void Assign(vcl::TPersistent* Source) override;

  bool GetRaised() const { return FRaised; }
  void SetRaised(bool Value);
  TColor GetTextColor() const { return FTextColor; }
  void SetTextColor(TColor Value);
  TColor GetBodyColor() const { return FBodyColor; }
  void SetBodyColor(TColor Value);
  TColor GetShadowColor() const { return FShadowColor; }
  void SetShadowColor(TColor Value);
  TColor GetBorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor Value);

 private:
  template <class T>
  void Store(T& Field, T Value);

  bool FRaised = false;
  TColor FTextColor = vcl::clBlack;
  TColor FBodyColor = vcl::clSilver;
  TColor FShadowColor = vcl::clSilver;
  TColor FBorderColor = vcl::clGray;
};

class TZuCategoryGroupItemStates : public TChangeablePersistent {
  ZU_CLASS(TZuCategoryGroupItemStates, TChangeablePersistent)
  ZU_PUBLISHED_TABLE

  TZuCategoryGroupItemStates();
  ~TZuCategoryGroupItemStates() override;

  // Copies the four looks of another set.
  void Assign(vcl::TPersistent* Source) override;

  TZuCategoryGroupItemState* GetNormal() const { return FNormal; }
  void SetNormal(TZuCategoryGroupItemState* Value) { FNormal->Assign(Value); }
  TZuCategoryGroupItemState* GetDisabled() const { return FDisabled; }
  void SetDisabled(TZuCategoryGroupItemState* Value) { FDisabled->Assign(Value); }
  TZuCategoryGroupItemState* GetSelected() const { return FSelected; }
  void SetSelected(TZuCategoryGroupItemState* Value) { FSelected->Assign(Value); }
  TZuCategoryGroupItemState* GetHighlited() const { return FHighlited; }
  void SetHighlited(TZuCategoryGroupItemState* Value) { FHighlited->Assign(Value); }

 private:
  TZuCategoryGroupItemState* MakeState();

  TZuCategoryGroupItemState* FNormal = nullptr;
  TZuCategoryGroupItemState* FDisabled = nullptr;
  TZuCategoryGroupItemState* FSelected = nullptr;
  TZuCategoryGroupItemState* FHighlited = nullptr;
};

class TZuCategorySelection : public vcl::TPersistent {
  ZU_CLASS(TZuCategorySelection, vcl::TPersistent)
  ZU_PUBLISHED_TABLE

  // The group to invalidate on a change; nullptr for none.
  explicit TZuCategorySelection(vcl::TControl* AGroup) : FGroup(AGroup) {}

  // Copies Transparent, SelectedIndex and EdgeWidth of another selection.
  void Assign(vcl::TPersistent* Source) override;
  vcl::TPersistent* GetOwner() const override { return FGroup; }

  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  vcl::TImageIndex GetSelectedIndex() const { return FSelectedIndex; }
  void SetSelectedIndex(vcl::TImageIndex Value);
  vcl::Word GetEdgeWidth() const { return FEdgeWidth; }
  void SetEdgeWidth(vcl::Word Value);

 private:
  template <class T>
  void Store(T& Field, T Value);

  vcl::TControl* FGroup = nullptr;
  bool FTransparent = false;
  vcl::TImageIndex FSelectedIndex = -1;
  vcl::Word FEdgeWidth = 5;
};

}  // namespace zu
