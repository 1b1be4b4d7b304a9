/*
 * Converts colours between values, names and text, and resolves system colours to RGB. One
 * constant table serves both directions: the name and value lookups scan it in order, and
 * ColorNames exposes it to GetColorValues. The string conversions try that table first and fall
 * back to numbers, while RegisterColorIdents hands the same two lookups to the property system.
 * The lookups leave their output argument untouched when they fail.
 */
#include "platform/vcl/graphics/Color.h"

#include <iterator>

#include "platform/classes/TypInfo.h"
#include "platform/gdi/SystemColors.h"
#include "platform/rtl/IntConvert.h"
#include "platform/rtl/StringUtils.h"

namespace vcl {

namespace {

// Each value occurs once, so a value has a single name. clLtGray and clDkGray are left out because
// they equal clSilver and clGray: 0xC0C0C0 is always written as clSilver, and the text "clLtGray"
// is not recognised.
constexpr detail::TColorName kColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
};

constexpr const char* kColorIdentType = "TColor";

}  // namespace

// The pointer refers to static storage: it stays valid for the whole run and must not be freed.
const detail::TColorName* detail::ColorNames(Integer& Count) {
  Count = Integer(std::size(kColorNames));
  return kColorNames;
}

Integer ColorToRGB(TColor Color) {
  // System colours have the top bit set and are thus negative; the low byte is the system index.
  // clBtnFace, 0xFF00000F, asks for index 15.
  if (Color < 0) return Integer(win::GetSysColor(Color & 0xFF));
  return Color;
}

bool IdentToColor(std::string_view Ident, TColor& Color) {
  for (const detail::TColorName& entry : kColorNames) {
    if (SameText(Ident, entry.Name)) {
      Color = entry.Value;
      return true;
    }
  }
  return false;
}

bool ColorToIdent(TColor Color, String& Ident) {
  for (const detail::TColorName& entry : kColorNames) {
    // Compares unresolved values, so a plain colour that happens to look like clWindow on screen
    // is not given that name.
    if (entry.Value == Color) {
      Ident = entry.Name;
      return true;
    }
  }
  return false;
}

TColor StringToColor(std::string_view S) {
  TColor color = 0;
  if (IdentToColor(S, color)) return color;
  return StrToInt(S);
}

String ColorToString(TColor Color) {
  String ident;
  if (ColorToIdent(Color, ident)) return ident;
  // The form StringToColor reads back: 0x123456 has no name and becomes "$00123456".
  return String("$").append(IntToHex(Color, 8));
}

void RegisterColorIdents() {
  RegisterIntegerConsts(
      kColorIdentType,
      [](std::string_view ident, Int64& value) {
        // IdentToColor needs a TColor to write to, while the property system works with Int64; the
        // local bridges the two, and value is set only on success.
        TColor color = 0;
        if (!IdentToColor(ident, color)) return false;
        value = color;
        return true;
      },
      [](Int64 value, String& ident) { return ColorToIdent(TColor(value), ident); });
}

// Must use the same type name as the registration, which is why both share one constant.
void UnRegisterColorIdents() { UnRegisterIntegerConsts(kColorIdentType); }

}  // namespace vcl
