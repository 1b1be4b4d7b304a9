// The resources the library carries: each one is registered by the start-up, loads through the
// framework's readers, and has the size, depth and layout it is described with.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend/WaveFile.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/classes/Resources.h"
#include "platform/rtl/Exception.h"
#include "platform/user/Backend.h"
#include "platform/user/Sound.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "src/package/ZuPackage10.h"
#include "src/package/ZuResources.h"

namespace zutest {
namespace {

using namespace vcl;
using Bytes = std::vector<Byte>;

constexpr TColor Rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

constexpr TColor kRed = Rgb(255, 0, 0);
constexpr TColor kWhite = Rgb(255, 255, 255);
constexpr TColor kBlack = Rgb(0, 0, 0);

Bytes ResourceBytes(const TResourceName& name, const TResourceName& type) {
  TResourceStream stream(HInstance, name, type);
  Bytes bytes(std::size_t(stream.GetSize()));
  stream.ReadBuffer(bytes.data(), Int64(bytes.size()));
  return bytes;
}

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
DibHeader DibHeaderAt(const Bytes& bytes, std::size_t at) {
  return {Le32(bytes, at),      Le32(bytes, at + 4),  Le32(bytes, at + 8), Le16(bytes, at + 12),
          Le16(bytes, at + 14), Le32(bytes, at + 16), Le32(bytes, at + 32)};
}

// The pixels of one frame of a strip, counted by colour.
Integer CountInFrame(TBitmap& strip, Integer frame, Integer frameWidth, TColor color) {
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

TEST(PackageResourcesStartUp, TheStartUpRegistersEveryResourceAndTheShutDownTakesThemOut) {
  struct Expected {
    TResourceName type, name;
  };
  const Expected expected[] = {
      {RT_BITMAP, "ZUSECTION_CROSS"},
      {RT_BITMAP, "ZUHEADER_SORT_ARROWS"},
      {"WAVE", 1001},
      {RT_MANIFEST, 1},
  };
  EXPECT_EQ(zu::EmbeddedResources().size(), std::size(expected));
  zu::InitializePackage();
  for (const Expected& resource : expected)
    EXPECT_NE(FindResource(HInstance, resource.name, resource.type), nullptr)
        << resource.type.ToString() << " " << resource.name.ToString();
  // Names and types are found without regard to case, as the platform's are.
  EXPECT_NO_THROW(TResourceStream(HInstance, "zusection_cross", RT_BITMAP));
  zu::FinalizePackage();
  for (const Expected& resource : expected)
    EXPECT_EQ(FindResource(HInstance, resource.name, resource.type), nullptr);
  EXPECT_THROW(TResourceStream(HInstance, "ZUSECTION_CROSS", RT_BITMAP), EResNotFound);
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
  EXPECT_EQ(dib.size(), 40u + 16 * 4 + 9 * 12);

  TBitmap arrows;
  arrows.LoadFromResourceName(HInstance, "ZUHEADER_SORT_ARROWS");
  ASSERT_EQ(arrows.GetWidth(), 18);
  ASSERT_EQ(arrows.GetHeight(), 9);
  // Silver pixels per row: frame 0 widens downwards (points up), frame 1 the other way.
  const std::vector<Integer> up = {0, 0, 1, 3, 5, 7, 0, 0, 0};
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
  EXPECT_EQ(arrows.GetCanvas()->GetPixel(4, 2), clSilver) << "centred";
}

TEST_F(PackageResourcesTest, ClickSoundIsAShortMono8BitPcmWave) {
  const Bytes file = ResourceBytes(zu::kClickSoundResource, "WAVE");
  ASSERT_EQ(file.size(), 1302u);
  EXPECT_EQ(Tag(file, 0), "RIFF");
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
  for (Byte sample : wave->samples) peak = std::max(peak, std::abs(int(sample) - 128));
  EXPECT_GT(peak, 64) << "loud enough to hear";
  EXPECT_TRUE(std::all_of(wave->samples.end() - 200, wave->samples.end(), [](Byte sample) {
    return sample == 128;
  })) << "dies away to silence before the end, so stopping it does not click again";
}

TEST_F(PackageResourcesTest, ManifestDeclaresTheCommonControlsVersion6) {
  const Bytes bytes = ResourceBytes(1, RT_MANIFEST);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.rfind("<?xml", 0), 0u);
  const std::size_t dependency = text.find("<dependentAssembly>");
  ASSERT_NE(dependency, std::string::npos);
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
  win::backend::Install(nullptr);
  ASSERT_EQ(backend.Sounds().size(), 1u);
  EXPECT_EQ(backend.Sounds()[0].name, "#1001");
  EXPECT_EQ(backend.Sounds()[0].flags, 0x40005u);
  EXPECT_EQ(backend.Sounds()[0].module, zu::LibraryModule());
  EXPECT_NE(FindResource(HInstance, TResourceName(backend.Sounds()[0].name), "WAVE"), nullptr)
      << "the recorded name finds the embedded sound";
}

}  // namespace
}  // namespace zutest
