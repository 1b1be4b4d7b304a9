#pragma once
// The XP look as it shows while visual themes are on, whatever the theme switch of the program
// says, so that the gallery shows both XP looks side by side: the theme's explorer-bar parts, and
// (in the plain TZuXPComponentStyle) the fallback buttons on the plain look.

#include "src/panels/ZuComponentStyles.h"

namespace gallery {

class TGalleryThemedXPStyle : public zu::TZuXPComponentStyle {
  ZU_CLASS(TGalleryThemedXPStyle, zu::TZuXPComponentStyle)

  explicit TGalleryThemedXPStyle(vcl::TComponent* AOwner);

  bool StyleEnabled() override { return !IsDesigning() && !IsDestroying(); }
};

}  // namespace gallery
