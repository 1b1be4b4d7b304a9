// The style with one settings object per category, and the wrappers that publish its parts.

#include "platform/vcl/graphics/ImgList.h"
#include "src/panels/ZuPanelStyles.h"

namespace zu {

// The style creates and owns one settings object per category. A change inside one of them is
// reported under that category's id, so a client learns which area changed but not which value;
// TZuGroup uses the id to decide whether its background needs a rebuild.
TZuGroupBaseStyle::TZuGroupBaseStyle(vcl::TComponent* AOwner)
    : TZuComponentStyle(AOwner),
      FBody(new TZuPanelBodyStyle),
      FHeader(new TZuPanelHeaderStyle),
      FItems(new TZuPanelLinkItemStyle),
      FGroup(new TZuGroupStyle),
      FAnimation(new TZuPanelAnimationStyle) {
  FBody->SetOnChange([this](vcl::TObject*) { Changed(seBody); });
  FHeader->SetOnChange([this](vcl::TObject*) { Changed(seHeader); });
  FItems->SetOnChange([this](vcl::TObject*) { Changed(seItems); });
  FGroup->SetOnChange([this](vcl::TObject*) { Changed(seGroup); });
  FAnimation->SetOnChange([this](vcl::TObject*) { Changed(seAnimation); });
}

TZuGroupBaseStyle::~TZuGroupBaseStyle() {
  vcl::FreeAndNil(FAnimation);
  vcl::FreeAndNil(FGroup);
  vcl::FreeAndNil(FItems);
  vcl::FreeAndNil(FHeader);
  vcl::FreeAndNil(FBody);
}

// This setter and the four after it copy the contents of Value, which stays with the caller. The
// style's own part object remains the same, so pointers to it stay valid. Changed runs after the
// copy so that clients read the new values.
void TZuGroupBaseStyle::SetBody(TZuPanelBodyStyle* Value) {
  FBody->Assign(Value);
  Changed(seBody);
}

void TZuGroupBaseStyle::SetHeader(TZuPanelHeaderStyle* Value) {
  FHeader->Assign(Value);
  Changed(seHeader);
}

void TZuGroupBaseStyle::SetItems(TZuPanelLinkItemStyle* Value) {
  FItems->Assign(Value);
  Changed(seItems);
}

void TZuGroupBaseStyle::SetGroup(TZuGroupStyle* Value) {
  FGroup->Assign(Value);
  Changed(seGroup);
}

void TZuGroupBaseStyle::SetAnimation(TZuPanelAnimationStyle* Value) {
  FAnimation->Assign(Value);
  Changed(seAnimation);
}

// Colours, sizes and switches all travel as one integer, switches as 1 or 0. An unknown id gives
// 0, which is also a valid answer (black, or a switch that is off), so the result alone does not
// show whether the id was known.
vcl::Integer TZuGroupBaseStyle::GetOrdinaryStyleElement(vcl::Integer ElementId) {
  switch (ElementId) {
    case seBodyColor:
      return vcl::Integer(FBody->GetBodyColor());
    case seBodyBorderColor:
      return vcl::Integer(FBody->GetBorderColor());
    case seBodyBorderWidth:
      return FBody->GetBorderWidth();
    case seHeaderBorderColor:
      return vcl::Integer(FHeader->GetBorderColor());
    case seHeaderBorderWidth:
      return FHeader->GetBorderWidth();
    case seHeaderEdgeWidth:
      return FHeader->GetEdgeWidth();
    case seHeaderHeight:
      return FHeader->GetHeight();
    case seHeaderShowButton:
      return FHeader->GetShowButton() ? 1 : 0;
    case seItemsAlignOffset:
      return FItems->GetAlignOffset();
    case seItemsAutoAlign:
      return FItems->GetAutoAlign() ? 1 : 0;
    case seItemsColor:
      return vcl::Integer(FItems->GetColor());
    case seItemsSelectedColor:
      return vcl::Integer(FItems->GetSelectedColor());
    case seItemsStaticUnderline:
      return FItems->GetStaticUnderline() ? 1 : 0;
    case seGroupTopColor:
      return vcl::Integer(FGroup->GetGradient()->GetTopColor());
    case seGroupBottomColor:
      return vcl::Integer(FGroup->GetGradient()->GetBottomColor());
    case seAnimationEnabled:
      return FAnimation->GetEnabled() ? 1 : 0;
    case seAnimationSpeed:
      return vcl::Integer(FAnimation->GetSpeed());
    case seAnimationSteps:
      return vcl::Integer(FAnimation->GetSteps());
    default:
      return 0;
  }
}

// The objects returned remain owned by the style, so callers must not free them or keep them
// beyond its life. Ids that name a plain value, such as seHeaderHeight, give null.
vcl::TPersistent* TZuGroupBaseStyle::GetObjectStyleElement(vcl::Integer ElementId) {
  switch (ElementId) {
    case seBody:
      return FBody;
    case seBodyImage:
      return FBody->GetBodyImage();
    case seBodyFont:
      return FBody->GetFont();
    case seBodyGradient:
      return FBody->GetGradient();
    case seHeader:
      return FHeader;
    case seHeaderButton:
      return FHeader->GetButton();
    case seHeaderFocusFont:
      return FHeader->GetFocusFont();
    case seHeaderFocusRect:
      return FHeader->GetFocusRect();
    case seHeaderFont:
      return FHeader->GetFont();
    case seHeaderGradient:
      return FHeader->GetGradient();
    case seHeaderImage:
      return FHeader->GetHeaderImage();
    case seItems:
      return FItems;
    case seGroup:
      return FGroup;
    case seGroupImage:
      return FGroup->GetGroupImage();
    case seAnimation:
      return FAnimation;
    default:
      return nullptr;
  }
}

bool TZuGroupBaseStyle::StyledElementEnabled(vcl::Integer ElementId) {
  const auto within = [ElementId](vcl::Integer first, vcl::Integer last) {
    return ElementId >= first && ElementId <= last;
  };
  // The tests rely on the order of the ids: one added inside a range is enabled without further
  // code. The header is covered by two ranges, and an id placed between seHeaderButton and
  // seHeaderEdgeWidth is answered with false.
  return within(seBody, seBodyGradient) || within(seHeader, seHeaderButton) ||
         within(seHeaderEdgeWidth, seHeaderShowButton) || within(seItems, seItemsStaticUnderline) ||
         within(seGroup, seGroupImage) || within(seAnimation, seAnimationSteps);
}

// ---- TZuPanelStyleWrapper

void TZuPanelStyleWrapper::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuPanelStyleWrapper*>(Source);
  if (!source) return TChangeablePersistent::Assign(Source);
  AssignStyle(source->FStyle);
}

// Copies the four parts that concern panels and leaves the group part alone. Going through the
// setters reports a change for each part, so one call raises several reports. A null style leaves
// the present look as it is.
void TZuPanelStyleWrapper::AssignStyle(TZuGroupBaseStyle* Style) {
  if (!Style) return;
  FStyle->SetBody(Style->GetBody());
  FStyle->SetHeader(Style->GetHeader());
  FStyle->SetItems(Style->GetItems());
  FStyle->SetAnimation(Style->GetAnimation());
}

// ---- TZuGroupBaseStyleWrapper

TZuGroupBaseStyleWrapper::TZuGroupBaseStyleWrapper(TZuGroupBaseStyle* AStyle)
    : FStyle(AStyle), FPanels(new TZuPanelStyleWrapper(AStyle)) {
  // The style is borrowed and must not be null, as it is used here at once. The panel wrapper is
  // given the same style object, so both levels edit one set of values.
  FStyle->SetOnChange([this](vcl::TObject*) { Changed(); });
}

// The style outlives its wrapper; it must not call a wrapper that is gone.
TZuGroupBaseStyleWrapper::~TZuGroupBaseStyleWrapper() {
  FStyle->SetOnChange(nullptr);
  // Only the panel wrapper is freed. The style belongs to its creator, and TZuGroup frees its own
  // right after this wrapper.
  vcl::FreeAndNil(FPanels);
}

void TZuGroupBaseStyleWrapper::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuGroupBaseStyleWrapper*>(Source);
  if (!source) return TChangeablePersistent::Assign(Source);
  // AssignStyle leaves out the group part, so it is copied here on its own.
  FStyle->SetGroup(source->FStyle->GetGroup());
  FPanels->AssignStyle(source->FStyle);
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuPanelStyleWrapper)
  ZU_PROPERTY(Object, Body);
  ZU_PROPERTY(Object, Header);
  ZU_PROPERTY(Object, Items);
  ZU_PROPERTY(Object, Animation);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuGroupBaseStyleWrapper)
  ZU_PROPERTY(Object, Group);
  ZU_PROPERTY(Object, Panels);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
