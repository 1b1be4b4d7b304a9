#pragma once
// Colour arithmetic shared by the controls: system colour resolution, gradient steps, hue,
// saturation and brightness, lightening and darkening, edge colours relative to a surface, and
// colours read from text. Every routine is a pure function of its arguments apart from reading
// the current system colours.

#include <string_view>

#include "platform/classes/TypInfo.h"
#include "platform/rtl/Types.h"
#include "platform/vcl/graphics/Color.h"

namespace zu {

using vcl::TColor;

// The colour of an edge drawn beside a surface of a given colour.
enum TEdgeColorType {
  SurfaceColor,
  DarkerThanSurface,
  DarkerDarkerThanSurface,
  LighterThanSurface,
  LighterLighterThanSurface,
  Contrast,
  EnhancedContrast,
  FullContrast,
};
ZU_ENUM(TEdgeColorType, SurfaceColor, DarkerThanSurface, DarkerDarkerThanSurface,
        LighterThanSurface, LighterLighterThanSurface, Contrast, EnhancedContrast, FullContrast)

// Hue in degrees (0..360), saturation and brightness in percent; each a whole number.
struct THSB {
  vcl::Single Hue = 0;
  vcl::Single Saturation = 0;
  vcl::Single Brightness = 0;
};

// A brightness in percent above this counts as light.
inline constexpr vcl::Single ContrastThreshold = 0.4f;
// Lightness factors of one and two steps.
inline constexpr vcl::Single LightnessStep = 0.3f;
inline constexpr vcl::Single LightnessDoubleStep = 0.5f;

TColor IfThen(bool Condition, TColor A, TColor B);

// A value whose highest byte is 0xFF names the system colour with index C and 0xFFFFFF;
// anything else (clNone included) is returned unchanged.
TColor CheckTranslateColor(TColor C);

// Step Index of Count from From to To (both resolved first): each channel is
// From + MulDiv(Index, To - From, (Count + Index) div 2), truncated to 8 bits. The colour is
// From at 0 and reaches To at Count (already at Count - 1 for Count >= 2). When the divisor
// is 0 (Count + Index below 2) the answer is the resolved From.
TColor GetGradientColor(TColor From, TColor To, vcl::Integer Index, vcl::Integer Count);

// The colour is taken as given; callers resolve system colours first.
void RgbToHsb(TColor C, THSB& HSB);

// Moves each channel towards white (Factor > 0: c + Factor * (255 - c)) or black
// (Factor < 0: c * (1 + Factor)), truncated toward zero. Factors beyond -1..1 end at black or
// white. The colour is not resolved first.
TColor CreateColorWithCorrectedLightness(TColor C, vcl::Single Factor);

// For Kind Contrast: DarkerThanSurface on a light C, else LighterThanSurface; for any other
// Kind the double-step types. Only a colour whose largest byte is 0 counts as dark.
TEdgeColorType GetContrastColorType(TColor C, TEdgeColorType Kind);
// Black on a light C, white on a dark one.
TColor GetFullContrastColor(TColor C);
// The edge colour of Kind beside a surface of colour C (resolved first).
TColor GetRenderingColor(TEdgeColorType Kind, TColor C);

// "#rrggbb" (hexadecimal, red first; reading stops at the first character that is not a hex
// digit and leaves the remaining channels 0), else a colour name or number as StringToColor
// reads it. Text that cannot be read, and empty text, give Default.
TColor GetColorFromString(std::string_view Text, TColor Default);

}  // namespace zu
