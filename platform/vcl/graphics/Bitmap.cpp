/*
 * Keeps a picture in a GDI bitmap handle and moves its pixels between that handle, BMP data, other
 * bitmaps and a drawing canvas. Copies, loads and changes of size or format build a complete new
 * handle first and then pass it to ReplaceHandle, which swaps it into the canvas's memory DC and
 * deletes the old one. Copying and reshaping go through a buffer of 32-bit pixels, so the two
 * bitmaps may differ in depth. Stream, resource and property loading meet in LoadFromBmpBytes. The
 * canvas reads the bitmap's FHandle and has to select it again whenever it changes.
 */
#include "platform/vcl/graphics/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/LastError.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/Pixel.h"
#include "platform/gdi/codecs/BgraConversion.h"
#include "platform/gdi/codecs/BmpCodec.h"
#include "platform/rtl/Exception.h"
#include "platform/vcl/graphics/StreamBytes.h"

namespace vcl {

namespace {

constexpr const char* SScanLine = "Scan line index out of range";
constexpr const char* SMonochromeScanLine = "Scan lines of a monochrome bitmap are not available";
constexpr const char* SPixelFormat = "Pixel format not supported";
constexpr const char* SInvalidBitmapData = "Bitmap image is invalid: the data size is out of range";

// The negative height asks for top-down rows, so the buffer starts at the top-left pixel even
// though the DIB sections here are bottom-up. Rows of 32-bit pixels need no padding: pixel (x, y)
// is at y * width + x.
win::BITMAPINFO TopDown32(Integer width, Integer height) {
  win::BITMAPINFO info{};
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biBitCount = 32;
  return info;
}

// Top-down 0xAARRGGBB pixels of any bitmap.
std::vector<std::uint32_t> ReadPixels(win::HBITMAP bitmap, Integer width, Integer height) {
  std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
  win::BITMAPINFO info = TopDown32(width, height);
  win::GetDIBits(nullptr, bitmap, 0, win::UINT(height), pixels.data(), &info, win::DIB_RGB_COLORS);
  return pixels;
}

// Counterpart of ReadPixels: GDI converts the 32-bit pixels to the depth of the target, so one
// buffer serves 1, 24 and 32-bit bitmaps. The vector must hold width * height entries.
void WritePixels(win::HBITMAP bitmap, Integer width, Integer height,
                 const std::vector<std::uint32_t>& pixels) {
  const win::BITMAPINFO info = TopDown32(width, height);
  win::SetDIBits(nullptr, bitmap, 0, win::UINT(height), pixels.data(), &info, win::DIB_RGB_COLORS);
}

// The image into the bitmap's own pixels, row by row; the fourth byte of a 32-bit bitmap comes
// from the image's alpha (0 without).
void CopyImageToBitmap(const win::codecs::Image& image, win::HBITMAP handle) {
  win::gdi::BitmapObject* bitmap = win::gdi::FindBitmap(handle);
  for (int y = 0; y < image.Height(); ++y) {
    const std::uint8_t* bgr = image.PixelRow(y);
    const std::uint8_t* alpha = image.AlphaRow(y);
    // A separate DIB holds packed B, G, R bytes just as the image does, so a row is a single copy
    // of width * 3 bytes. Stepping by dibStride rather than by width * 3 allows for row padding
    // and row direction.
    if (bitmap->HasSeparateDIB()) {
      std::memcpy(bitmap->dibBits + std::ptrdiff_t(y) * bitmap->dibStride, bgr,
                  std::size_t(image.Width()) * 3);
      continue;
    }
    std::uint32_t* row = bitmap->surface.Row(y);
    for (int x = 0; x < image.Width(); ++x, bgr += 3) {
      const std::uint32_t a = alpha ? alpha[x] : 0;
      // Blue goes into the lowest byte: B 0x10, G 0x20, R 0x30 with alpha 0xFF gives 0xFF302010.
      row[x] = std::uint32_t(bgr[0]) | std::uint32_t(bgr[1]) << 8 | std::uint32_t(bgr[2]) << 16 |
               a << 24;
    }
  }
}

// Resource bitmaps carry no file header; the codec reads files, so give them one.
std::vector<Byte> WithFileHeader(const std::vector<Byte>& dib) {
  // A DIB starts with its header size, such as 12 or 40, so it cannot be mistaken for the letters
  // BM.
  if (dib.size() >= 2 && dib[0] == 'B' && dib[1] == 'M') return dib;
  auto word = [&](std::size_t at) -> std::uint32_t {
    // Reads past the end give 0, so truncated data still yields a header and is left for the codec
    // to judge.
    return at + 1 < dib.size() ? std::uint32_t(dib[at]) | (std::uint32_t(dib[at + 1]) << 8) : 0;
  };
  auto dword = [&](std::size_t at) -> std::uint32_t { return word(at) | (word(at + 2) << 16); };
  const std::uint32_t headerSize = dword(0);
  std::uint32_t tableBytes = 0;
  // The 12-byte core header keeps its bit count at offset 10 and has 3-byte palette entries: 8
  // bits give 256 * 3 = 768 table bytes.
  if (headerSize == 12) {
    const std::uint32_t bits = word(10);
    tableBytes = bits <= 8 ? (1u << bits) * 3 : 0;
  } else {
    const std::uint32_t bits = word(14);
    const std::uint32_t used = dword(32);
    // A colour count of 0 means a full palette for up to 8 bits and none above that. Entries take
    // 4 bytes here.
    const std::uint32_t entries = used ? used : (bits <= 8 ? 1u << bits : 0);
    tableBytes = entries * 4;
    // With a 40-byte header the three 4-byte colour masks follow the header and push the pixels
    // back by 12 bytes; longer headers contain the masks.
    if (headerSize == 40 && dword(16) == win::BI_BITFIELDS) tableBytes += 12;
  }
  // The pixel offset counts from the start of the file. For a 40-byte header, 8 bits and a full
  // palette it is 14 + 40 + 1024 = 1078.
  const std::uint32_t offBits = 14 + headerSize + tableBytes;
  const std::uint32_t fileSize = 14 + std::uint32_t(dib.size());
  std::vector<Byte> file = {'B', 'M'};
  // Three little-endian 32-bit values after the two letters make up the 14-byte file header; the
  // middle one is the reserved field.
  for (std::uint32_t value : {fileSize, 0u, offBits}) {
    for (int i = 0; i < 4; ++i) file.push_back(Byte(value >> (8 * i)));
  }
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TBitmapCanvas

TBitmapCanvas::~TBitmapCanvas() { FreeContext(); }

// Called through RequiredState when drawing needs a DC. The DC's initial bitmap is remembered
// before anything else is selected, because FreeContext has to put it back. SetHandle comes last,
// so the canvas receives a DC that already holds the bitmap.
void TBitmapCanvas::CreateHandle() {
  if (FOwnDC) return;
  FOwnDC = win::CreateCompatibleDC(nullptr);
  FDefaultBitmap = win::GetCurrentObject(FOwnDC, win::OBJ_BITMAP);
  SelectBitmap();
  SetHandle(FOwnDC);
}

void TBitmapCanvas::SelectBitmap() {
  if (!FOwnDC) return;
  win::HBITMAP bitmap = FBitmap->FHandle;
  // An empty bitmap has no handle to select. Going back to the default bitmap takes the previous
  // handle out of the DC, so that its owner can delete it.
  win::SelectObject(FOwnDC, bitmap ? win::HGDIOBJ(bitmap) : FDefaultBitmap);
}

void TBitmapCanvas::FreeContext() {
  if (!FOwnDC) return;
  // The base class must let go of the DC while it still exists: SetHandle deselects the font, pen
  // and brush and reads the pen position from it. The base destructor then finds no handle left to
  // work on.
  SetHandle(nullptr);
  win::SelectObject(FOwnDC, FDefaultBitmap);
  win::DeleteDC(FOwnDC);
  FOwnDC = nullptr;
}

// ---------------------------------------------------------------------------------------------
// TBitmap

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() {
  // The canvas goes first, because its DC still has FHandle selected and GDI does not delete a
  // bitmap that is selected into a DC.
  if (FCanvas) FCanvas->Free();
  if (FHandle) win::DeleteObject(FHandle);
}

void TBitmap::Assign(TPersistent* Source) {
  if (!Source) {
    ReplaceHandle(nullptr, 0, 0);
    Changed(this);
    return;
  }
  auto* source = dynamic_cast<TBitmap*>(Source);
  if (!source) {
    TGraphic::Assign(Source);
    return;
  }
  if (source == this) return;
  // MakeHandle can throw, so it runs before any field changes and a failed copy leaves this bitmap
  // as it was. An empty source gives nullptr, and no pixels are copied.
  win::HBITMAP copy = MakeHandle(source->FWidth, source->FHeight, source->FPixelFormat);
  if (copy) {
    WritePixels(copy, source->FWidth, source->FHeight,
                ReadPixels(source->FHandle, source->FWidth, source->FHeight));
  }
  FPixelFormat = source->FPixelFormat;
  FAlphaFormat = source->FAlphaFormat;
  FTransparentColor = source->FTransparentColor;
  FTransparentMode = source->FTransparentMode;
  ReplaceHandle(copy, source->FWidth, source->FHeight);
  TGraphic::SetTransparent(source->GetTransparent());
  Changed(this);
}

// Returns nullptr for an empty size and throws when GDI fails, so callers read nullptr as an empty
// bitmap and not as an error. The caller owns the result.
win::HBITMAP TBitmap::MakeHandle(Integer AWidth, Integer AHeight, TPixelFormat Format) const {
  if (AWidth <= 0 || AHeight <= 0) return nullptr;
  // Clears any earlier error, so that an out-of-memory code found below comes from this attempt.
  win::SetLastError(win::ERROR_SUCCESS);
  win::HBITMAP handle = nullptr;
  if (Format == pf1bit) {
    handle = win::CreateBitmap(AWidth, AHeight, 1, 1, nullptr);
  } else {
    win::BITMAPINFO info{};
    info.bmiHeader.biWidth = AWidth;
    info.bmiHeader.biHeight = AHeight;  // bottom-up, as the platform's
    // pfDevice shares the 32-bit layout with pf32bit.
    info.bmiHeader.biBitCount = Format == pf24bit ? 24 : 32;
    void* bits = nullptr;
    handle = win::CreateDIBSection(nullptr, &info, win::DIB_RGB_COLORS, &bits, nullptr, 0);
  }
  if (!handle) {
    if (win::GetLastError() == win::ERROR_NOT_ENOUGH_MEMORY) {
      throw EOutOfResources(win::gdi::LastSurfaceRefusal());
    }
    throw EOutOfResources("Cannot create a bitmap of " + std::to_string(AWidth) + " x " +
                          std::to_string(AHeight) + " pixels");
  }
  return handle;
}

TColor TBitmap::BackgroundColor() const {
  // Asks an existing canvas only, so finding the colour does not create one. White is also the
  // initial colour of a brush.
  return FCanvas ? ColorToRGB(FCanvas->GetBrush()->GetColor()) : clWhite;
}

void TBitmap::Reshape(Integer AWidth, Integer AHeight, TPixelFormat Format) {
  win::HBITMAP reshaped = MakeHandle(AWidth, AHeight, Format);
  if (reshaped) {
    // The whole new area starts in the background colour and the old pixels are laid over its
    // top-left corner. Going from 4 x 3 to 2 x 5 copies 3 rows of 2 pixels, 8 bytes each, and
    // leaves the last 2 rows as background.
    std::vector<std::uint32_t> pixels(std::size_t(AWidth) * std::size_t(AHeight),
                                      win::gdi::ColorToPixel(win::COLORREF(BackgroundColor())));
    if (FHandle) {
      const std::vector<std::uint32_t> old = ReadPixels(FHandle, FWidth, FHeight);
      const Integer rows = std::min(FHeight, AHeight);
      const Integer columns = std::min(FWidth, AWidth);
      for (Integer y = 0; y < rows; ++y) {
        // Source and target rows are indexed by their own widths; one shared width would shear the
        // picture.
        std::memcpy(&pixels[std::size_t(y) * std::size_t(AWidth)],
                    &old[std::size_t(y) * std::size_t(FWidth)], std::size_t(columns) * 4);
      }
    }
    WritePixels(reshaped, AWidth, AHeight, pixels);
  }
  FPixelFormat = Format;
  ReplaceHandle(reshaped, AWidth, AHeight);
}

// Takes ownership of Value and deletes the previous handle. The order matters: FHandle is set
// before SelectBitmap reads it, and the old bitmap has left the canvas's DC before it is deleted.
// Callers report the change themselves.
void TBitmap::ReplaceHandle(win::HBITMAP Value, Integer AWidth, Integer AHeight) {
  win::HBITMAP old = FHandle;
  FHandle = Value;
  FWidth = Value ? AWidth : 0;
  FHeight = Value ? AHeight : 0;
  if (FCanvas) FCanvas->SelectBitmap();
  if (old) win::DeleteObject(old);
}

void TBitmap::SetSize(Integer AWidth, Integer AHeight) {
  AWidth = std::max(AWidth, 0);
  AHeight = std::max(AHeight, 0);
  // An unchanged size returns early and spares a full copy of the pixels and a change event.
  if (AWidth == FWidth && AHeight == FHeight) return;
  Reshape(AWidth, AHeight, FPixelFormat);
  Changed(this);
}

void TBitmap::SetPixelFormat(TPixelFormat Value) {
  if (Value == FPixelFormat) return;
  if (Value != pfDevice && Value != pf1bit && Value != pf24bit && Value != pf32bit) {
    throw EInvalidGraphicOperation(SPixelFormat);
  }
  Reshape(FWidth, FHeight, Value);
  Changed(this);
}

void TBitmap::SetMonochrome(bool Value) {
  if (Value != GetMonochrome()) SetPixelFormat(Value ? pf1bit : pfDevice);
}

TCanvas* TBitmap::GetCanvas() {
  if (!FCanvas) {
    FCanvas = new TBitmapCanvas(this);
    // Ties the canvas to the bitmap, so that a change reported by the canvas also counts as a
    // change of the bitmap.
    FCanvas->SetOnChange(TNotifyEvent().Bind(this, &TBitmap::Changed));
  }
  return FCanvas;
}

void TBitmap::SetHandle(win::HBITMAP Value) {
  // Setting the handle already held must do nothing, since ReplaceHandle would delete it as the
  // old one.
  if (Value == FHandle) return;
  win::BITMAP info;
  Integer width = 0;
  Integer height = 0;
  if (Value && win::GetObjectA(Value, sizeof(info), &info) > 0) {
    width = info.bmWidth;
    height = std::abs(info.bmHeight);
    // Depths other than 1 and 24 are recorded as pf32bit, so an adopted bitmap does not get
    // pfDevice.
    FPixelFormat = info.bmBitsPixel == 1 ? pf1bit : info.bmBitsPixel == 24 ? pf24bit : pf32bit;
  }
  ReplaceHandle(Value, width, height);
  Changed(this);
}

win::HBITMAP TBitmap::ReleaseHandle() {
  win::HBITMAP handle = FHandle;
  FHandle = nullptr;
  FWidth = 0;
  FHeight = 0;
  // With FHandle already cleared this selects the default bitmap, so the caller gets a handle that
  // is no longer in the canvas's DC.
  if (FCanvas) FCanvas->SelectBitmap();
  Changed(this);
  return handle;
}

void* TBitmap::ScanLine(Integer Row) {
  if (Row < 0 || Row >= FHeight) throw EInvalidGraphicOperation(SScanLine);
  win::gdi::BitmapObject* bitmap = win::gdi::FindBitmap(FHandle);
  if (!bitmap || bitmap->bitsPerPixel == 1) throw EInvalidGraphicOperation(SMonochromeScanLine);
  // The stride is signed and applied to the address of the top row, so Row 0 is the top line in
  // either row direction.
  if (bitmap->HasSeparateDIB()) return bitmap->dibBits + std::ptrdiff_t(Row) * bitmap->dibStride;
  return bitmap->surface.top + std::ptrdiff_t(Row) * bitmap->surface.stride;
}

TColor TBitmap::GetTransparentColor() {
  if (FTransparentColor != clDefault) return ColorToRGB(FTransparentColor);
  if (GetMonochrome()) return clWhite;
  if (GetEmpty()) return clNone;
  // Read at each call in automatic mode, so painting over the bottom-left pixel changes the
  // transparent colour.
  return GetCanvas()->GetPixel(0, FHeight - 1);
}

void TBitmap::SetTransparentColor(TColor Value) {
  if (Value == FTransparentColor) return;
  FTransparentColor = Value;
  // Mode and colour move together: clDefault stands for the automatic choice, any other value for
  // a fixed one.
  FTransparentMode = Value == clDefault ? tmAuto : tmFixed;
  Changed(this);
}

void TBitmap::SetTransparentMode(TTransparentMode Value) {
  if (Value == FTransparentMode) return;
  if (Value == tmAuto) {
    SetTransparentColor(clDefault);
  } else {
    // Freezes the colour that automatic mode gives at this moment; later painting no longer
    // affects it.
    SetTransparentColor(GetTransparentColor());
  }
}

void TBitmap::Draw(TCanvas* ACanvas, const TRect& Rect) {
  if (GetEmpty()) return;
  win::HDC source = GetCanvas()->GetHandle();
  win::HDC dest = ACanvas->GetHandle();
  if (GetTransparent()) {
    win::TransparentBlt(dest, Rect.left, Rect.top, RectWidth(Rect), RectHeight(Rect), source, 0, 0,
                        FWidth, FHeight, win::UINT(GetTransparentColor()));
    return;
  }
  // COLORONCOLOR drops surplus rows and columns when shrinking instead of combining them. The mode
  // belongs to the target DC, so the old one is put back afterwards.
  const int oldMode = win::SetStretchBltMode(dest, win::COLORONCOLOR);
  win::StretchBlt(dest, Rect.left, Rect.top, RectWidth(Rect), RectHeight(Rect), source, 0, 0,
                  FWidth, FHeight, win::DWORD(ACanvas->GetCopyMode()));
  win::SetStretchBltMode(dest, oldMode);
}

// Decoding and allocation come before any member changes, so a failure there keeps the current
// picture. Files that are not 32-bit, palette ones included, become pf24bit.
void TBitmap::LoadFromBmpBytes(const Byte* Data, std::size_t Size, std::size_t* BytesUsed) {
  const std::span<const std::uint8_t> file(Data, Size);
  const win::codecs::BmpFormat header = win::codecs::ReadBmpFormat(file);
  const TPixelFormat format = header.BitCount == 32 ? pf32bit : pf24bit;
  // The bitmap's own pixels count against the picture memory together with the decoded image.
  win::codecs::DecodeLimits limits;
  // A 24-bit bitmap is charged 4 bytes for its surface and 3 for its separate DIB, so 1000 x 1000
  // pixels count as 7,000,000 bytes.
  limits.CallerBytesPerPixel = format == pf32bit ? 4 : 4 + 3;
  const win::codecs::Image image =
      win::codecs::DecodeBmp(file, limits, BytesUsed, win::codecs::BmpFourthByte::Kept);
  win::HBITMAP handle = MakeHandle(image.Width(), image.Height(), format);
  CopyImageToBitmap(image, handle);
  FPixelFormat = format;
  FAlphaFormat = header.AlphaMask ? afDefined : afIgnored;
  ReplaceHandle(handle, image.Width(), image.Height());
  Changed(this);
}

void TBitmap::LoadFromStream(TStream& Stream) {
  const Int64 start = Stream.GetPosition();
  const std::vector<Byte> bytes = ReadRest(Stream);
  std::size_t used = 0;
  LoadFromBmpBytes(bytes.data(), bytes.size(), &used);
  // ReadRest has consumed the whole stream, so the position is set just behind the BMP. Starting
  // at 100 with 1078 bytes used it becomes 1178, and data that follows can still be read.
  Stream.SetPosition(start + Int64(used));
}

void TBitmap::SaveToStream(TStream& Stream) {
  if (GetEmpty()) return;
  const std::vector<std::uint32_t> pixels = ReadPixels(FHandle, FWidth, FHeight);
  std::optional<win::codecs::AlphaForm> alpha;
  if (FAlphaFormat == afDefined) alpha = win::codecs::AlphaForm::Straight;
  if (FAlphaFormat == afPremultiplied) alpha = win::codecs::AlphaForm::Premultiplied;
  // Without an alpha format the bytes are passed as straight alpha, which leaves the colours
  // unscaled.
  const win::codecs::Image image = win::codecs::ImageFromBgra(
      FWidth, FHeight, reinterpret_cast<const std::uint8_t*>(pixels.data()),
      std::ptrdiff_t(FWidth) * 4, alpha ? alpha : win::codecs::AlphaForm::Straight);
  // A monochrome bitmap is written with 24 bits, as pf24bit is.
  const bool deep = FPixelFormat == pf32bit || FPixelFormat == pfDevice;
  // Without an alpha format the fourth byte is the bitmap's own, written as it is.
  const auto fourthByte =
      alpha ? win::codecs::BmpFourthByte::Unused : win::codecs::BmpFourthByte::Kept;
  const std::vector<std::uint8_t> file = win::codecs::EncodeBmp(image, deep ? 32 : 24, fourthByte);
  Stream.WriteBuffer(file.data(), Int64(file.size()));
}

void TBitmap::LoadFromResourceName(TModuleHandle Instance, const String& ResName) {
  TResourceStream stream(Instance, ResName, RT_BITMAP);
  const std::vector<Byte> file = WithFileHeader(ReadRest(stream));
  LoadFromBmpBytes(file.data(), file.size(), nullptr);
}

void TBitmap::LoadFromResourceID(TModuleHandle Instance, Integer ResID) {
  TResourceStream stream(Instance, TResourceName(ResID), RT_BITMAP);
  const std::vector<Byte> file = WithFileHeader(ReadRest(stream));
  LoadFromBmpBytes(file.data(), file.size(), nullptr);
}

void TBitmap::ReadData(TStream& Stream) {
  std::int32_t size = 0;
  Stream.ReadBuffer(&size, sizeof(size));
  // The count is checked against what is left in the stream before memory is allocated: a count of
  // 500 with 120 bytes remaining raises.
  if (size < 0 || size > Stream.GetSize() - Stream.GetPosition()) {
    throw EInvalidGraphic(SInvalidBitmapData);
  }
  if (size == 0) {
    Assign(nullptr);
    return;
  }
  std::vector<Byte> bytes(std::size_t(size), 0);
  Stream.ReadBuffer(bytes.data(), size);
  LoadFromBmpBytes(bytes.data(), bytes.size(), nullptr);
}

void TBitmap::WriteData(TStream& Stream) {
  // The count precedes the data, so the file is built in memory first. An empty bitmap writes
  // nothing there and is stored as a count of 0, which ReadData turns back into an empty bitmap.
  TMemoryStream file;
  SaveToStream(file);
  const std::int32_t size = std::int32_t(file.GetSize());
  Stream.WriteBuffer(&size, sizeof(size));
  Stream.WriteBuffer(file.Memory(), size);
}

}  // namespace vcl
