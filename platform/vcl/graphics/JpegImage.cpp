/*
 * Holds a JPEG as decoded pixels in FImage beside its compressed bytes in FData, and moves
 * pictures between streams, bitmaps and canvases. Loading fills both, assigning a bitmap fills the
 * pixels and empties FData, and saving compresses only when FData is empty. Drawing and copying to
 * a bitmap work from the pixels alone. A change of quality, greyscale or progressive encoding
 * leaves FData as it is, so these settings reach a saved file through the next Compress.
 */
#include "platform/vcl/graphics/JpegImage.h"

#include <algorithm>

#include "platform/gdi/Blit.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/codecs/BgraConversion.h"
#include "platform/gdi/codecs/JpegCodec.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/ScratchDib.h"
#include "platform/vcl/graphics/StreamBytes.h"

namespace vcl {

namespace codecs = win::codecs;

namespace {
constexpr const char* SJPEGSize = "Cannot change the size of a JPEG image";
constexpr const char* SJPEGEmpty = "JPEG image is empty and cannot be saved";
}  // namespace

void TJPEGImage::Assign(TPersistent* Source) {
  if (!Source) {
    FImage = codecs::Image();
    FData.clear();
    Changed(this);
  } else if (auto* jpeg = dynamic_cast<TJPEGImage*>(Source)) {
    // Self-assignment changes nothing and reports no change.
    if (jpeg == this) return;
    FImage = jpeg->FImage;
    FData = jpeg->FData;
    FCompressionQuality = jpeg->FCompressionQuality;
    FGrayscale = jpeg->FGrayscale;
    FProgressiveEncoding = jpeg->FProgressiveEncoding;
    Changed(this);
  } else if (auto* bitmap = dynamic_cast<TBitmap*>(Source)) {
    codecs::Image image;
    if (!bitmap->GetEmpty()) {
      TScratchDib dib(bitmap->GetWidth(), bitmap->GetHeight());
      // The blit lets GDI convert the bitmap's own pixel format into the 32-bit layout that
      // ImageFromBgra reads.
      win::BitBlt(dib.DC(), 0, 0, dib.Width(), dib.Height(), bitmap->GetCanvas()->GetHandle(), 0, 0,
                  win::SRCCOPY);
      image = codecs::ImageFromBgra(dib.Width(), dib.Height(), dib.TopRow(), dib.Stride(),
                                    std::nullopt);
    }
    FImage = std::move(image);
    FData.clear();
    Changed(this);
  } else {
    TGraphic::Assign(Source);
  }
}

void TJPEGImage::AssignTo(TPersistent* Dest) {
  auto* bitmap = dynamic_cast<TBitmap*>(Dest);
  if (!bitmap) {
    TGraphic::AssignTo(Dest);
    return;
  }
  // Emptied first, so an empty JPEG leaves an empty bitmap and not the old picture.
  bitmap->Assign(nullptr);
  if (FImage.Empty()) return;
  bitmap->SetPixelFormat(pf24bit);
  bitmap->SetSize(FImage.Width(), FImage.Height());
  // Going through Draw makes the greyscale setting show in the bitmap too.
  Draw(bitmap->GetCanvas(), Rect(0, 0, FImage.Width(), FImage.Height()));
}

void TJPEGImage::SetWidth(Integer) { throw EInvalidGraphicOperation(SJPEGSize); }

void TJPEGImage::SetHeight(Integer) { throw EInvalidGraphicOperation(SJPEGSize); }

void TJPEGImage::SetCompressionQuality(TJPEGQualityRange Value) {
  // A value of 0 is stored as 1, and 250 as 100.
  FCompressionQuality = std::clamp(Value, 1, 100);
}

void TJPEGImage::SetGrayscale(bool Value) {
  if (Value == FGrayscale) return;
  FGrayscale = Value;
  Changed(this);
}

void TJPEGImage::Compress() {
  if (FImage.Empty()) throw EJPEG(SJPEGEmpty);
  codecs::JpegEncodeOptions options;
  options.Quality = FCompressionQuality;
  options.Grayscale = FGrayscale;
  options.Progressive = FProgressiveEncoding;
  FData = codecs::EncodeJpeg(FImage, options);
}

void TJPEGImage::LoadFromStream(TStream& Stream) {
  const Int64 start = Stream.GetPosition();
  const std::vector<Byte> bytes = ReadRest(Stream);
  std::size_t used = 0;
  codecs::Image image;
  try {
    // Decoded into a local, so FImage and FData change only after success. With start at 100 and
    // 3000 of 5000 bytes used, the stream ends at 3100 and FData keeps those 3000 bytes.
    image = codecs::DecodeJpeg(bytes, {}, &used);
  } catch (const EInvalidGraphic& error) {
    Stream.SetPosition(start);
    throw EJPEG(error.Message());
  }
  Stream.SetPosition(start + Int64(used));
  FImage = std::move(image);
  FData.assign(bytes.begin(), bytes.begin() + std::ptrdiff_t(used));
  Changed(this);
}

void TJPEGImage::SaveToStream(TStream& Stream) {
  // Compress leaves its result in FData, so a second save writes the same bytes without encoding
  // again.
  if (FData.empty()) Compress();
  Stream.WriteBuffer(FData.data(), Int64(FData.size()));
}

void TJPEGImage::Draw(TCanvas* ACanvas, const TRect& Rect) {
  if (FImage.Empty()) return;
  TScratchDib dib(FImage.Width(), FImage.Height());
  codecs::CopyToBgra(FImage, dib.TopRow(), dib.Stride(), codecs::AlphaForm::Straight);
  if (FGrayscale) {
    for (Integer y = 0; y < dib.Height(); ++y) {
      std::uint32_t* row = dib.Row(y);
      for (Integer x = 0; x < dib.Width(); ++x) {
        const std::uint32_t grey = codecs::GrayOf(std::uint8_t(row[x] >> 16),
                                                  std::uint8_t(row[x] >> 8), std::uint8_t(row[x]));
        // A grey of 0x80 becomes 0x00808080.
        row[x] = (grey << 16) | (grey << 8) | grey;
      }
    }
  }
  win::HDC dest = ACanvas->GetHandle();
  // The DC belongs to the canvas, so its previous stretch mode is put back after the blit.
  const int oldMode = win::SetStretchBltMode(dest, win::COLORONCOLOR);
  win::StretchBlt(dest, Rect.left, Rect.top, RectWidth(Rect), RectHeight(Rect), dib.DC(), 0, 0,
                  dib.Width(), dib.Height(), win::DWORD(ACanvas->GetCopyMode()));
  win::SetStretchBltMode(dest, oldMode);
}

}  // namespace vcl
