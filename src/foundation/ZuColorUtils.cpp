/*
 * Works on colours as three 8-bit channels, red in the lowest byte, taken apart by ChannelsOf and
 * rebuilt by ColorOf, which drops the top byte. Since that byte marks system colours, they have to
 * be resolved before channels are read; GetGradientColor and GetRenderingColor do so themselves,
 * while RgbToHsb and the lightness and contrast helpers take the colour as it is.
 * GetRenderingColor ties the parts together: it resolves the surface, turns a contrast kind into a
 * lighter or darker step by brightness, then shifts each channel.
 */
#include "src/foundation/ZuColorUtils.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/MulDiv.h"
#include "platform/gdi/SystemColors.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Math.h"

namespace zu {

using vcl::Byte;
using vcl::Integer;
using vcl::Single;

namespace {

struct TChannels {
  Integer Red = 0;
  Integer Green = 0;
  Integer Blue = 0;
};

TChannels ChannelsOf(TColor C) { return {C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF}; }

TColor ColorOf(Integer Red, Integer Green, Integer Blue) {
  return TColor(win::RGB(Byte(Red), Byte(Green), Byte(Blue)));
}

Single RoundHalfUp(Single X) { return std::floor(X + 0.5f); }

Single BrightnessOf(Integer Max) {
  // Only 255 may give 100 and only 0 may give 0: plain rounding would turn 254 (99.6) into 100 and
  // 1 (0.39) into 0, which IsLight would then count as dark.
  if (Max == 254) return 99;
  if (Max == 1) return 1;
  return RoundHalfUp(Single(Max) * 100.0f / 255.0f);
}

Integer GradientChannel(Integer From, Integer To, Integer Index, Integer Divisor) {
  // MulDiv rounds to the nearest whole number. From 0 to 100 with Count 4, Index 1 has divisor 2
  // and gives 50, and Index 2 has divisor 3 and gives 67.
  return (From + win::MulDiv(Index, To - From, Divisor)) & 0xFF;
}

// The factor stays single precision but the arithmetic is done in double, which is exact for
// these operands and gives what the platform's extended-precision evaluation gives
// (10 darkened by 0.3 is 6.99999988..., so 6).
Integer CorrectedChannel(Integer Channel, Single Factor) {
  const double factor = Factor;
  const double value = factor > 0 ? Channel + factor * (255 - Channel) : Channel * (1 + factor);
  // Clamped before narrowing, for factors beyond -1..1: channel 100 at factor -2 comes to -100 and
  // is stored as 0.
  return Integer(std::clamp<vcl::Int64>(vcl::Trunc(value), 0, 255));
}

Single LightnessFactorOf(TEdgeColorType Kind) {
  switch (Kind) {
    case DarkerThanSurface:
      return -LightnessStep;
    case DarkerDarkerThanSurface:
      return -LightnessDoubleStep;
    case LighterThanSurface:
      return LightnessStep;
    case LighterLighterThanSurface:
      return LightnessDoubleStep;
    default:
      return 0;
  }
}

bool IsLight(TColor C) {
  THSB hsb;
  RgbToHsb(C, hsb);
  return hsb.Brightness > ContrastThreshold;
}

Integer HexDigitValue(char Digit) {
  if (Digit >= '0' && Digit <= '9') return Digit - '0';
  if (Digit >= 'a' && Digit <= 'f') return Digit - 'a' + 10;
  if (Digit >= 'A' && Digit <= 'F') return Digit - 'A' + 10;
  return -1;
}

// Up to three hex pairs, red first; the first pair that is not two hex digits ends the reading.
TColor ColorFromHexPairs(std::string_view Digits) {
  Integer channels[3] = {0, 0, 0};
  // A pair needs both digits, so an odd last one is dropped: 12345 sets red to 18 and green to 52
  // and leaves blue 0.
  for (std::size_t i = 0; i < 3 && 2 * i + 1 < Digits.size(); ++i) {
    const Integer high = HexDigitValue(Digits[2 * i]);
    const Integer low = HexDigitValue(Digits[2 * i + 1]);
    if (high < 0 || low < 0) break;
    channels[i] = high * 16 + low;
  }
  return ColorOf(channels[0], channels[1], channels[2]);
}

}  // namespace

TColor IfThen(bool Condition, TColor A, TColor B) { return Condition ? A : B; }

TColor CheckTranslateColor(TColor C) {
  // The unsigned cast keeps the shift from copying the sign bit, without which the top byte would
  // never compare equal to 0xFF.
  if ((vcl::Cardinal(C) >> 24) != 0xFF) return C;
  return TColor(win::GetSysColor(C & 0xFFFFFF));
}

TColor GetGradientColor(TColor From, TColor To, Integer Index, Integer Count) {
  const TChannels from = ChannelsOf(vcl::ColorToRGB(From));
  const TChannels to = ChannelsOf(vcl::ColorToRGB(To));
  // Summed in 64 bits so that a large Count and Index cannot overflow.
  const Integer divisor = Integer((std::int64_t(Count) + Index) / 2);
  if (divisor == 0) return ColorOf(from.Red, from.Green, from.Blue);
  return ColorOf(GradientChannel(from.Red, to.Red, Index, divisor),
                 GradientChannel(from.Green, to.Green, Index, divisor),
                 GradientChannel(from.Blue, to.Blue, Index, divisor));
}

void RgbToHsb(TColor C, THSB& HSB) {
  const TChannels c = ChannelsOf(C);
  const Integer max = std::max({c.Red, c.Green, c.Blue});
  const Integer min = std::min({c.Red, c.Green, c.Blue});
  HSB.Brightness = BrightnessOf(max);
  if (max == min) {
    HSB.Hue = 0;
    HSB.Saturation = 0;
    return;
  }
  const Single delta = Single(max - min);
  Single hue = 0;
  if (c.Red == max) {
    hue = 60.0f * Single(c.Green - c.Blue) / delta;
    // Red with more blue than green falls below 0 and wraps round: (255, 0, 128) gives -30.1, so
    // 330.
    if (hue < 0) hue += 360.0f;
  } else if (c.Green == max) {
    hue = 120.0f + 60.0f * Single(c.Blue - c.Red) / delta;
  } else {
    hue = 240.0f + 60.0f * Single(c.Red - c.Green) / delta;
  }
  HSB.Hue = RoundHalfUp(hue);
  HSB.Saturation = RoundHalfUp(delta * 100.0f / Single(max));
}

TColor CreateColorWithCorrectedLightness(TColor C, Single Factor) {
  if (Factor == 0) return C;
  const TChannels c = ChannelsOf(C);
  return ColorOf(CorrectedChannel(c.Red, Factor), CorrectedChannel(c.Green, Factor),
                 CorrectedChannel(c.Blue, Factor));
}

TEdgeColorType GetContrastColorType(TColor C, TEdgeColorType Kind) {
  if (IsLight(C)) return Kind == Contrast ? DarkerThanSurface : DarkerDarkerThanSurface;
  return Kind == Contrast ? LighterThanSurface : LighterLighterThanSurface;
}

TColor GetFullContrastColor(TColor C) { return IsLight(C) ? vcl::clBlack : vcl::clWhite; }

TColor GetRenderingColor(TEdgeColorType Kind, TColor C) {
  C = CheckTranslateColor(C);
  // Must precede the switch: LightnessFactorOf gives 0 for both contrast kinds, so the surface
  // colour would come back unchanged.
  if (Kind == Contrast || Kind == EnhancedContrast) Kind = GetContrastColorType(C, Kind);
  switch (Kind) {
    case SurfaceColor:
      return C;
    case FullContrast:
      return GetFullContrastColor(C);
    default:
      return CreateColorWithCorrectedLightness(C, LightnessFactorOf(Kind));
  }
}

TColor GetColorFromString(std::string_view Text, TColor Default) {
  if (!Text.empty() && Text.front() == '#') return ColorFromHexPairs(Text.substr(1, 6));
  try {
    return vcl::StringToColor(Text);
  } catch (const vcl::Exception&) {
    return Default;
  }
}

}  // namespace zu
