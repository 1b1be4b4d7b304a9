#pragma once
// TColor: 0x00BBGGRR for plain colours, 0xFF0000nn for system colour nn (resolved through
// ColorToRGB), clNone and clDefault as markers. Colour names convert both ways and are
// registered as the "TColor" idents, so form files write clRed rather than 255.

#include <string_view>

#include "platform/rtl/Types.h"

namespace vcl {

using TColor = Integer;

inline constexpr TColor clSystemColor = TColor(0xFF000000u);

inline constexpr TColor clScrollBar = clSystemColor | 0;
inline constexpr TColor clBackground = clSystemColor | 1;
inline constexpr TColor clActiveCaption = clSystemColor | 2;
inline constexpr TColor clInactiveCaption = clSystemColor | 3;
inline constexpr TColor clMenu = clSystemColor | 4;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowFrame = clSystemColor | 6;
inline constexpr TColor clMenuText = clSystemColor | 7;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clCaptionText = clSystemColor | 9;
inline constexpr TColor clActiveBorder = clSystemColor | 10;
inline constexpr TColor clInactiveBorder = clSystemColor | 11;
inline constexpr TColor clAppWorkSpace = clSystemColor | 12;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clInactiveCaptionText = clSystemColor | 19;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor cl3DDkShadow = clSystemColor | 21;
inline constexpr TColor cl3DLight = clSystemColor | 22;
inline constexpr TColor clInfoText = clSystemColor | 23;
inline constexpr TColor clInfoBk = clSystemColor | 24;
inline constexpr TColor clHotLight = clSystemColor | 26;
inline constexpr TColor clGradientActiveCaption = clSystemColor | 27;
inline constexpr TColor clGradientInactiveCaption = clSystemColor | 28;
inline constexpr TColor clMenuHighlight = clSystemColor | 29;
inline constexpr TColor clMenuBar = clSystemColor | 30;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clLtGray = 0xC0C0C0;
inline constexpr TColor clDkGray = 0x808080;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// System colours through the system colour table; every other value unchanged (so clNone
// stays 0x1FFFFFFF and matches no pixel).
Integer ColorToRGB(TColor Color);

// "clRed" <-> clRed, case-insensitive; false for a name or value not in the table.
bool IdentToColor(std::string_view Ident, TColor& Color);
bool ColorToIdent(TColor Color, String& Ident);
// A colour name, else an integer as StrToInt reads it ("255", "$0000FF"); raises EConvertError
// for anything else.
TColor StringToColor(std::string_view S);
// The colour's name, else "$" and eight hex digits.
String ColorToString(TColor Color);

// Calls Proc with every colour name, in the table's order.
template <class F>
void GetColorValues(F&& Proc);

namespace detail {
struct TColorName {
  TColor Value;
  const char* Name;
};
// The names in the framework's order: the standard colours, the extended ones, the system
// colours, then clNone and clDefault.
const TColorName* ColorNames(Integer& Count);
}  // namespace detail

template <class F>
void GetColorValues(F&& Proc) {
  Integer count = 0;
  const detail::TColorName* names = detail::ColorNames(count);
  for (Integer i = 0; i < count; ++i) Proc(String(names[i].Name));
}

// The "TColor" idents for the property tables.
void RegisterColorIdents();
void UnRegisterColorIdents();

}  // namespace vcl
