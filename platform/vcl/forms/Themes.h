#pragma once
// Theme services: whether visual themes are on (off by default, switched by programs and
// tests), and the runtime's own drawing of the few themed elements the library uses: check
// boxes, push buttons, header items, tabs and explorer-bar parts.

#include "platform/gdi/WinTypes.h"
#include "platform/rtl/Types.h"

namespace vcl {

enum TThemedElement { teButton, teHeader, teTab, teExplorerBar };

enum TThemedButton {
  tbButtonDontCare,
  tbPushButtonNormal,
  tbPushButtonHot,
  tbPushButtonPressed,
  tbPushButtonDisabled,
  tbPushButtonDefaulted,
  tbCheckBoxUncheckedNormal,
  tbCheckBoxUncheckedHot,
  tbCheckBoxUncheckedPressed,
  tbCheckBoxUncheckedDisabled,
  tbCheckBoxCheckedNormal,
  tbCheckBoxCheckedHot,
  tbCheckBoxCheckedPressed,
  tbCheckBoxCheckedDisabled,
  tbCheckBoxMixedNormal,
  tbCheckBoxMixedHot,
  tbCheckBoxMixedPressed,
  tbCheckBoxMixedDisabled,
};

enum TThemedHeader {
  thHeaderDontCare,
  thHeaderItemNormal,
  thHeaderItemHot,
  thHeaderItemPressed,
};

enum TThemedTab {
  ttTabDontCare,
  ttTabItemNormal,
  ttTabItemHot,
  ttTabItemSelected,
  ttTabItemDisabled,
  ttPane,
};

enum TThemedExplorerBar {
  tebExplorerBarDontCare,
  tebHeaderBackgroundNormal,
  tebNormalGroupBackground,
  tebNormalGroupCollapseNormal,
  tebNormalGroupCollapseHot,
  tebNormalGroupCollapsePressed,
  tebNormalGroupExpandNormal,
  tebNormalGroupExpandHot,
  tebNormalGroupExpandPressed,
  tebNormalGroupHead,
};

// The system's part and state numbers of an element (BP_CHECKBOX = 3 with CBS_CHECKEDNORMAL =
// 5, ...).
struct TThemedElementDetails {
  TThemedElement Element = teButton;
  Integer Part = 0;
  Integer State = 0;
};

class TThemeServices {
 public:
  bool GetThemesEnabled() const { return FThemesEnabled; }
  void SetThemesEnabled(bool Value) { FThemesEnabled = Value; }

  TThemedElementDetails GetElementDetails(TThemedButton Detail) const;
  TThemedElementDetails GetElementDetails(TThemedHeader Detail) const;
  TThemedElementDetails GetElementDetails(TThemedTab Detail) const;
  TThemedElementDetails GetElementDetails(TThemedExplorerBar Detail) const;

  // Draws the element into R (clipped to ClipRect when given). Draws nothing for an element
  // the runtime does not know.
  void DrawElement(win::HDC DC, const TThemedElementDetails& Details, const win::RECT& R,
                   const win::RECT* ClipRect = nullptr) const;

 private:
  bool FThemesEnabled = false;
};

// The one theme services object.
TThemeServices& ThemeServices();

}  // namespace vcl
