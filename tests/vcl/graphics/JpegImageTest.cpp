/*
 * Checks JPEG encoding, decoding and drawing by passing small bitmaps through a TJPEGImage and
 * memory streams, then reading pixels back from a bitmap on which the image was drawn. Colours are
 * compared with a tolerance because the coding is lossy, but a loaded image that is saved again is
 * compared byte for byte. The failure cases also check that a rejected load leaves the earlier
 * picture in place.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "GraphicsTestSupport.h"

namespace vcl {
namespace {

using testing::PixelOf;
using testing::SolidBitmap;

// Compares the 8-bit channels one by one, so a single channel that is too far off fails the
// colour. With tolerance 12, 0x80 matches 0x74 but not 0x73.
bool Near(TColor a, TColor b, int tolerance) {
  for (int shift = 0; shift <= 16; shift += 8) {
    if (std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)) > tolerance) return false;
  }
  return true;
}

TEST(JpegImageTest, RoundTripKeepsThePictureApproximately) {
  std::unique_ptr<TBitmap> source(SolidBitmap(16, 16, clNavy, pf24bit));
  source->GetCanvas()->GetBrush()->SetColor(clYellow);
  // The samples below, at x = 2 and x = 13, stay clear of the colour edge at x = 8, where lossy
  // coding disturbs the colours most.
  source->GetCanvas()->FillRect(Rect(8, 0, 16, 16));
  TJPEGImage jpeg;
  jpeg.Assign(source.get());
  TMemoryStream stream;
  jpeg.SaveToStream(stream);
  stream.SetPosition(0);
  TJPEGImage loaded;
  loaded.LoadFromStream(stream);
  EXPECT_EQ(loaded.GetWidth(), 16);
  std::unique_ptr<TBitmap> drawn(SolidBitmap(16, 16, clWhite));
  drawn->GetCanvas()->Draw(0, 0, &loaded);
  EXPECT_TRUE(Near(PixelOf(drawn.get(), 2, 8), clNavy, 12));
  EXPECT_TRUE(Near(PixelOf(drawn.get(), 13, 8), clYellow, 12));

  // A loaded file is saved again unchanged.
  TMemoryStream again;
  loaded.SaveToStream(again);
  ASSERT_EQ(again.GetSize(), stream.GetSize());
  EXPECT_EQ(std::memcmp(again.Memory(), stream.Memory(), std::size_t(stream.GetSize())), 0);
}

TEST(JpegImageTest, GrayscaleDrawsGrey) {
  std::unique_ptr<TBitmap> source(SolidBitmap(8, 8, clRed, pf24bit));
  TJPEGImage jpeg;
  jpeg.Assign(source.get());
  jpeg.SetGrayscale(true);
  std::unique_ptr<TBitmap> drawn(SolidBitmap(8, 8, clWhite));
  drawn->GetCanvas()->Draw(0, 0, &jpeg);
  const TColor pixel = PixelOf(drawn.get(), 4, 4);
  EXPECT_EQ(pixel & 0xFF, (pixel >> 8) & 0xFF);
  EXPECT_EQ(pixel & 0xFF, (pixel >> 16) & 0xFF);
}

TEST(JpegImageTest, CorruptDataRaisesAndKeepsTheImage) {
  std::unique_ptr<TBitmap> source(SolidBitmap(8, 8, clGreen, pf24bit));
  TJPEGImage jpeg;
  jpeg.Assign(source.get());
  TMemoryStream good;
  jpeg.SaveToStream(good);
  // An empty stream, a bare start and half a file must each fail without changing the 8-pixel
  // width.
  for (Int64 length : {Int64(0), Int64(4), good.GetSize() / 2}) {
    TMemoryStream bad;
    bad.WriteBuffer(good.Memory(), length);
    bad.SetPosition(0);
    EXPECT_THROW(jpeg.LoadFromStream(bad), EJPEG) << length;
    EXPECT_EQ(jpeg.GetWidth(), 8);
  }
  EXPECT_THROW(jpeg.SetWidth(4), EInvalidGraphicOperation);
  TJPEGImage empty;
  TMemoryStream out;
  EXPECT_THROW(empty.SaveToStream(out), EJPEG);
}

}  // namespace
}  // namespace vcl
