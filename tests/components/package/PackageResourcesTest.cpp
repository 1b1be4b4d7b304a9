// The resources the library carries: each one is registered by the start-up, loads through the
// framework's readers, and has the size, depth and layout it is described with.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/WaveFile.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/classes/Resources.h"
#include "platform/rtl/Exception.h"
#include "platform/user/Backend.h"
#include "platform/user/Sound.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/PngImage.h"
#include "src/package/ZuPackage10.h"
#include "src/package/ZuResources.h"

namespace zutest {
namespace {

using namespace vcl;
using Bytes = std::vector<Byte>;

// Red goes into the lowest byte and blue into the third, as a TColor holds them: Rgb(30, 73, 189)
// is 0xBD491E.
constexpr TColor Rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

constexpr TColor kRed = Rgb(255, 0, 0);
constexpr TColor kWhite = Rgb(255, 255, 255);
constexpr TColor kBlack = Rgb(0, 0, 0);
constexpr TColor kGrey = Rgb(128, 128, 128);

// Reads the resource raw, without any image or sound decoding, so tests can check the stored
// layout byte by byte. A name that is not registered makes the stream's constructor throw.
Bytes ResourceBytes(const TResourceName& name, const TResourceName& type) {
  TResourceStream stream(HInstance, name, type);
  Bytes bytes(std::size_t(stream.GetSize()));
  stream.ReadBuffer(bytes.data(), Int64(bytes.size()));
  return bytes;
}

// Low byte first: 0x0E 0x05 gives 14 + 5 * 256 = 1294. There is no range check, so the caller
// makes sure that the bytes exist.
std::uint32_t Le16(const Bytes& bytes, std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); }
std::uint32_t Le32(const Bytes& bytes, std::size_t at) {
  return Le16(bytes, at) | (Le16(bytes, at + 2) << 16);
}
std::string Tag(const Bytes& bytes, std::size_t at) {
  return std::string(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + 4));
}

// The BITMAPINFOHEADER fields that say what a bitmap is.
struct DibHeader {
  std::uint32_t size, width, height, planes, bits, compression, colorsUsed;
};
// The argument at is where the info header starts: 0 in an RT_BITMAP resource, 14 in a whole BMP
// file, behind the file header. Bytes up to at + 35 are read.
DibHeader DibHeaderAt(const Bytes& bytes, std::size_t at) {
  return {Le32(bytes, at),      Le32(bytes, at + 4),  Le32(bytes, at + 8), Le16(bytes, at + 12),
          Le16(bytes, at + 14), Le32(bytes, at + 16), Le32(bytes, at + 32)};
}

// The STYLEDATA bitmaps are whole BMP files and are loaded from a stream, unlike the RT_BITMAP
// ones, which LoadFromResourceName takes. The caller owns the result.
std::unique_ptr<TBitmap> StyleBitmap(const char* name) {
  TResourceStream stream(HInstance, name, "STYLEDATA");
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->LoadFromStream(stream);
  return bitmap;
}

// The pixels of one frame of a strip, counted by colour.
Integer CountInFrame(TBitmap& strip, Integer frame, Integer frameWidth, TColor color) {
  // Covers the full height and the columns from frame * frameWidth up to the next frame: frame 1
  // of width 9 is x 9 to 17.
  Integer count = 0;
  for (Integer y = 0; y < strip.GetHeight(); ++y)
    for (Integer x = frame * frameWidth; x < (frame + 1) * frameWidth; ++x)
      count += strip.GetCanvas()->GetPixel(x, y) == color;
  return count;
}

class PackageResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { zu::RegisterPackageResources(); }
  void TearDown() override { zu::UnregisterPackageResources(); }
};

// Uses plain TEST without the fixture, because it checks InitializePackage and FinalizePackage
// themselves and must not find the resources registered beforehand.
TEST(PackageResourcesStartUp, TheStartUpRegistersEveryResourceAndTheShutDownTakesThemOut) {
  struct Expected {
    TResourceName type, name;
  };
  const Expected expected[] = {
      {RT_BITMAP, "ZUSECTION_CROSS"},
      {RT_BITMAP, "ZUHEADER_SORT_ARROWS"},
      {"STYLEDATA", "QUORVANE_HEADER_IMAGE"},
      {"STYLEDATA", "QUORVANE_HEADER_BUTTON"},
      {"STYLEDATA", "XP_HEADER_BUTTON"},
      {"WAVE", 1001},
      {RT_MANIFEST, 1},
  };
  // Comparing the counts keeps the list above complete: a resource added to the library but not to
  // the list fails here.
  EXPECT_EQ(zu::EmbeddedResources().size(), std::size(expected));
  zu::InitializePackage();
  for (const Expected& resource : expected)
    EXPECT_NE(FindResource(HInstance, resource.name, resource.type), nullptr)
        << resource.type.ToString() << " " << resource.name.ToString();
  // Names and types are found without regard to case, as the platform's are.
  EXPECT_NO_THROW(TResourceStream(HInstance, "xp_header_button", "StyleData"));
  zu::FinalizePackage();
  for (const Expected& resource : expected)
    EXPECT_EQ(FindResource(HInstance, resource.name, resource.type), nullptr);
  EXPECT_THROW(TResourceStream(HInstance, "XP_HEADER_BUTTON", "STYLEDATA"), EResNotFound);
}

TEST_F(PackageResourcesTest, SectionCrossIsAMinusAndAPlusOnAShadedFace) {
  const Bytes dib = ResourceBytes("ZUSECTION_CROSS", RT_BITMAP);
  const DibHeader header = DibHeaderAt(dib, 0);  // a bitmap resource has no file header
  EXPECT_EQ(header.size, 40u);
  EXPECT_EQ(header.width, 18u);
  EXPECT_EQ(header.height, 9u);
  EXPECT_EQ(header.bits, 24u);
  EXPECT_EQ(dib.size(), 40u + 9 * 56);  // rows of 54 bytes, padded to 56

  TBitmap cross;
  cross.LoadFromResourceName(HInstance, "ZUSECTION_CROSS");
  ASSERT_EQ(cross.GetWidth(), 18);
  ASSERT_EQ(cross.GetHeight(), 9);
  TCanvas& canvas = *cross.GetCanvas();
  const TColor border = Rgb(143, 147, 150);
  for (Integer left : {0, 9}) {
    for (Integer i = 0; i < 9; ++i) {
      EXPECT_EQ(canvas.GetPixel(left + i, 0), border);
      EXPECT_EQ(canvas.GetPixel(left + i, 8), border);
      EXPECT_EQ(canvas.GetPixel(left, i), border);
      EXPECT_EQ(canvas.GetPixel(left + 8, i), border);
    }
    EXPECT_EQ(canvas.GetPixel(left + 1, 1), kWhite) << "the face starts white at the top";
    EXPECT_LT(canvas.GetPixel(left + 1, 7) & 0xFF, 0xFF) << "and ends grey at the bottom";
    for (Integer x = 2; x <= 6; ++x) EXPECT_EQ(canvas.GetPixel(left + x, 4), kBlack);
  }
  // The bar from x 2 to 6 is 5 pixels. The plus has a second bar of 5 crossing it in one shared
  // pixel: 5 + 5 - 1 = 9.
  EXPECT_EQ(CountInFrame(cross, 0, 9, kBlack), 5) << "a minus";
  EXPECT_EQ(CountInFrame(cross, 1, 9, kBlack), 9) << "a plus";
  for (Integer y = 2; y <= 6; ++y) EXPECT_EQ(canvas.GetPixel(13, y), kBlack);
}

TEST_F(PackageResourcesTest, SortArrowsAreSilverTrianglesOnRedIn16Colours) {
  const Bytes dib = ResourceBytes("ZUHEADER_SORT_ARROWS", RT_BITMAP);
  const DibHeader header = DibHeaderAt(dib, 0);
  EXPECT_EQ(header.width, 18u);
  EXPECT_EQ(header.height, 9u);
  EXPECT_EQ(header.bits, 4u);
  EXPECT_EQ(header.colorsUsed, 16u);
  // Header, 16 palette entries of 4 bytes, then 9 rows: 18 pixels at 4 bits are 9 bytes, padded to
  // 12. In all 40 + 64 + 108 = 212.
  EXPECT_EQ(dib.size(), 40u + 16 * 4 + 9 * 12);

  TBitmap arrows;
  arrows.LoadFromResourceName(HInstance, "ZUHEADER_SORT_ARROWS");
  ASSERT_EQ(arrows.GetWidth(), 18);
  ASSERT_EQ(arrows.GetHeight(), 9);
  // Silver pixels per row: frame 0 widens downwards (points up), frame 1 the other way.
  const std::vector<Integer> up = {0, 0, 1, 3, 5, 7, 0, 0, 0};
  // Read from the end the rows are 0, 0, 0, 7, 5, 3, 1, 0, 0, so frame 1 narrows downwards.
  std::vector<Integer> down(up.rbegin(), up.rend());
  for (Integer frame = 0; frame < 2; ++frame) {
    std::vector<Integer> silver;
    for (Integer y = 0; y < 9; ++y) {
      Integer count = 0;
      for (Integer x = 9 * frame; x < 9 * frame + 9; ++x) {
        const TColor pixel = arrows.GetCanvas()->GetPixel(x, y);
        EXPECT_TRUE(pixel == clSilver || pixel == kRed) << x << "," << y;
        count += pixel == clSilver;
      }
      silver.push_back(count);
    }
    EXPECT_EQ(silver, frame == 0 ? up : down) << "frame " << frame;
  }
  // Column 4 is the middle of 0 to 8, so the tip in row 2 sits in the centre; the counts per row
  // alone would not show that.
  EXPECT_EQ(arrows.GetCanvas()->GetPixel(4, 2), clSilver) << "centred";
}

TEST_F(PackageResourcesTest, QuorvaneHeaderImageIsAnRgbaPngWithRoundedTopCorners) {
  const Bytes file = ResourceBytes("QUORVANE_HEADER_IMAGE", "STYLEDATA");
  ASSERT_GE(file.size(), 8u);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 8),
            (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));

  TResourceStream stream(HInstance, "QUORVANE_HEADER_IMAGE", "STYLEDATA");
  TPNGObject png;
  png.LoadFromStream(stream);
  ASSERT_EQ(png.GetWidth(), 3);
  ASSERT_EQ(png.GetHeight(), 23);
  EXPECT_EQ(png.GetHeader()->GetColorType(), 6);
  EXPECT_EQ(png.GetHeader()->GetBitDepth(), 8);
  EXPECT_EQ(png.GetHeader()->GetInterlaceMethod(), 0);

  // Scanlines hold blue, green, red; the alpha sits beside them.
  auto rgb = [&](Integer x, Integer y) {
    const Byte* row = static_cast<const Byte*>(png.Scanline(y));
    return Rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
  };
  const TColor outline = Rgb(30, 73, 189);
  // The two corners of the top row are fully transparent and the middle is opaque; that is the
  // whole rounding, as the rows below are opaque throughout.
  EXPECT_EQ(std::vector<Byte>(png.AlphaScanline(0), png.AlphaScanline(0) + 3),
            (std::vector<Byte>{0, 255, 0}));
  EXPECT_EQ(rgb(0, 0), kWhite);
  EXPECT_EQ(rgb(1, 0), outline);
  for (Integer y = 1; y < 23; ++y) {
    EXPECT_EQ(std::vector<Byte>(png.AlphaScanline(y), png.AlphaScanline(y) + 3),
              (std::vector<Byte>{255, 255, 255}));
    EXPECT_EQ(rgb(0, y), outline);
    EXPECT_EQ(rgb(2, y), outline);
  }
  // Column 1 lies between the outlines. Its upper half is checked at its first and last row, 1 and
  // 11, and its lower half at 12 and 22.
  EXPECT_EQ(rgb(1, 1), Rgb(162, 221, 255));
  EXPECT_EQ(rgb(1, 11), Rgb(105, 169, 250));
  EXPECT_EQ(rgb(1, 12), Rgb(48, 136, 237)) << "the dark half starts at row 12";
  EXPECT_EQ(rgb(1, 22), Rgb(38, 95, 203));
}

TEST_F(PackageResourcesTest, StyleButtonStripsAreWholeBottomUp24BitFiles) {
  struct Strip {
    const char* name;
    std::uint32_t width, height;
  };
  for (const Strip& strip :
       {Strip{"QUORVANE_HEADER_BUTTON", 64, 16}, Strip{"XP_HEADER_BUTTON", 72, 18}}) {
    SCOPED_TRACE(strip.name);
    const Bytes file = ResourceBytes(strip.name, "STYLEDATA");
    // Rows of 192 and 216 bytes are multiples of 4 already, so the pixels take 192 * 16 = 3072 and
    // 216 * 18 = 3888 bytes.
    const std::uint32_t pixelBytes = strip.width * 3 * strip.height;  // no padding needed
    EXPECT_EQ(Tag(file, 0).substr(0, 2), "BM");
    EXPECT_EQ(Le32(file, 2), 54 + pixelBytes);
    EXPECT_EQ(Le32(file, 10), 54u);
    const DibHeader header = DibHeaderAt(file, 14);
    EXPECT_EQ(header.width, strip.width);
    // A top-down bitmap stores a negative height, which read as unsigned would be huge, such as
    // 4294967280 for -16, and fail here.
    EXPECT_EQ(header.height, strip.height) << "positive: bottom-up";
    EXPECT_EQ(header.bits, 24u);
    EXPECT_EQ(header.compression, 0u);
    EXPECT_EQ(file.size(), 54 + pixelBytes);
  }
}

TEST_F(PackageResourcesTest, QuorvaneButtonsAreLightBlueAndWhiteDoubleChevrons) {
  const std::unique_ptr<TBitmap> strip = StyleBitmap("QUORVANE_HEADER_BUTTON");
  ASSERT_EQ(strip->GetWidth(), 64);
  ASSERT_EQ(strip->GetHeight(), 16);
  TCanvas& canvas = *strip->GetCanvas();
  const TColor lightBlue = Rgb(210, 229, 255);
  struct Frame {
    TColor color;
    Integer apexRow1, apexRow2;  // up: first rows of the chevrons; down: their last rows
  };
  // Even frames point up: a chevron with its apex in row 4 is widest in row 7. Odd frames point
  // down, with the widest row 4 and the apex in row 7. The second chevron lies 4 rows lower.
  const Frame frames[] = {{lightBlue, 4, 8}, {lightBlue, 7, 11}, {kWhite, 4, 8}, {kWhite, 7, 11}};
  for (Integer frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    const Frame& f = frames[frame];
    const Integer c = 16 * frame + 7;
    EXPECT_EQ(CountInFrame(*strip, frame, 16, f.color), 24) << "two chevrons of 12 pixels";
    EXPECT_EQ(CountInFrame(*strip, frame, 16, kRed), 16 * 16 - 24) << "on red";
    for (Integer apexRow : {f.apexRow1, f.apexRow2}) {
      EXPECT_EQ(canvas.GetPixel(c, apexRow), f.color);
      EXPECT_EQ(canvas.GetPixel(c - 1, apexRow), kRed);
    }
    // The widest row of the first chevron: two pixels each side, a gap in the middle.
    const Integer wide = frame % 2 == 0 ? 7 : 4;
    EXPECT_EQ(canvas.GetPixel(c - 3, wide), f.color);
    EXPECT_EQ(canvas.GetPixel(c + 3, wide), f.color);
    EXPECT_EQ(canvas.GetPixel(c, wide), kRed);
  }
}

TEST_F(PackageResourcesTest, XpButtonsHaveBoxesOnlyWhenHotOrPressed) {
  const std::unique_ptr<TBitmap> strip = StyleBitmap("XP_HEADER_BUTTON");
  ASSERT_EQ(strip->GetWidth(), 72);
  ASSERT_EQ(strip->GetHeight(), 18);
  TCanvas& canvas = *strip->GetCanvas();
  // Takes x within the frame, so the same coordinates serve all four: x 8 of frame 3 is 54 + 8 =
  // 62 in the strip.
  auto at = [&](Integer frame, Integer x, Integer y) { return canvas.GetPixel(18 * frame + x, y); };

  for (Integer frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(CountInFrame(*strip, frame, 18, kBlack), 24);
    // Frames 0 and 3 point down with apexes in rows 8 and 12, frames 1 and 2 up with apexes in
    // rows 5 and 9.
    const bool down = frame == 0 || frame == 3;
    EXPECT_EQ(at(frame, 8, down ? 8 : 5), kBlack) << "apex";
    EXPECT_EQ(at(frame, 8, down ? 12 : 9), kBlack) << "second apex";
    // The box is 17 wide and 16 high: two rows of 17, and two columns of 16 less the corners
    // already counted, so 34 + 28 = 62 pixels.
    const Integer boxPixels = 2 * 17 + 2 * 14;
    const Integer boxed = frame == 1 || frame == 3 ? boxPixels : 0;
    EXPECT_EQ(CountInFrame(*strip, frame, 18, kWhite) + CountInFrame(*strip, frame, 18, kGrey),
              boxed);
    // Rows 0 and 17 and column 17 stay red, which keeps the box within x 0 to 16 and y 1 to 16.
    for (Integer x = 0; x < 18; ++x) {
      EXPECT_EQ(at(frame, x, 0), kRed);
      EXPECT_EQ(at(frame, x, 17), kRed);
      EXPECT_EQ(at(frame, 17, x), kRed);
    }
    EXPECT_EQ(at(frame, 3, 3), kRed) << "the inside of a box stays masked";
  }
  // Raised (hot): light top and left, dark right and bottom; the bottom row's first pixel is
  // the left column's.
  EXPECT_EQ(at(1, 8, 1), kWhite);
  EXPECT_EQ(at(1, 0, 9), kWhite);
  EXPECT_EQ(at(1, 16, 9), kGrey);
  EXPECT_EQ(at(1, 8, 16), kGrey);
  EXPECT_EQ(at(1, 0, 16), kWhite);
  EXPECT_EQ(at(1, 16, 1), kGrey) << "open corner: the column wins";
  // Sunken (pressed): dark top and right, light left and bottom; the top row's first pixel is
  // the left column's.
  EXPECT_EQ(at(3, 8, 1), kGrey);
  EXPECT_EQ(at(3, 0, 1), kWhite);
  EXPECT_EQ(at(3, 16, 9), kGrey);
  EXPECT_EQ(at(3, 0, 9), kWhite);
  EXPECT_EQ(at(3, 8, 16), kWhite);
  EXPECT_EQ(at(3, 16, 16), kGrey) << "open corner: the column wins";
}

TEST_F(PackageResourcesTest, ClickSoundIsAShortMono8BitPcmWave) {
  const Bytes file = ResourceBytes(zu::kClickSoundResource, "WAVE");
  ASSERT_EQ(file.size(), 1302u);
  EXPECT_EQ(Tag(file, 0), "RIFF");
  // A RIFF size leaves out the 8 bytes of its own tag and length: 1302 - 8 = 1294. The samples
  // take 1302 less 44 bytes of headers, which is the 1258 below.
  EXPECT_EQ(Le32(file, 4), 1294u);
  EXPECT_EQ(Tag(file, 8), "WAVE");
  EXPECT_EQ(Tag(file, 12), "fmt ");
  EXPECT_EQ(Le32(file, 16), 16u);
  EXPECT_EQ(Le16(file, 20), 1u) << "PCM";
  EXPECT_EQ(Le16(file, 22), 1u) << "channels";
  EXPECT_EQ(Le32(file, 24), 22050u) << "samples per second";
  EXPECT_EQ(Le32(file, 28), 22050u) << "bytes per second";
  EXPECT_EQ(Le16(file, 32), 1u) << "block align";
  EXPECT_EQ(Le16(file, 34), 8u) << "bits per sample";
  EXPECT_EQ(Tag(file, 36), "data");
  EXPECT_EQ(Le32(file, 40), 1258u);

  const auto wave = win::backend::ParseWave(file);
  ASSERT_TRUE(wave.has_value());
  ASSERT_EQ(wave->samples.size(), 1258u);
  int peak = 0;
  // Samples of 8 bits are unsigned with silence at 128, so loudness is the distance from 128: both
  // 60 and 196 are 68 away.
  for (Byte sample : wave->samples) peak = std::max(peak, std::abs(int(sample) - 128));
  EXPECT_GT(peak, 64) << "loud enough to hear";
  // The count asserted above makes sure there are 200 samples to step back over. At 22050 a second
  // they last about 9 ms.
  EXPECT_TRUE(std::all_of(wave->samples.end() - 200, wave->samples.end(), [](Byte sample) {
    return sample == 128;
  })) << "dies away to silence before the end, so stopping it does not click again";
}

TEST_F(PackageResourcesTest, ManifestDeclaresTheCommonControlsVersion6) {
  const Bytes bytes = ResourceBytes(1, RT_MANIFEST);
  const std::string text(bytes.begin(), bytes.end());
  // Searching backwards from position 0 can match at the start only, so this is a prefix test:
  // nothing may stand before the XML declaration.
  EXPECT_EQ(text.rfind("<?xml", 0), 0u);
  const std::size_t dependency = text.find("<dependentAssembly>");
  ASSERT_NE(dependency, std::string::npos);
  // Cuts out the dependency alone, so that a name or version elsewhere in the manifest cannot
  // satisfy the checks below.
  const std::string identity =
      text.substr(dependency, text.find("</dependentAssembly>") - dependency);
  EXPECT_NE(identity.find("name=\"Microsoft.Windows.Common-Controls\""), std::string::npos);
  EXPECT_NE(identity.find("version=\"6.0.0.0\""), std::string::npos);
  EXPECT_NE(identity.find("publicKeyToken=\"6595b64144ccf1df\""), std::string::npos);
}

TEST_F(PackageResourcesTest, ClickSoundRequestReachesTheBackendAsResource1001) {
  win::backend::HeadlessBackend backend;
  win::backend::Install(&backend);
  win::PlaySoundA(win::MAKEINTRESOURCEA(zu::kClickSoundResource), zu::LibraryModule(),
                  win::SND_RESOURCE | win::SND_ASYNC);
  // Taken out before the first ASSERT, which may leave the test early; backend is a local object
  // and must not stay installed once it is gone.
  win::backend::Install(nullptr);
  ASSERT_EQ(backend.Sounds().size(), 1u);
  EXPECT_EQ(backend.Sounds()[0].name, "#1001");
  // SND_RESOURCE is 0x40004 and SND_ASYNC is 1; the number pins the flags as the platform defines
  // them.
  EXPECT_EQ(backend.Sounds()[0].flags, 0x40005u);
  EXPECT_EQ(backend.Sounds()[0].module, zu::LibraryModule());
  EXPECT_NE(FindResource(HInstance, TResourceName(backend.Sounds()[0].name), "WAVE"), nullptr)
      << "the recorded name finds the embedded sound";
}

}  // namespace
}  // namespace zutest
