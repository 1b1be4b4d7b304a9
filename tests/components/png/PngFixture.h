#pragma once
// A fixture for the PNG family: PNG images made in code, collections and image lists that the
// test owns, and the colours of a picture read back.

#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/gdi/Pixel.h"
#include "platform/user/Backend.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/PngImage.h"
#include "src/png/ZuPngClasses.h"
#include "src/png/ZuPngImageList.h"

namespace zutest {

using vcl::Byte;
using vcl::Integer;
using vcl::TColor;

class PngFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    win::backend::Install(&Backend);
    vcl::InitFormsUnit();
    zu::RegisterPngClasses();
  }
  void TearDown() override {
    vcl::DoneFormsUnit();
    win::backend::Install(nullptr);
  }

  // A truecolour PNG with alpha, every pixel Color at Alpha; a clear column at the left.
  static std::unique_ptr<vcl::TPNGObject> MakePng(TColor Color, Byte Alpha, Integer Width = 16,
                                                  Integer Height = 16) {
    std::unique_ptr<vcl::TPNGObject> png(
        vcl::TPNGObject::CreateBlank(vcl::COLOR_RGBALPHA, 8, Width, Height));
    for (Integer y = 0; y < Height; ++y) {
      Byte* alpha = png->AlphaScanline(y);
      for (Integer x = 0; x < Width; ++x) {
        png->SetPixel(x, y, Color);
        alpha[x] = x == 0 ? 0 : Alpha;
      }
    }
    return png;
  }

  // The colour of straight Alpha over Under, as the PNG's drawing composes it.
  static TColor Over(TColor Color, Byte Alpha, TColor Under) {
    Color = vcl::ColorToRGB(Color);
    Under = vcl::ColorToRGB(Under);
    TColor result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      const unsigned s = (Color >> shift) & 0xFF, d = (Under >> shift) & 0xFF;
      const unsigned premultiplied = (s * Alpha + 127) / 255;
      result |= (premultiplied + (d * (255u - Alpha) + 127) / 255) << shift;
    }
    return result;
  }

  // A collection of PNGs of the given colours, fully opaque but for the clear left column.
  static zu::TZuPngImageCollection* MakeCollection(std::initializer_list<TColor> Colors,
                                                   Byte Alpha = 255) {
    auto* collection = new zu::TZuPngImageCollection(nullptr);
    for (TColor color : Colors)
      collection->GetItems()->Add()->SetPngImage(MakePng(color, Alpha).get());
    return collection;
  }

  // Image Index of the list as the handle path draws it on Background.
  static TColor HandlePixel(vcl::TCustomImageList* List, Integer Index, Integer X, Integer Y,
                            TColor Background = vcl::clWhite) {
    vcl::TBitmap bitmap;
    bitmap.SetPixelFormat(vcl::pf32bit);
    bitmap.SetSize(List->GetWidth(), List->GetHeight());
    bitmap.GetCanvas()->GetBrush()->SetColor(Background);
    bitmap.GetCanvas()->FillRect(vcl::Rect(0, 0, List->GetWidth(), List->GetHeight()));
    List->DrawImage(bitmap.GetCanvas()->GetHandle(), Index, 0, 0, vcl::ILD_TRANSPARENT,
                    vcl::CLR_NONE, vcl::CLR_DEFAULT);
    return bitmap.GetCanvas()->GetPixel(X, Y);
  }

  // Image Index of the list as its Draw draws it on Background.
  static TColor DrawnPixel(vcl::TCustomImageList* List, Integer Index, Integer X, Integer Y,
                           bool Enabled = true, TColor Background = vcl::clWhite) {
    vcl::TBitmap bitmap;
    bitmap.SetPixelFormat(vcl::pf32bit);
    bitmap.SetSize(List->GetWidth(), List->GetHeight());
    bitmap.GetCanvas()->GetBrush()->SetColor(Background);
    bitmap.GetCanvas()->FillRect(vcl::Rect(0, 0, List->GetWidth(), List->GetHeight()));
    List->Draw(bitmap.GetCanvas(), 0, 0, Index, Enabled);
    return bitmap.GetCanvas()->GetPixel(X, Y);
  }

  // A PNG file of a 2 x 2 truecolour image with 16-bit samples and a text chunk, written as
  // no encoder here would write it.
  static std::vector<Byte> HandMadePng() {
    std::vector<Byte> file = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    auto chunk = [&file](const char* type, const std::vector<Byte>& data) {
      const std::uint32_t length = std::uint32_t(data.size());
      for (int shift = 24; shift >= 0; shift -= 8) file.push_back(Byte(length >> shift));
      std::vector<Byte> body(type, type + 4);
      body.insert(body.end(), data.begin(), data.end());
      file.insert(file.end(), body.begin(), body.end());
      const std::uint32_t crc = std::uint32_t(::crc32(0, body.data(), uInt(body.size())));
      for (int shift = 24; shift >= 0; shift -= 8) file.push_back(Byte(crc >> shift));
    };
    chunk("IHDR", {0, 0, 0, 2, 0, 0, 0, 2, 16, 2, 0, 0, 0});
    const std::string text = "Comment\0made by hand";
    chunk("tEXt", std::vector<Byte>(text.begin(), text.end()));
    // Two rows, filter 0, three 16-bit samples per pixel.
    std::vector<Byte> raw;
    for (int row = 0; row < 2; ++row) {
      raw.push_back(0);
      for (int sample = 0; sample < 6; ++sample) {
        raw.push_back(Byte(0x10 * (row + 1)));
        raw.push_back(Byte(sample * 7));
      }
    }
    std::vector<Byte> packed(compressBound(uLong(raw.size())));
    uLongf packedSize = uLongf(packed.size());
    ::compress(packed.data(), &packedSize, raw.data(), uLong(raw.size()));
    packed.resize(packedSize);
    chunk("IDAT", packed);
    chunk("IEND", {});
    return file;
  }

  // Upper-case hex, as a form file holds binary data.
  static std::string Hex(const std::vector<Byte>& Bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (Byte b : Bytes) {
      hex += digits[b >> 4];
      hex += digits[b & 15];
    }
    return hex;
  }

  win::backend::HeadlessBackend Backend;
};

}  // namespace zutest
