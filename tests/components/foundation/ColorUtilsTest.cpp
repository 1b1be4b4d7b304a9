#include <gtest/gtest.h>

#include "platform/gdi/WinTypes.h"
#include "src/foundation/ZuColorUtils.h"

namespace {

using namespace zu;
using vcl::TColor;

TColor Rgb(int r, int g, int b) {
  return TColor(win::RGB(win::BYTE(r), win::BYTE(g), win::BYTE(b)));
}

constexpr TColor kSilver = 0xC0C0C0;  // clBtnFace in the classic scheme

TEST(ColorUtilsTest, IfThenPicksByCondition) {
  EXPECT_EQ(zu::IfThen(true, vcl::clRed, vcl::clBlue), vcl::clRed);
  EXPECT_EQ(zu::IfThen(false, vcl::clRed, vcl::clBlue), vcl::clBlue);
}

TEST(ColorUtilsTest, CheckTranslateColorResolvesOnlyTheSystemByte) {
  struct Case {
    TColor In;
    TColor Out;
  } cases[] = {
      {vcl::clBtnFace, kSilver},
      {vcl::clNone, vcl::clNone},        // high byte 0x1F stays
      {vcl::clDefault, vcl::clDefault},  // high byte 0x20 stays
      {Rgb(1, 2, 3), Rgb(1, 2, 3)},
      // The whole low 24 bits are the index, so this is no colour of the table.
      {TColor(0xFF010005u), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckTranslateColor(c.In), c.Out) << std::hex << c.In;
}

TEST(ColorUtilsTest, GradientColorSteps) {
  struct Case {
    TColor From, To;
    int Index, Count;
    TColor Expected;
  } cases[] = {
      {vcl::clBlack, vcl::clWhite, 0, 10, vcl::clBlack},
      {vcl::clBlack, vcl::clWhite, 10, 10, vcl::clWhite},
      {vcl::clBlack, vcl::clWhite, 5, 10, Rgb(182, 182, 182)},  // MulDiv(5, 255, 7)
      {vcl::clBlack, vcl::clWhite, 9, 10, vcl::clWhite},        // d = 9 reaches To early
      // Halves round away from zero in both directions.
      {vcl::clBlack, vcl::clWhite, 1, 3, Rgb(128, 128, 128)},
      {vcl::clWhite, vcl::clBlack, 1, 3, Rgb(127, 127, 127)},
      // Channels move on their own: +120, -100, 0.
      {Rgb(10, 200, 30), Rgb(250, 0, 30), 3, 10, Rgb(130, 100, 30)},
      // System colours are resolved before the arithmetic.
      {vcl::clBtnFace, vcl::clBlack, 0, 4, kSilver},
      // A zero divisor answers From (resolved), not From lowered by one.
      {Rgb(10, 20, 30), vcl::clWhite, 0, 1, Rgb(10, 20, 30)},
      {Rgb(10, 20, 30), vcl::clWhite, 0, 0, Rgb(10, 20, 30)},
      {vcl::clBtnFace, vcl::clWhite, 0, 1, kSilver},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetGradientColor(c.From, c.To, c.Index, c.Count), c.Expected)
        << std::hex << c.From << " -> " << c.To << std::dec << " at " << c.Index << "/" << c.Count;
  }
}

TEST(ColorUtilsTest, RgbToHsb) {
  struct Case {
    TColor C;
    float Hue, Saturation, Brightness;
  } cases[] = {
      {Rgb(255, 0, 0), 0, 100, 100},
      {Rgb(254, 0, 0), 0, 100, 99},  // would round to 100
      {Rgb(1, 0, 0), 0, 100, 1},     // would round to 0
      {Rgb(128, 128, 128), 0, 0, 50},
      {Rgb(254, 254, 254), 0, 0, 99},
      {Rgb(0, 0, 0), 0, 0, 0},
      {Rgb(255, 255, 0), 60, 100, 100},
      {Rgb(0, 255, 0), 120, 100, 100},
      {Rgb(0, 255, 255), 180, 100, 100},
      {Rgb(0, 0, 255), 240, 100, 100},
      {Rgb(255, 0, 255), 300, 100, 100},  // negative red-sector hue wraps
      {Rgb(255, 0, 1), 360, 100, 100},    // 359.76 rounds up to 360
      {Rgb(255, 128, 0), 30, 100, 100},
      // Halves round up: hue 0.5 -> 1, saturation 0.5 -> 1.
      {Rgb(200, 81, 80), 1, 60, 78},
      {Rgb(200, 199, 199), 0, 1, 78},
  };
  for (const Case& c : cases) {
    THSB hsb;
    RgbToHsb(c.C, hsb);
    EXPECT_EQ(hsb.Hue, c.Hue) << std::hex << c.C;
    EXPECT_EQ(hsb.Saturation, c.Saturation) << std::hex << c.C;
    EXPECT_EQ(hsb.Brightness, c.Brightness) << std::hex << c.C;
  }
}

TEST(ColorUtilsTest, CorrectedLightness) {
  struct Case {
    TColor C;
    float Factor;
    TColor Expected;
  } cases[] = {
      {Rgb(100, 150, 200), 0.5f, Rgb(177, 202, 227)},
      {Rgb(100, 150, 200), -0.5f, Rgb(50, 75, 100)},
      {Rgb(100, 150, 200), 0.3f, Rgb(146, 181, 216)},
      {Rgb(0, 0, 0), 0.3f, Rgb(76, 76, 76)},
      {Rgb(255, 255, 255), -0.3f, Rgb(178, 178, 178)},
      // The single-precision factor -0.3f is slightly below -0.3: 10 * 0.69999998... = 6.99...
      {Rgb(10, 10, 10), -0.3f, Rgb(6, 6, 6)},
      // Factor 0 returns the value itself, unresolved.
      {vcl::clBtnFace, 0.0f, vcl::clBtnFace},
      // Factors beyond -1..1 end at white and black.
      {Rgb(100, 150, 200), 2.0f, Rgb(255, 255, 255)},
      {Rgb(100, 150, 200), -2.0f, Rgb(0, 0, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CreateColorWithCorrectedLightness(c.C, c.Factor), c.Expected)
        << std::hex << c.C << " by " << c.Factor;
  }
}

TEST(ColorUtilsTest, ContrastTypesCountOnlyBlackAsDark) {
  struct Case {
    TColor C;
    TEdgeColorType Kind, Expected;
  } cases[] = {
      {vcl::clBlack, Contrast, LighterThanSurface},
      {vcl::clBlack, EnhancedContrast, LighterLighterThanSurface},
      {Rgb(1, 0, 0), Contrast, DarkerThanSurface},  // brightness 1 > 0.4
      {vcl::clNavy, EnhancedContrast, DarkerDarkerThanSurface},
      {vcl::clWhite, FullContrast, DarkerDarkerThanSurface},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetContrastColorType(c.C, c.Kind), c.Expected) << std::hex << c.C;

  EXPECT_EQ(GetFullContrastColor(vcl::clBlack), vcl::clWhite);
  EXPECT_EQ(GetFullContrastColor(Rgb(0, 1, 0)), vcl::clBlack);
  EXPECT_EQ(GetFullContrastColor(vcl::clWhite), vcl::clBlack);
}

TEST(ColorUtilsTest, RenderingColors) {
  struct Case {
    TEdgeColorType Kind;
    TColor C;
    TColor Expected;
  } cases[] = {
      {Contrast, vcl::clBlack, Rgb(76, 76, 76)},
      {Contrast, vcl::clNavy, Rgb(0, 0, 89)},  // 128 * 0.69999998...
      {EnhancedContrast, vcl::clBlack, Rgb(127, 127, 127)},
      {EnhancedContrast, vcl::clWhite, Rgb(127, 127, 127)},
      {SurfaceColor, vcl::clBtnFace, kSilver},
      {DarkerThanSurface, vcl::clWhite, Rgb(178, 178, 178)},
      {DarkerDarkerThanSurface, Rgb(100, 150, 200), Rgb(50, 75, 100)},
      {LighterThanSurface, Rgb(100, 150, 200), Rgb(146, 181, 216)},
      {LighterLighterThanSurface, Rgb(100, 150, 200), Rgb(177, 202, 227)},
      {FullContrast, vcl::clBlack, vcl::clWhite},
      {FullContrast, vcl::clBtnFace, vcl::clBlack},
      // The surface is resolved before it is darkened: silver 192 * 0.69999998... = 134.4.
      {Contrast, vcl::clBtnFace, Rgb(134, 134, 134)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetRenderingColor(c.Kind, c.C), c.Expected)
        << "kind " << c.Kind << std::hex << " colour " << c.C;
  }
}

TEST(ColorUtilsTest, ColorFromString) {
  constexpr TColor kDefault = 0x123456;
  struct Case {
    const char* Text;
    TColor Expected;
  } cases[] = {
      {"#ff8000", Rgb(255, 128, 0)},
      {"#FF8000", Rgb(255, 128, 0)},
      {"#12345678", Rgb(0x12, 0x34, 0x56)},  // only six digits are read
      {"#ff80", Rgb(255, 128, 0)},
      {"#ff8", Rgb(255, 0, 0)},     // a lone digit writes nothing
      {"#ff:000", Rgb(255, 0, 0)},  // ':' is no hex digit, and reading stops there
      {"#zzzzzz", vcl::clBlack},
      {"#", vcl::clBlack},
      {"clRed", vcl::clRed},
      {"clbtnface", vcl::clBtnFace},  // names are not resolved
      {"255", 255},
      {"$FF0000", vcl::clBlue},
      {"nonsense", kDefault},
      {"", kDefault},
      {"12abc", kDefault},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetColorFromString(c.Text, kDefault), c.Expected) << '"' << c.Text << '"';
}

}  // namespace
