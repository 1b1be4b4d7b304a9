/*
 * Stores the colours and settings a category is painted with and passes word of each change
 * upward. A look reports through the handler its set installed, and the set then reports a change
 * of its own, so one listener on the set hears of all four looks. The selection settings take a
 * shorter path and invalidate their control directly. Each Assign copies from an object of its own
 * kind and leaves other sources to the inherited version.
 */
#include "src/category/ZuCategoryStates.h"

namespace zu {

// ---- TZuCategoryGroupItemState

void TZuCategoryGroupItemState::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuCategoryGroupItemState*>(Source);
  if (!source) return inherited::Assign(Source);
  // Writes the fields directly, because going through the setters would report five changes for
  // one copy.
  FRaised = source->FRaised;
  FTextColor = source->FTextColor;
  FBodyColor = source->FBodyColor;
  FShadowColor = source->FShadowColor;
  FBorderColor = source->FBorderColor;
  Changed();
}

template <class T>
void TZuCategoryGroupItemState::Store(T& Field, T Value) {
  Field = Value;
  Changed();
}

void TZuCategoryGroupItemState::SetRaised(bool Value) { Store(FRaised, Value); }
void TZuCategoryGroupItemState::SetTextColor(TColor Value) { Store(FTextColor, Value); }
void TZuCategoryGroupItemState::SetBodyColor(TColor Value) { Store(FBodyColor, Value); }
void TZuCategoryGroupItemState::SetShadowColor(TColor Value) { Store(FShadowColor, Value); }
void TZuCategoryGroupItemState::SetBorderColor(TColor Value) { Store(FBorderColor, Value); }

// ---- TZuCategoryGroupItemStates

TZuCategoryGroupItemStates::TZuCategoryGroupItemStates() {
  FDisabled = MakeState();
  FNormal = MakeState();
  FHighlited = MakeState();
  FSelected = MakeState();
  // These setters already run the handler from MakeState, before a caller can have attached a
  // listener to the set.
  FDisabled->SetTextColor(vcl::clGray);
  FNormal->SetBorderColor(vcl::clWhite);
  FNormal->SetBodyColor(vcl::clWhite);
  FNormal->SetShadowColor(vcl::clWhite);
  FHighlited->SetRaised(true);
}

TZuCategoryGroupItemStates::~TZuCategoryGroupItemStates() {
  vcl::FreeAndNil(FNormal);
  vcl::FreeAndNil(FDisabled);
  vcl::FreeAndNil(FSelected);
  vcl::FreeAndNil(FHighlited);
}

TZuCategoryGroupItemState* TZuCategoryGroupItemStates::MakeState() {
  auto* state = new TZuCategoryGroupItemState();
  // The handler captures this set, so a look must not outlive it; the destructor frees all four.
  state->SetOnChange([this](vcl::TObject*) { Changed(); });
  return state;
}

void TZuCategoryGroupItemStates::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuCategoryGroupItemStates*>(Source);
  if (!source) return inherited::Assign(Source);
  // Each look reports its own copy, so a listener hears the first change while the other three
  // looks are still the old ones.
  FNormal->Assign(source->FNormal);
  FDisabled->Assign(source->FDisabled);
  FSelected->Assign(source->FSelected);
  FHighlited->Assign(source->FHighlited);
}

// ---- TZuCategorySelection

void TZuCategorySelection::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuCategorySelection*>(Source);
  if (!source) return inherited::Assign(Source);
  // The setters compare first, so copying equal settings invalidates nothing.
  SetTransparent(source->FTransparent);
  SetSelectedIndex(source->FSelectedIndex);
  SetEdgeWidth(source->FEdgeWidth);
}

template <class T>
void TZuCategorySelection::Store(T& Field, T Value) {
  if (Field == Value) return;
  Field = Value;
  if (FGroup) FGroup->Invalidate();
}

void TZuCategorySelection::SetTransparent(bool Value) { Store(FTransparent, Value); }
void TZuCategorySelection::SetSelectedIndex(vcl::TImageIndex Value) {
  Store(FSelectedIndex, Value);
}
void TZuCategorySelection::SetEdgeWidth(vcl::Word Value) { Store(FEdgeWidth, Value); }

// clang-format off
ZU_PUBLISHED_BEGIN(TZuCategoryGroupItemState)
  ZU_PROPERTY(Bool, Raised);
  ZU_PROPERTY(Color, TextColor);
  ZU_PROPERTY(Color, BodyColor);
  ZU_PROPERTY(Color, ShadowColor);
  ZU_PROPERTY(Color, BorderColor);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuCategoryGroupItemStates)
  ZU_PROPERTY(Object, Normal);
  ZU_PROPERTY(Object, Disabled);
  ZU_PROPERTY(Object, Selected);
  ZU_PROPERTY(Object, Highlited);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuCategorySelection)
  ZU_PROPERTY(Bool, Transparent).Default(false);
  // The defaults repeat the field initialisers in the class, so the two have to be changed
  // together.
  ZU_PROPERTY(Int, SelectedIndex).Default(-1);
  ZU_PROPERTY(Int, EdgeWidth).Default(5);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
