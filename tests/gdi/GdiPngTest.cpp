/*
 * Saves a small canvas as a PNG in the temporary directory, reads the file back and decodes it, to
 * show that size, row order and channel order survive the round trip.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "gdi/PixelCanvas.h"
#include "platform/gdi/codecs/PngCodec.h"
#include "support/GdiPng.h"

namespace win {
namespace {

TEST(GdiPngTest, SavedPictureDecodesToTheSamePixels) {
  testing::PixelCanvas canvas(3, 2, RGB(10, 20, 30));
  // Red 0xFF, green 0x80 and blue 0x40 all differ, so swapped channels would show.
  canvas.SetRaw(2, 1, 0x00FF8040);
  const std::string path =
      (std::filesystem::temp_directory_path() / "zu_gdi_png_test.png").string();
  ASSERT_TRUE(testing::SaveDcPng(canvas.dc(), path));
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  std::remove(path.c_str());
  const codecs::Image image = codecs::DecodePng(bytes);
  ASSERT_EQ(image.Width(), 3);
  ASSERT_EQ(image.Height(), 2);
  std::vector<std::uint8_t> bgra(3 * 2 * 4);
  // The stride is 12 bytes, three pixels of four; pixel (2, 1) therefore starts at 12 + 8.
  codecs::CopyToBgra(image, bgra.data(), 12, codecs::AlphaForm::Straight);
  EXPECT_EQ(bgra[0], 30);  // blue of (0, 0)
  EXPECT_EQ(bgra[2], 10);
  EXPECT_EQ(bgra[12 + 8 + 0], 0x40);
  EXPECT_EQ(bgra[12 + 8 + 2], 0xFF);
}

}  // namespace
}  // namespace win
