#pragma once
// The ready-made styles a form places beside a group or a panel and assigns to its CustomStyle:
//
//   TZuCustomComponentStyle          the plain look, every setting editable (Panels, Group)
//   TZuCustomAnimatedComponentStyle  a base that publishes only the animation settings
//   TZuQuorvaneComponentStyle        the vendor look: blue headers with a glassy face and chevrons
//   TZuXPComponentStyle              the XP look: the theme's explorer-bar parts while themes are
//                                    on, a bitmap fallback of buttons on the plain look otherwise
//
// The vendor and XP looks read their images from the library's resources of type "STYLEDATA".

#include "src/panels/ZuPanelStyles.h"

namespace zu {

// The type of the library's style images.
inline constexpr const char* kStyleDataResourceType = "STYLEDATA";

class TZuCustomComponentStyle : public TZuGroupBaseStyle {
  ZU_CLASS(TZuCustomComponentStyle, TZuGroupBaseStyle)
  ZU_PUBLISHED_TABLE

  explicit TZuCustomComponentStyle(vcl::TComponent* AOwner);
  ~TZuCustomComponentStyle() override;

  TZuPanelStyleWrapper* GetPanels() const { return FPanels; }
  void SetPanels(TZuPanelStyleWrapper* Value) { FPanels->Assign(Value); }
  using TZuGroupBaseStyle::GetGroup;
  using TZuGroupBaseStyle::SetGroup;

 private:
  TZuPanelStyleWrapper* FPanels = nullptr;
};

class TZuCustomAnimatedComponentStyle : public TZuGroupBaseStyle {
  ZU_CLASS(TZuCustomAnimatedComponentStyle, TZuGroupBaseStyle)
  ZU_PUBLISHED_TABLE

  explicit TZuCustomAnimatedComponentStyle(vcl::TComponent* AOwner) : TZuGroupBaseStyle(AOwner) {}

  TZuPanelAnimationStyle* GetAnimationStyle() const { return GetAnimation(); }
  void SetAnimationStyle(TZuPanelAnimationStyle* Value) { GetAnimation()->Assign(Value); }
};

class TZuQuorvaneComponentStyle : public TZuCustomAnimatedComponentStyle {
  ZU_CLASS(TZuQuorvaneComponentStyle, TZuCustomAnimatedComponentStyle)

  explicit TZuQuorvaneComponentStyle(vcl::TComponent* AOwner);

  // The header face and the button images; a missing or unreadable resource leaves the style
  // without that image and those after it.
  void LoadImages();
  vcl::TImageList* GetImageList() const { return FImages; }

 private:
  vcl::TImageList* FImages = nullptr;
};

class TZuXPComponentStyle : public TZuCustomAnimatedComponentStyle {
  ZU_CLASS(TZuXPComponentStyle, TZuCustomAnimatedComponentStyle)

  explicit TZuXPComponentStyle(vcl::TComponent* AOwner);
  ~TZuXPComponentStyle() override;

  // Themed parts while themes are on (not at design time), the fallback buttons otherwise.
  void LoadImages();
  vcl::TImageList* GetImageList() const { return FImages; }

  // Only while the theme services have themes on, and neither designing nor going.
  bool StyleEnabled() override;
  // The themed group bitmap for seGroupImage while the style is enabled.
  vcl::TPersistent* GetObjectStyleElement(vcl::Integer ElementId) override;
  bool StyledElementEnabled(vcl::Integer ElementId) override;
  // Draws the themed images again while the style is enabled.
  vcl::Integer UpdateStyleData(vcl::Integer ElementId) override;

 private:
  void LoadFallbackImages();
  void DrawThemedImages();

  vcl::TImageList* FImages = nullptr;
  vcl::TBitmap* FGroupBitmap = nullptr;
};

// Applies the plain look on top of a group base style's defaults.
void ApplyPlainLook(TZuGroupBaseStyle* Style);

}  // namespace zu
