/*
 * Tests the bitmap class from raw memory up to files: scan line layout, resizing, copying, the BMP
 * stream format, transparency, and loading from resources and form data. Most tests start from a
 * bitmap filled by SolidBitmap, change it by one route, such as a scan line, the canvas or a
 * stream, and read it back by another through PixelOf. Failure cases also check that a refused
 * operation leaves the bitmap as it was.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "GraphicsTestSupport.h"
#include "platform/classes/Resources.h"
#include "platform/gdi/codecs/BmpCodec.h"
#include "platform/rtl/Exception.h"

namespace vcl {
namespace {

using testing::PixelOf;
using testing::SolidBitmap;

TEST(BitmapTest, ScanLinesAreBottomUpAndCoherentWithTheCanvas) {
  std::unique_ptr<TBitmap> bitmap(SolidBitmap(3, 4, clWhite, pf32bit));
  auto* row0 = static_cast<Byte*>(bitmap->ScanLine(0));
  auto* row1 = static_cast<Byte*>(bitmap->ScanLine(1));
  // Three pixels of four bytes make a 12-byte row, and the next row down lies 12 bytes earlier in
  // memory.
  EXPECT_EQ(row1 - row0, -12);
  bitmap->GetCanvas()->SetPixel(2, 1, clRed);
  // Bytes run blue, green, red, so pixel 2 starts at byte 8 and has its red at byte 10. The
  // pointer was taken before the canvas drew, yet it sees the change.
  EXPECT_EQ(row1[8], 0x00);
  EXPECT_EQ(row1[10], 0xFF);
  auto* row3 = static_cast<Byte*>(bitmap->ScanLine(3));
  row3[0] = 0xFF;  // blue
  row3[1] = row3[2] = 0;
  EXPECT_EQ(PixelOf(bitmap.get(), 0, 3), clBlue);
  EXPECT_THROW(bitmap->ScanLine(4), EInvalidGraphicOperation);
}

TEST(BitmapTest, TwentyFourBitScanLinesToo) {
  std::unique_ptr<TBitmap> bitmap(SolidBitmap(5, 2, clWhite, pf24bit));
  auto* row1 = static_cast<Byte*>(bitmap->ScanLine(1));
  // With three bytes per pixel, pixel 4 starts at byte 12 and its green is byte 13.
  row1[3 * 4 + 1] = 0;  // pixel 4: white without green
  EXPECT_EQ(PixelOf(bitmap.get(), 4, 1), clFuchsia);
  bitmap->GetCanvas()->SetPixel(0, 1, clLime);
  EXPECT_EQ(row1[0], 0x00);
  EXPECT_EQ(row1[1], 0xFF);
}

TEST(BitmapTest, ResizingKeepsWhatFitsAndFillsWithTheBrushColour) {
  std::unique_ptr<TBitmap> bitmap(SolidBitmap(2, 2, clRed));
  // The brush must be set before the bitmap grows, because the new column and row are filled with
  // its colour at that moment.
  bitmap->GetCanvas()->GetBrush()->SetColor(clLime);
  bitmap->SetWidth(4);
  bitmap->SetHeight(3);
  EXPECT_EQ(PixelOf(bitmap.get(), 1, 1), clRed);
  EXPECT_EQ(PixelOf(bitmap.get(), 3, 0), clLime);
  EXPECT_EQ(PixelOf(bitmap.get(), 0, 2), clLime);
  // One zero dimension is enough to make the bitmap empty, and an empty bitmap has no handle.
  bitmap->SetSize(0, 5);
  EXPECT_TRUE(bitmap->GetEmpty());
  EXPECT_EQ(bitmap->GetHandle(), nullptr);
  bitmap->GetCanvas()->FillRect(Rect(0, 0, 1, 1));  // drawing on an empty bitmap is harmless
}

TEST(BitmapTest, AssignIsADeepCopy) {
  std::unique_ptr<TBitmap> source(SolidBitmap(3, 3, clRed, pf24bit));
  TBitmap copy;
  copy.Assign(source.get());
  EXPECT_EQ(copy.GetPixelFormat(), pf24bit);
  copy.GetCanvas()->SetPixel(0, 0, clBlue);
  EXPECT_EQ(PixelOf(source.get(), 0, 0), clRed);
  EXPECT_EQ(PixelOf(&copy, 0, 0), clBlue);
  EXPECT_EQ(PixelOf(&copy, 2, 2), clRed);
}

TEST(BitmapTest, BmpStreamsRoundTrip) {
  for (TPixelFormat format : {pf24bit, pf32bit}) {
    // Five pixels at 24 bits take 15 bytes, which BMP pads to 16, so the odd width covers row
    // padding too.
    std::unique_ptr<TBitmap> source(SolidBitmap(5, 3, clNavy, format));
    source->GetCanvas()->SetPixel(4, 2, clYellow);
    TMemoryStream stream;
    source->SaveToStream(stream);
    // Saving leaves the position at the end of the stream, so loading needs a rewind.
    stream.SetPosition(0);
    TBitmap loaded;
    loaded.LoadFromStream(stream);
    // The loader must stop exactly at the end of the picture, neither short of it nor beyond.
    EXPECT_EQ(stream.GetPosition(), stream.GetSize());
    EXPECT_EQ(loaded.GetPixelFormat(), format);
    EXPECT_EQ(loaded.GetWidth(), 5);
    EXPECT_EQ(PixelOf(&loaded, 4, 2), clYellow);
    EXPECT_EQ(PixelOf(&loaded, 0, 0), clNavy);
  }
}

TEST(BitmapTest, TheFourthByteOfA32BitFileWithoutAlphaIsKept) {
  win::codecs::PngHeader header;
  header.ColorType = win::codecs::ctRgbAlpha;
  win::codecs::Image image(3, 2, header);
  // Row 1 gets the fourth bytes 0x40, 0x41 and 0x42, distinct values that would reveal a shifted
  // or cleared byte.
  for (int x = 0; x < 3; ++x) image.AlphaRow(1)[x] = std::uint8_t(0x40 + x);
  const std::vector<std::uint8_t> file =
      win::codecs::EncodeBmp(image, 32, win::codecs::BmpFourthByte::Kept);
  TMemoryStream in;
  in.WriteBuffer(file.data(), Int64(file.size()));
  in.SetPosition(0);
  TBitmap bitmap;
  bitmap.LoadFromStream(in);
  // The bytes do not count as transparency, but they must still survive loading and saving.
  EXPECT_EQ(bitmap.GetAlphaFormat(), afIgnored);
  // Pixel 2 starts at byte 8 and its fourth byte is byte 11, which holds 0x40 + 2.
  EXPECT_EQ(static_cast<Byte*>(bitmap.ScanLine(1))[4 * 2 + 3], 0x42);
  TMemoryStream out;
  bitmap.SaveToStream(out);
  ASSERT_EQ(out.GetSize(), Int64(file.size()));
  // Comparing the whole file covers the headers as well as the pixels.
  EXPECT_EQ(std::memcmp(out.Memory(), file.data(), file.size()), 0);
}

TEST(BitmapTest, ABitmapLargerThanThePictureMemoryIsRefusedWithItsSize) {
  TBitmap bitmap;
  try {
    // At four bytes per pixel this would take 6.4 billion bytes, so the call has to refuse and not
    // try to draw.
    bitmap.SetSize(40000, 40000);
    FAIL() << "no refusal";
  } catch (const EOutOfResources& e) {
    // The 31 characters compared end after the first two digits of the amount, so the rest of the
    // wording is left open.
    EXPECT_EQ(e.Message().substr(0, 31), "a 40000 x 40000 bitmap needs 61") << e.Message();
  }
  EXPECT_EQ(bitmap.GetWidth(), 0);
}

TEST(BitmapTest, CorruptBmpRaisesAndKeepsTheBitmap) {
  std::unique_ptr<TBitmap> bitmap(SolidBitmap(2, 2, clRed));
  TMemoryStream good;
  bitmap->SaveToStream(good);
  // The cuts leave an empty stream, one that ends inside the 14-byte file header, and one that
  // lacks the last four bytes of the file.
  for (Int64 length : {Int64(0), Int64(10), good.GetSize() - 4}) {
    TMemoryStream bad;
    bad.WriteBuffer(good.Memory(), length);
    bad.SetPosition(0);
    EXPECT_THROW(bitmap->LoadFromStream(bad), EInvalidGraphic) << length;
    // A failed load must not have touched the old picture, so size and colour are checked after
    // each attempt.
    EXPECT_EQ(bitmap->GetWidth(), 2);
    EXPECT_EQ(PixelOf(bitmap.get(), 1, 1), clRed);
  }
}

TEST(BitmapTest, TransparentColourIsTheBottomLeftPixelUntilFixed) {
  std::unique_ptr<TBitmap> bitmap(SolidBitmap(3, 3, clWhite));
  bitmap->GetCanvas()->SetPixel(0, 2, clLime);
  EXPECT_EQ(bitmap->GetTransparentMode(), tmAuto);
  EXPECT_EQ(bitmap->GetTransparentColor(), clLime);
  // Setting a colour switches the mode to fixed. The system colour is then reported as its
  // resolved RGB value.
  bitmap->SetTransparentColor(clBtnFace);
  EXPECT_EQ(bitmap->GetTransparentMode(), tmFixed);
  EXPECT_EQ(bitmap->GetTransparentColor(), ColorToRGB(clBtnFace));
  // Back in automatic mode the fixed colour no longer counts, and the pixel at (0, 2) decides
  // again.
  bitmap->SetTransparentMode(tmAuto);
  EXPECT_EQ(bitmap->GetTransparentColor(), clLime);

  // Drawn transparent, the key colour leaves the destination alone.
  bitmap->SetTransparent(true);
  std::unique_ptr<TBitmap> dest(SolidBitmap(3, 3, clRed));
  dest->GetCanvas()->Draw(0, 0, bitmap.get());
  EXPECT_EQ(PixelOf(dest.get(), 0, 2), clRed);
  EXPECT_EQ(PixelOf(dest.get(), 1, 1), clWhite);
}

TEST(BitmapTest, LoadsAResourceWithoutFileHeader) {
  std::unique_ptr<TBitmap> source(SolidBitmap(2, 2, clTeal, pf24bit));
  TMemoryStream file;
  source->SaveToStream(file);
  const auto* bytes = static_cast<const Byte*>(file.Memory());
  // A bitmap resource starts at the info header, so the 14 bytes of file header are skipped. The
  // name is registered in capitals and looked up in small letters below, which shows that case is
  // ignored.
  RegisterResource(RT_BITMAP, "TESTBITMAP", {bytes + 14, std::size_t(file.GetSize() - 14)});
  TBitmap loaded;
  loaded.LoadFromResourceName(HInstance, "testbitmap");
  EXPECT_EQ(PixelOf(&loaded, 1, 0), clTeal);
  // The registration is global, so it is undone here; the same name must then raise.
  UnregisterResource(RT_BITMAP, "TESTBITMAP");
  EXPECT_THROW(loaded.LoadFromResourceName(HInstance, "TESTBITMAP"), EResNotFound);
}

// Makes the two streaming methods public so that a test can call them without a form file.
class TDataProbe : public TBitmap {
 public:
  using TBitmap::ReadData;
  using TBitmap::WriteData;
};

TEST(BitmapTest, DataPropertyIsSizeThenFile) {
  TDataProbe source;
  source.SetSize(2, 1);
  source.GetCanvas()->GetBrush()->SetColor(clMaroon);
  source.GetCanvas()->FillRect(Rect(0, 0, 2, 1));
  TMemoryStream data;
  source.WriteData(data);
  // The first four bytes hold the length of what follows, not counting themselves. The file begins
  // right behind them, at byte 4, with the 'B' of the BMP signature.
  std::int32_t size = 0;
  std::memcpy(&size, data.Memory(), 4);
  EXPECT_EQ(size, data.GetSize() - 4);
  EXPECT_EQ(static_cast<const Byte*>(data.Memory())[4], 'B');
  data.SetPosition(0);
  TDataProbe loaded;
  loaded.ReadData(data);
  EXPECT_EQ(PixelOf(&loaded, 1, 0), clMaroon);
}

}  // namespace
}  // namespace vcl
