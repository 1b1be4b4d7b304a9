/*
 * Checks PNG objects from blank creation through pixel and alpha access, saving, loading, drawing
 * and conversion to bitmaps. Most tests build a small image with Sample or CreateBlank, turn it
 * into bytes with Saved and read it back with LoadBytes. Comparing the bytes of two saves then
 * covers header, pixels, palette and alpha in one step. Drawing is checked on small bitmaps whose
 * pixels can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GraphicsTestSupport.h"
#include "platform/classes/Resources.h"
#include "platform/gdi/ClipApi.h"
#include "platform/gdi/DcApi.h"

namespace vcl {
namespace {

using testing::PixelOf;
using testing::SolidBitmap;

// Copies the bytes out because the stream's memory goes away when the function returns.
std::vector<Byte> Saved(TPNGObject& png) {
  TMemoryStream stream;
  png.SaveToStream(stream);
  const auto* bytes = static_cast<const Byte*>(stream.Memory());
  return std::vector<Byte>(bytes, bytes + stream.GetSize());
}

void LoadBytes(TPNGObject& png, const std::vector<Byte>& bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), Int64(bytes.size()));
  // Writing leaves the position at the end, so without the rewind the load would find no data.
  stream.SetPosition(0);
  png.LoadFromStream(stream);
}

// A 4 x 3 image with a different colour in every pixel (and alpha where the type has it).
std::unique_ptr<TPNGObject> Sample(Byte colorType, Byte bitDepth) {
  std::unique_ptr<TPNGObject> png(TPNGObject::CreateBlank(colorType, bitDepth, 4, 3));
  win::codecs::Image& image = png->GetImage();
  if (colorType == COLOR_PALETTE) {
    image.Palette() = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    // PNG lets the alpha list be shorter than the palette; here the first entry is half
    // transparent and the other two count as opaque.
    image.PaletteAlpha() = {128};
  }
  for (Integer y = 0; y < 3; ++y) {
    for (Integer x = 0; x < 4; ++x) {
      // The largest channel values are 180, 200 and 120, and alpha reaches 3 * 80 + 2 = 242, so
      // none of the casts wraps around.
      png->SetPixel(x, y, TColor(win::RGB(Byte(x * 60), Byte(y * 100), Byte(x * y * 20))));
      // Types without a separate alpha channel return null here, which leaves the row untouched.
      if (Byte* alpha = png->AlphaScanline(y)) alpha[x] = Byte(x * 80 + y);
    }
  }
  return png;
}

TEST(PngImageTest, EmptyObjectIsSafe) {
  TPNGObject png;
  EXPECT_TRUE(png.GetEmpty());
  EXPECT_EQ(png.GetHeader()->GetWidth(), 0);
  EXPECT_EQ(png.GetHeader()->GetHeight(), 0);
  EXPECT_EQ(png.GetHeader()->GetColorType(), COLOR_RGB);
  // With no pixels there is nothing to attach an alpha channel to, so the call leaves the colour
  // type as it was.
  png.CreateAlpha();
  EXPECT_EQ(png.GetHeader()->GetColorType(), COLOR_RGB);
  EXPECT_EQ(png.AlphaScanline(0), nullptr);
  std::unique_ptr<TBitmap> dest(SolidBitmap(2, 2, clRed));
  png.Draw(dest->GetCanvas(), Rect(0, 0, 2, 2));
  EXPECT_EQ(PixelOf(dest.get(), 0, 0), clRed);
  TMemoryStream stream;
  EXPECT_THROW(png.SaveToStream(stream), EPNGError);
}

TEST(PngImageTest, SaveLoadSaveGivesTheSameBytesForEveryColourType) {
  struct Case {
    Byte type;
    Byte depth;
  };
  for (const Case c : {Case{0, 1}, Case{0, 8}, Case{0, 16}, Case{2, 8}, Case{2, 16}, Case{3, 2},
                       Case{3, 8}, Case{4, 8}, Case{6, 8}, Case{6, 16}}) {
    std::unique_ptr<TPNGObject> png = Sample(c.type, c.depth);
    const std::vector<Byte> first = Saved(*png);
    // Stops the test before the next line can index past the end; the second byte of the PNG
    // signature is the letter P.
    ASSERT_GE(first.size(), 8u);
    EXPECT_EQ(first[1], 'P');
    TPNGObject loaded;
    LoadBytes(loaded, first);
    EXPECT_EQ(loaded.GetHeader()->GetColorType(), c.type);
    EXPECT_EQ(loaded.GetHeader()->GetBitDepth(), c.depth);
    // Equal bytes show that the load lost nothing that a save writes, including the palette and
    // its alpha list.
    EXPECT_EQ(Saved(loaded), first) << int(c.type) << "/" << int(c.depth);
  }
}

TEST(PngImageTest, CreateAlphaAddsAnOpaqueChannel) {
  struct Case {
    Byte from, depth, to;
  };
  // Grey becomes grey with alpha, RGB becomes RGBA, and palette images and images that already
  // have alpha keep their type. The 2-bit grey case must also grow to 8 bits, since PNG allows
  // alpha channels only at depths 8 and 16.
  for (const Case c : {Case{0, 8, 4}, Case{0, 2, 4}, Case{2, 8, 6}, Case{3, 8, 3}, Case{6, 8, 6}}) {
    std::unique_ptr<TPNGObject> png(TPNGObject::CreateBlank(c.from, c.depth, 3, 2));
    const bool hadAlpha = png->AlphaScanline(0) != nullptr;
    png->CreateAlpha();
    EXPECT_EQ(png->GetHeader()->GetColorType(), c.to);
    if (c.to == 3) {
      EXPECT_EQ(png->AlphaScanline(0), nullptr);
      // A palette image has no alpha rows, so the loop below would read through a null pointer.
      continue;
    }
    if (!hadAlpha) {
      EXPECT_EQ(png->GetHeader()->GetBitDepth(), 8);
    }
    for (Integer y = 0; y < 2; ++y) {
      for (Integer x = 0; x < 3; ++x) EXPECT_EQ(png->AlphaScanline(y)[x], 255);
    }
  }
}

TEST(PngImageTest, AlphaScanlineWritesAreKept) {
  std::unique_ptr<TPNGObject> png(TPNGObject::CreateBlank(COLOR_RGB, 8, 2, 2));
  png->CreateAlpha();
  for (Integer y = 0; y < 2; ++y) {
    Byte* alpha = png->AlphaScanline(y);
    // The new channel starts at 255, and 255 >> 1 gives the 127 expected below, both in memory and
    // after a save and load.
    for (Integer x = 0; x < 2; ++x) alpha[x] = Byte(alpha[x] >> 1);
  }
  EXPECT_EQ(png->AlphaScanline(1)[1], 127);
  // Row 2 is one past the last row of a 2-pixel-high image and gives null.
  EXPECT_EQ(png->AlphaScanline(2), nullptr);
  TPNGObject loaded;
  LoadBytes(loaded, Saved(*png));
  EXPECT_EQ(loaded.AlphaScanline(0)[0], 127);
}

TEST(PngImageTest, DrawBlendsByAlphaWithTheDocumentedRounding) {
  // Source white (255) over a background of 100: d' = round(255 a / 255) + round(100 (255-a) /
  // 255).
  struct Case {
    Byte alpha;
    Byte expected;
  };
  // For alpha 127 the source gives 127 and the background gives 100 * 128 / 255 = 50.2, rounded to
  // 50, so the result is 177. Alpha 0 and 255 must return the background and the source exactly.
  for (const Case c : {Case{0, 100}, Case{127, 127 + 50}, Case{255, 255}}) {
    std::unique_ptr<TPNGObject> png(TPNGObject::CreateBlank(COLOR_RGBALPHA, 8, 1, 1));
    png->SetPixel(0, 0, clWhite);
    png->AlphaScanline(0)[0] = c.alpha;
    const TColor background = TColor(win::RGB(100, 100, 100));
    std::unique_ptr<TBitmap> dest(SolidBitmap(1, 1, background));
    png->Draw(dest->GetCanvas(), Rect(0, 0, 1, 1));
    EXPECT_EQ(PixelOf(dest.get(), 0, 0), TColor(win::RGB(c.expected, c.expected, c.expected)))
        << int(c.alpha);
  }
}

TEST(PngImageTest, DrawScalesByNearestPixelAndHonoursClipAndOrigin) {
  std::unique_ptr<TPNGObject> png(TPNGObject::CreateBlank(COLOR_RGB, 8, 2, 1));
  png->SetPixel(0, 0, clRed);
  png->SetPixel(1, 0, clBlue);
  std::unique_ptr<TBitmap> dest(SolidBitmap(6, 2, clWhite));
  TCanvas* canvas = dest->GetCanvas();
  // Two source pixels spread over four columns: columns 0 and 1 are red, 2 and 3 are blue, with no
  // mixed colour between them. Column 4 lies outside the rectangle and stays white.
  canvas->StretchDraw(Rect(0, 0, 4, 2), png.get());
  EXPECT_EQ(PixelOf(dest.get(), 1, 1), clRed);
  EXPECT_EQ(PixelOf(dest.get(), 2, 0), clBlue);
  EXPECT_EQ(PixelOf(dest.get(), 4, 0), clWhite);

  std::unique_ptr<TBitmap> clipped(SolidBitmap(6, 1, clWhite));
  win::HDC dc = clipped->GetCanvas()->GetHandle();
  win::SetWindowOrgEx(dc, -2, 0, nullptr);  // logical 0 lands on pixel 2
  // The clip rectangle is given in logical units, so it must follow the origin change to cover
  // device pixel 2.
  win::IntersectClipRect(dc, 0, 0, 1, 1);
  clipped->GetCanvas()->Draw(0, 0, png.get());
  win::SelectClipRgn(dc, nullptr);
  win::SetWindowOrgEx(dc, 0, 0, nullptr);
  EXPECT_EQ(PixelOf(clipped.get(), 2, 0), clRed);
  EXPECT_EQ(PixelOf(clipped.get(), 3, 0), clWhite);  // the blue pixel is clipped away
}

TEST(PngImageTest, AssignIsADeepCopy) {
  std::unique_ptr<TPNGObject> source = Sample(COLOR_RGBALPHA, 8);
  TPNGObject copy;
  copy.Assign(source.get());
  copy.AlphaScanline(0)[0] = 7;
  copy.SetPixel(1, 1, clWhite);
  // The sample has alpha 0 at (0, 0) and the colour (60, 100, 20) at (1, 1), so a shared buffer
  // would show up as 7 and white.
  EXPECT_NE(source->AlphaScanline(0)[0], 7);
  EXPECT_NE(source->GetPixel(1, 1), clWhite);
  EXPECT_EQ(copy.GetPixel(2, 2), source->GetPixel(2, 2));
}

TEST(PngImageTest, CorruptDataRaisesAndKeepsTheImage) {
  std::unique_ptr<TPNGObject> png = Sample(COLOR_RGB, 8);
  const std::vector<Byte> good = Saved(*png);
  std::vector<Byte> badCrc = good;
  badCrc[20] ^= 0xFF;  // inside IHDR
  // The cases are no data, a broken signature, a file without its closing 12-byte IEND chunk, and
  // a header whose checksum no longer matches.
  const std::vector<std::vector<Byte>> inputs = {
      {}, {1, 2, 3}, std::vector<Byte>(good.begin(), good.end() - 12), badCrc};
  for (const std::vector<Byte>& bad : inputs) {
    EXPECT_THROW(LoadBytes(*png, bad), EPNGError) << bad.size();
    EXPECT_EQ(png->GetWidth(), 4);
    // Stronger than the width check: a load that failed halfway must not have altered a single
    // saved byte.
    EXPECT_EQ(Saved(*png), good);
  }
}

TEST(PngImageTest, ReadsOneFileAndStopsAfterIt) {
  const std::vector<Byte> file = Saved(*Sample(COLOR_GRAYSCALE, 8));
  TMemoryStream stream;
  stream.WriteBuffer(file.data(), Int64(file.size()));
  // Data after the image belongs to whoever reads the stream next, so the position must end
  // exactly at the file's size.
  stream.WriteBuffer("tail", 4);
  stream.SetPosition(0);
  TPNGObject png;
  png.LoadFromStream(stream);
  EXPECT_EQ(stream.GetPosition(), Int64(file.size()));

  RegisterResource(RT_RCDATA, "TESTPNG", file);
  TPNGObject fromResource;
  fromResource.LoadFromResourceName(HInstance, "TESTPNG");
  EXPECT_EQ(Saved(fromResource), file);
  UnregisterResource(RT_RCDATA, "TESTPNG");
}

TEST(PngImageTest, BitmapsConvertBothWays) {
  std::unique_ptr<TBitmap> bitmap(SolidBitmap(2, 2, clOlive));
  TPNGObject png;
  png.Assign(bitmap.get());
  EXPECT_EQ(png.GetHeader()->GetColorType(), COLOR_RGB);
  EXPECT_EQ(png.GetPixel(1, 1), clOlive);
  std::unique_ptr<TPNGObject> alpha = Sample(COLOR_RGBALPHA, 8);
  TBitmap back;
  back.Assign(alpha.get());
  EXPECT_EQ(back.GetPixelFormat(), pf32bit);
  EXPECT_EQ(back.GetAlphaFormat(), afDefined);
  // The pixel at (3, 2) has alpha 242, yet its colour must arrive unchanged, not scaled by the
  // alpha.
  EXPECT_EQ(PixelOf(&back, 3, 2), alpha->GetPixel(3, 2));
}

}  // namespace
}  // namespace vcl
