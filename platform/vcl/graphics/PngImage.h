#pragma once
// TPNGObject: a PNG picture with its header, palette, transparency and per-pixel alpha, on the
// PNG codec. Draw composites the image over what the canvas already shows, per pixel:
//   d' = round(s * a / 255) + round(d * (255 - a) / 255)
// so alpha 255 gives the source exactly and alpha 0 leaves the destination; a rectangle of
// another size scales by nearest pixel. Loading and saving read and write standard PNG files;
// saving is deterministic, so the same image always gives the same bytes. An image read from a
// stream keeps the file it was read from, and saves those very bytes (ancillary chunks and
// 16-bit samples included), until a call changes it: Assign of another image (which brings that
// image's file along), Resize, CreateAlpha, SetPixel, or a writable pointer handed out
// (AlphaScanline, Scanline, the non-const GetImage).

#include <cstdint>
#include <vector>

#include "platform/classes/Resources.h"
#include "platform/gdi/codecs/Image.h"
#include "platform/rtl/Exception.h"
#include "platform/vcl/graphics/Color.h"
#include "platform/vcl/graphics/Graphic.h"

namespace vcl {

class TPNGObject;

// Errors of PNG data, with the codec's message (what was wrong and at which offset).
class EPNGError : public EInvalidGraphic {
 public:
  using EInvalidGraphic::EInvalidGraphic;
};

// PNG colour types.
inline constexpr Byte COLOR_GRAYSCALE = 0;
inline constexpr Byte COLOR_RGB = 2;
inline constexpr Byte COLOR_PALETTE = 3;
inline constexpr Byte COLOR_GRAYSCALEALPHA = 4;
inline constexpr Byte COLOR_RGBALPHA = 6;

// The image header (IHDR) of a PNG object; an empty object answers 0 x 0, truecolour, 8 bits.
class TChunkIHDR {
 public:
  explicit TChunkIHDR(const TPNGObject& Owner) : FOwner(Owner) {}
  Integer GetWidth() const;
  Integer GetHeight() const;
  Byte GetBitDepth() const;
  Byte GetColorType() const;
  Byte GetCompressionMethod() const;
  Byte GetFilterMethod() const;
  Byte GetInterlaceMethod() const;

 private:
  const TPNGObject& FOwner;
};

enum TPNGTransparencyMode { ptmNone, ptmBit, ptmPartial };

class TPNGObject : public TGraphic {
  ZU_CLASS(TPNGObject, TGraphic)

  TPNGObject() = default;
  // A black image (opaque where it has alpha); raises EPNGError for a combination of colour
  // type and bit depth that PNG does not allow or a negative size.
  static TPNGObject* CreateBlank(Byte ColorType, Byte BitDepth, Integer Width, Integer Height);

  // A deep copy of another PNG object; a bitmap's pixels become a truecolour image; nullptr
  // empties the image.
  void Assign(TPersistent* Source) override;

  bool GetEmpty() const override { return FImage.Empty(); }
  Integer GetWidth() const override { return FImage.Width(); }
  void SetWidth(Integer Value) override { Resize(Value, GetHeight()); }
  Integer GetHeight() const override { return FImage.Height(); }
  void SetHeight(Integer Value) override { Resize(GetWidth(), Value); }
  // Keeps the pixels that still fit; new pixels are black and opaque.
  void Resize(Integer CX, Integer CY);

  TChunkIHDR* GetHeader() { return &FHeader; }

  // Colour types 0 and 2 gain an alpha channel, opaque everywhere (4 and 6); smaller bit
  // depths become 8 and a transparent colour is dropped. Nothing for other types or an empty
  // image.
  void CreateAlpha();
  // Width alpha bytes of row Row (0 = top), writable; nullptr without alpha or out of range.
  Byte* AlphaScanline(Integer Row);
  // Row Row (0 = top): palette indices for colour type 3, else Width blue-green-red triples
  // (grey images keep equal components). nullptr out of range.
  void* Scanline(Integer Row);
  TColor GetPixel(Integer X, Integer Y) const;
  // Palette images take the nearest palette entry; grey images the grey of the colour.
  void SetPixel(Integer X, Integer Y, TColor Value);
  TPNGTransparencyMode GetTransparencyMode() const;
  // The colour key of a keyed image, else clNone.
  TColor GetTransparentColor() const;

  // Paints into Rect of the canvas, blended by alpha.
  void Draw(TCanvas* ACanvas, const TRect& Rect) override;

  // Reads one PNG file from the stream's position (which then stands just after its IEND).
  // Damaged data raises EPNGError and leaves the image as it was.
  void LoadFromStream(TStream& Stream) override;
  // Raises EPNGError for an empty image.
  void SaveToStream(TStream& Stream) override;
  // An RT_RCDATA resource holding a PNG file; a missing one raises EResNotFound.
  void LoadFromResourceName(TModuleHandle Instance, const String& Name);
  void LoadFromResourceID(TModuleHandle Instance, Integer ResID);

  const win::codecs::Image& GetImage() const { return FImage; }
  // The decoded picture itself, for palette and key edits the properties do not cover.
  win::codecs::Image& GetImage() {
    FFile.clear();
    return FImage;
  }
  // The PNG file the image was read from and saves again; empty once it changed.
  const std::vector<Byte>& GetFileBytes() const { return FFile; }

 protected:
  // Into a bitmap: 24-bit, or 32-bit with straight alpha when the image has transparency.
  void AssignTo(TPersistent* Dest) override;

 private:
  // Takes the image (and, for an image read from a file, that file's bytes).
  void ReplaceImage(win::codecs::Image Image, std::vector<Byte> File = {});

  win::codecs::Image FImage;
  std::vector<Byte> FFile;
  TChunkIHDR FHeader{*this};
};

}  // namespace vcl
