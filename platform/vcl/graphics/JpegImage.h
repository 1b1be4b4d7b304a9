#pragma once
// TJPEGImage: a JPEG picture on the JPEG codec. The file it was loaded from is kept and saved
// again unchanged; pixels assigned from elsewhere are compressed (with CompressionQuality and
// Grayscale) when saved, or at once by Compress.

#include <cstdint>
#include <vector>

#include "platform/gdi/codecs/Image.h"
#include "platform/rtl/Exception.h"
#include "platform/vcl/graphics/Graphic.h"

namespace vcl {

// Errors of JPEG data, with the codec's message.
class EJPEG : public EInvalidGraphic {
 public:
  using EInvalidGraphic::EInvalidGraphic;
};

using TJPEGQualityRange = Integer;  // 1..100

class TJPEGImage : public TGraphic {
  ZU_CLASS(TJPEGImage, TGraphic)

  TJPEGImage() = default;

  // A copy of another JPEG image; a bitmap's pixels (compressed when saved); nullptr empties.
  void Assign(TPersistent* Source) override;

  bool GetEmpty() const override { return FImage.Empty(); }
  Integer GetWidth() const override { return FImage.Width(); }
  Integer GetHeight() const override { return FImage.Height(); }
  // A JPEG image cannot be resized: raises EInvalidGraphicOperation.
  void SetWidth(Integer Value) override;
  void SetHeight(Integer Value) override;

  // 1..100 (values outside are clamped), 90 by default; used by the next compression.
  TJPEGQualityRange GetCompressionQuality() const { return FCompressionQuality; }
  void SetCompressionQuality(TJPEGQualityRange Value);
  // Draws in shades of grey, and compresses to a grey file.
  bool GetGrayscale() const { return FGrayscale; }
  void SetGrayscale(bool Value);
  bool GetProgressiveEncoding() const { return FProgressiveEncoding; }
  void SetProgressiveEncoding(bool Value) { FProgressiveEncoding = Value; }

  // Compresses the pixels now, replacing the kept file.
  void Compress();

  // One JPEG file from the stream's position; damaged data raises EJPEG and leaves the image as
  // it was.
  void LoadFromStream(TStream& Stream) override;
  // Raises EJPEG for an empty image.
  void SaveToStream(TStream& Stream) override;

  const win::codecs::Image& GetImage() const { return FImage; }

 protected:
  void Draw(TCanvas* ACanvas, const TRect& Rect) override;
  // Into a 24-bit bitmap.
  void AssignTo(TPersistent* Dest) override;

 private:
  win::codecs::Image FImage;
  std::vector<std::uint8_t> FData;  // the compressed file, empty until compressed or loaded
  TJPEGQualityRange FCompressionQuality = 90;
  bool FGrayscale = false;
  bool FProgressiveEncoding = false;
};

}  // namespace vcl
