/*
 * Holds a PNG as decoded pixels in FImage and, as long as nothing has edited them, the file bytes
 * they came from in FFile. Saving writes FFile back unchanged when it is there and encodes the
 * pixels otherwise, so code that alters the image must clear FFile. Whole-image changes go through
 * ReplaceImage, which sets both and reports the change, while pixel and row access clears FFile
 * itself. Drawing composes premultiplied pixels into a scratch DIB and blends that onto the
 * canvas.
 */
#include "platform/vcl/graphics/PngImage.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/Pixel.h"
#include "platform/gdi/codecs/BgraConversion.h"
#include "platform/gdi/codecs/PngCodec.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/ScratchDib.h"
#include "platform/vcl/graphics/StreamBytes.h"

namespace vcl {

namespace codecs = win::codecs;

namespace {

constexpr const char* SEmptyPng = "PNG image is empty and cannot be saved";

TColor ColorOf(const codecs::Rgb& rgb) { return TColor(win::RGB(rgb.Red, rgb.Green, rgb.Blue)); }

// Compares squared distances in red, green and blue. For (200, 200, 200) against black and white
// the distances are 120000 and 9075, so white wins. A tie keeps the lower index, and an empty
// palette gives 0, which is no valid index, so the caller checks for that first.
std::uint8_t NearestPaletteIndex(const std::vector<codecs::Rgb>& palette, TColor colour) {
  std::size_t best = 0;
  // A negative value marks that no entry has been measured yet.
  long bestDistance = -1;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const long dr = long(palette[i].Red) - win::GetRValue(win::COLORREF(colour));
    const long dg = long(palette[i].Green) - win::GetGValue(win::COLORREF(colour));
    const long db = long(palette[i].Blue) - win::GetBValue(win::COLORREF(colour));
    const long distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return std::uint8_t(best);
}

// Premultiplied pixels of the image. Palette images are looked up from their indices, so what
// was written through Scanline shows; an index past the palette shows as transparent black.
void ComposePremultiplied(const codecs::Image& image, TScratchDib& dib) {
  if (!image.IsPalette()) {
    codecs::CopyToBgra(image, dib.TopRow(), dib.Stride(), codecs::AlphaForm::Premultiplied);
    return;
  }
  const std::vector<codecs::Rgb>& palette = image.Palette();
  const std::vector<std::uint8_t>& paletteAlpha = image.PaletteAlpha();
  for (int y = 0; y < image.Height(); ++y) {
    const std::uint8_t* indices = image.IndexRow(y);
    std::uint32_t* out = dib.Row(y);
    for (int x = 0; x < image.Width(); ++x) {
      const std::uint8_t index = indices[x];
      if (index >= palette.size()) {
        out[x] = 0;
        continue;
      }
      // The alpha table may be shorter than the palette; entries beyond its end are opaque.
      const std::uint8_t alpha = index < paletteAlpha.size() ? paletteAlpha[index] : 255;
      const codecs::Rgb& c = palette[index];
      // Packed as 0xAARRGGBB with each colour already scaled by alpha, so an entry with alpha 0
      // contributes no colour and one with 255 keeps its own.
      out[x] = (std::uint32_t(alpha) << 24) |
               (std::uint32_t(codecs::Premultiply(c.Red, alpha)) << 16) |
               (std::uint32_t(codecs::Premultiply(c.Green, alpha)) << 8) |
               codecs::Premultiply(c.Blue, alpha);
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TChunkIHDR

Integer TChunkIHDR::GetWidth() const { return FOwner.GetImage().Width(); }
Integer TChunkIHDR::GetHeight() const { return FOwner.GetImage().Height(); }
// These getters read the owner's current image, so they follow a load or an assignment without any
// update here.
Byte TChunkIHDR::GetBitDepth() const { return FOwner.GetImage().Header().BitDepth; }
Byte TChunkIHDR::GetColorType() const { return FOwner.GetImage().Header().ColorType; }
Byte TChunkIHDR::GetCompressionMethod() const { return FOwner.GetImage().Header().Compression; }
Byte TChunkIHDR::GetFilterMethod() const { return FOwner.GetImage().Header().Filter; }
Byte TChunkIHDR::GetInterlaceMethod() const { return FOwner.GetImage().Header().Interlace; }

// ---------------------------------------------------------------------------------------------
// TPNGObject

TPNGObject* TPNGObject::CreateBlank(Byte ColorType, Byte BitDepth, Integer Width, Integer Height) {
  codecs::PngHeader header;
  header.ColorType = ColorType;
  header.BitDepth = BitDepth;
  // Checked before anything is allocated. A width or height of zero is accepted and only negative
  // sizes are refused.
  if (!codecs::IsValidPngHeader(header) || Width < 0 || Height < 0) {
    throw EPNGError("PNG image is invalid: colour type " + std::to_string(ColorType) +
                    " with bit depth " + std::to_string(BitDepth) + " at that size");
  }
  // The caller owns the new object.
  auto* png = new TPNGObject();
  png->FImage = codecs::Image(Width, Height, header);
  return png;
}

// An empty File makes the next SaveToStream encode the pixels.
void TPNGObject::ReplaceImage(codecs::Image Image, std::vector<Byte> File) {
  FImage = std::move(Image);
  FFile = std::move(File);
  Changed(this);
}

void TPNGObject::Assign(TPersistent* Source) {
  if (!Source) {
    ReplaceImage(codecs::Image());
  } else if (auto* png = dynamic_cast<TPNGObject*>(Source)) {
    // Another PNG's file bytes are copied with its pixels, so the copy saves the same file.
    if (png != this) ReplaceImage(png->FImage, png->FFile);
  } else if (auto* bitmap = dynamic_cast<TBitmap*>(Source)) {
    codecs::Image image;
    if (!bitmap->GetEmpty()) {
      // The conversion to 32 bits is done on a copy, so the source bitmap keeps its pixel format.
      TBitmap copy;
      copy.Assign(bitmap);
      copy.SetPixelFormat(pf32bit);
      const std::uint8_t* top = static_cast<std::uint8_t*>(copy.ScanLine(0));
      // The step between rows is measured from two scan lines and is negative for a bottom-up
      // bitmap: with a width of 10 it is -40. A single row leaves nothing to measure, so the same
      // step is worked out from the width.
      const std::ptrdiff_t stride = copy.GetHeight() > 1
                                        ? static_cast<std::uint8_t*>(copy.ScanLine(1)) - top
                                        : -std::ptrdiff_t(copy.GetWidth()) * 4;
      image = codecs::ImageFromBgra(copy.GetWidth(), copy.GetHeight(), top, stride, std::nullopt);
    }
    ReplaceImage(std::move(image));
  } else {
    TGraphic::Assign(Source);
  }
}

void TPNGObject::AssignTo(TPersistent* Dest) {
  auto* bitmap = dynamic_cast<TBitmap*>(Dest);
  if (!bitmap) {
    TGraphic::AssignTo(Dest);
    return;
  }
  // Emptied first, so an empty PNG leaves an empty bitmap behind.
  bitmap->Assign(nullptr);
  if (FImage.Empty()) return;
  const bool alpha = FImage.HasTransparency();
  bitmap->SetPixelFormat(alpha ? pf32bit : pf24bit);
  bitmap->SetAlphaFormat(alpha ? afDefined : afIgnored);
  bitmap->SetSize(FImage.Width(), FImage.Height());
  TScratchDib dib(FImage.Width(), FImage.Height());
  if (alpha) {
    codecs::CopyToBgra(FImage, dib.TopRow(), dib.Stride(), codecs::AlphaForm::Straight);
  } else {
    // Without transparency alpha is 255 and premultiplying changes no colour, and this path also
    // reads palette images from their current indices.
    ComposePremultiplied(FImage, dib);
  }
  for (Integer y = 0; y < FImage.Height(); ++y) {
    // Each row is fetched by ScanLine, so the bitmap's row order and padding need no arithmetic
    // here.
    auto* row = static_cast<std::uint8_t*>(bitmap->ScanLine(y));
    const std::uint32_t* in = dib.Row(y);
    for (Integer x = 0; x < FImage.Width(); ++x) {
      if (alpha) {
        std::memcpy(row + x * 4, &in[x], 4);
      } else {
        // A 24-bit row stores blue, green, red: 0x00112233 is written as 0x33, 0x22, 0x11.
        row[x * 3] = std::uint8_t(in[x]);
        row[x * 3 + 1] = std::uint8_t(in[x] >> 8);
        row[x * 3 + 2] = std::uint8_t(in[x] >> 16);
      }
    }
  }
}

// Crops or extends at the right and bottom edges without scaling. From 10x10 to 6x12, ten rows of
// six pixels are copied, and the two added rows keep what the new image was created with. Negative
// sizes count as zero, and an unchanged size returns early with the kept file intact.
void TPNGObject::Resize(Integer CX, Integer CY) {
  CX = std::max(CX, 0);
  CY = std::max(CY, 0);
  if (CX == FImage.Width() && CY == FImage.Height()) return;
  codecs::Image resized(CX, CY, FImage.Header());
  resized.Palette() = FImage.Palette();
  resized.PaletteAlpha() = FImage.PaletteAlpha();
  resized.ColorKey() = FImage.ColorKey();
  const int rows = std::min(CY, FImage.Height());
  const std::size_t columns = std::size_t(std::min(CX, FImage.Width()));
  for (int y = 0; y < rows; ++y) {
    // Colour takes three bytes a pixel, alpha and palette indices one each.
    std::memcpy(resized.PixelRow(y), FImage.PixelRow(y), columns * 3);
    if (FImage.HasAlpha()) std::memcpy(resized.AlphaRow(y), FImage.AlphaRow(y), columns);
    if (FImage.IsPalette()) std::memcpy(resized.IndexRow(y), FImage.IndexRow(y), columns);
  }
  ReplaceImage(std::move(resized));
}

void TPNGObject::CreateAlpha() {
  const Byte type = FImage.Header().ColorType;
  // Only plain greyscale and RGB images gain an alpha channel; for other colour types the call
  // does nothing.
  if (FImage.Empty() || (type != COLOR_GRAYSCALE && type != COLOR_RGB)) return;
  FImage.CreateAlpha();
  FFile.clear();
  Changed(this);
}

Byte* TPNGObject::AlphaScanline(Integer Row) {
  if (Row < 0 || Row >= FImage.Height()) return nullptr;
  Byte* alpha = FImage.AlphaRow(Row);
  // The caller may write through the pointer, so the kept file is dropped as soon as a row is
  // handed out. No change is reported, as the writes happen later and unseen.
  if (alpha) FFile.clear();
  return alpha;
}

void* TPNGObject::Scanline(Integer Row) {
  if (Row < 0 || Row >= FImage.Height()) return nullptr;
  FFile.clear();
  // Palette images give one index byte a pixel, others three bytes in blue, green, red order, so
  // callers must know the image kind before stepping through a row.
  if (FImage.IsPalette()) return FImage.IndexRow(Row);
  return FImage.PixelRow(Row);
}

TColor TPNGObject::GetPixel(Integer X, Integer Y) const {
  if (X < 0 || Y < 0 || X >= FImage.Width() || Y >= FImage.Height()) return clNone;
  if (FImage.IsPalette()) {
    const std::uint8_t index = FImage.IndexRow(Y)[X];
    // An index past the palette reads as black, matching the colour ComposePremultiplied gives it.
    return index < FImage.Palette().size() ? ColorOf(FImage.Palette()[index]) : clBlack;
  }
  const std::uint8_t* bgr = FImage.PixelRow(Y) + X * 3;
  return TColor(win::RGB(bgr[2], bgr[1], bgr[0]));
}

void TPNGObject::SetPixel(Integer X, Integer Y, TColor Value) {
  if (X < 0 || Y < 0 || X >= FImage.Width() || Y >= FImage.Height()) return;
  // ColorToRGB turns system colours into real ones before the channels are split.
  const win::COLORREF colour = win::COLORREF(ColorToRGB(Value));
  const std::uint8_t r = win::GetRValue(colour);
  const std::uint8_t g = win::GetGValue(colour);
  const std::uint8_t b = win::GetBValue(colour);
  std::uint8_t* bgr = FImage.PixelRow(Y) + X * 3;
  if (FImage.IsPalette()) {
    // With no entries to choose from, the pixel, the kept file and the listeners are all left
    // alone.
    if (FImage.Palette().empty()) return;
    const std::uint8_t index = NearestPaletteIndex(FImage.Palette(), TColor(colour));
    FImage.IndexRow(Y)[X] = index;
    // The colour row takes the palette entry and not the requested colour, so indices and colours
    // stay in step.
    const codecs::Rgb& c = FImage.Palette()[index];
    bgr[0] = c.Blue;
    bgr[1] = c.Green;
    bgr[2] = c.Red;
  } else if (FImage.Header().ColorType == COLOR_GRAYSCALE ||
             FImage.Header().ColorType == COLOR_GRAYSCALEALPHA) {
    // Greyscale images hold the same value in all three channels.
    bgr[0] = bgr[1] = bgr[2] = codecs::GrayOf(r, g, b);
  } else {
    bgr[0] = b;
    bgr[1] = g;
    bgr[2] = r;
  }
  FFile.clear();
  Changed(this);
}

TPNGTransparencyMode TPNGObject::GetTransparencyMode() const {
  // Alpha is tested before the colour key, so an image with both counts as partial.
  if (FImage.HasAlpha() || !FImage.PaletteAlpha().empty()) return ptmPartial;
  if (FImage.ColorKey()) return ptmBit;
  return ptmNone;
}

TColor TPNGObject::GetTransparentColor() const {
  return FImage.ColorKey() ? ColorOf(*FImage.ColorKey()) : clNone;
}

void TPNGObject::Draw(TCanvas* ACanvas, const TRect& Rect) {
  // Rectangles with no area or with swapped edges draw nothing.
  if (FImage.Empty() || RectWidth(Rect) <= 0 || RectHeight(Rect) <= 0) return;
  TScratchDib dib(FImage.Width(), FImage.Height());
  ComposePremultiplied(FImage, dib);
  dib.BlendOnto(ACanvas->GetHandle(), Rect);
}

void TPNGObject::LoadFromStream(TStream& Stream) {
  const Int64 start = Stream.GetPosition();
  const std::vector<Byte> bytes = ReadRest(Stream);
  std::size_t used = 0;
  codecs::Image image;
  try {
    // Decoded into a local, so damaged data leaves the image as it was and the stream back at its
    // start.
    image = codecs::DecodePng(bytes, {}, &used);
  } catch (const EInvalidGraphic& error) {
    Stream.SetPosition(start);
    throw EPNGError(error.Message());
  }
  // The rest of the stream was read, but only the PNG is consumed: with start at 50 and 800 bytes
  // used, the next reader begins at 850.
  Stream.SetPosition(start + Int64(used));
  ReplaceImage(std::move(image),
               std::vector<Byte>(bytes.begin(), bytes.begin() + std::ptrdiff_t(used)));
}

void TPNGObject::SaveToStream(TStream& Stream) {
  if (FImage.Empty()) throw EPNGError(SEmptyPng);
  if (!FFile.empty()) {
    Stream.WriteBuffer(FFile.data(), Int64(FFile.size()));
    return;
  }
  std::vector<std::uint8_t> file;
  try {
    // Encoding finishes in memory before the first write, so a failure here puts nothing into the
    // stream. The result is not kept, and another save encodes again.
    file = codecs::EncodePng(FImage);
  } catch (const EInvalidGraphicOperation& error) {
    throw EPNGError(error.Message());
  }
  Stream.WriteBuffer(file.data(), Int64(file.size()));
}

void TPNGObject::LoadFromResourceName(TModuleHandle Instance, const String& Name) {
  TResourceStream stream(Instance, Name, RT_RCDATA);
  // Resources share the stream path, so damaged data raises EPNGError here as well.
  LoadFromStream(stream);
}

void TPNGObject::LoadFromResourceID(TModuleHandle Instance, Integer ResID) {
  TResourceStream stream(Instance, TResourceName(ResID), RT_RCDATA);
  LoadFromStream(stream);
}

}  // namespace vcl
