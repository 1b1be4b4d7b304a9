#pragma once
// TBitmap: pixels in a DIB section with a canvas on a memory DC. 32-bit bitmaps are bottom-up as
// the platform's: ScanLine(1) - ScanLine(0) is negative, and callers take the pitch from the
// difference. Changing Width, Height or PixelFormat keeps the pixels that still fit; new area
// is filled with the canvas brush colour (white unless changed). Files and streams are BMP.

#include <cstdint>

#include "platform/classes/Resources.h"
#include "platform/classes/TypInfo.h"
#include "platform/gdi/WinTypes.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/Color.h"
#include "platform/vcl/graphics/Graphic.h"

namespace vcl {

class TBitmap;

// pfDevice, pf24bit and pf32bit keep colour pixels (pfDevice as 32 bits); pf1bit is a
// monochrome bitmap. The palette formats and the 15/16-bit ones are not kept: asking for one
// raises EInvalidGraphicOperation.
enum TPixelFormat {
  pfDevice,
  pf1bit,
  pf4bit,
  pf8bit,
  pf15bit,
  pf16bit,
  pf24bit,
  pf32bit,
  pfCustom
};
ZU_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit,
        pfCustom)

enum TTransparentMode { tmAuto, tmFixed };
ZU_ENUM(TTransparentMode, tmAuto, tmFixed)

// What the fourth byte of a 32-bit bitmap means: nothing (the default), straight alpha, or alpha
// the colours are already multiplied with. BMP files are written with alpha unless afIgnored.
enum TAlphaFormat { afIgnored, afDefined, afPremultiplied };
ZU_ENUM(TAlphaFormat, afIgnored, afDefined, afPremultiplied)

// The canvas of a bitmap: a memory DC with the bitmap selected, made on first use.
class TBitmapCanvas : public TCanvas {
  ZU_CLASS(TBitmapCanvas, TCanvas)

  explicit TBitmapCanvas(TBitmap* Bitmap) : FBitmap(Bitmap) {}
  ~TBitmapCanvas() override;

 protected:
  void CreateHandle() override;

 private:
  friend class TBitmap;
  // Selects the bitmap's current handle into the DC, if there is a DC.
  void SelectBitmap();
  void FreeContext();

  TBitmap* FBitmap;
  win::HDC FOwnDC = nullptr;
  win::HGDIOBJ FDefaultBitmap = nullptr;
};

class TBitmap : public TGraphic {
  ZU_CLASS(TBitmap, TGraphic)

  TBitmap();
  ~TBitmap() override;

  // A deep copy of another bitmap; other graphics are asked to draw themselves into it.
  void Assign(TPersistent* Source) override;

  bool GetEmpty() const override { return FWidth == 0 || FHeight == 0; }
  Integer GetWidth() const override { return FWidth; }
  void SetWidth(Integer Value) override { SetSize(Value, FHeight); }
  Integer GetHeight() const override { return FHeight; }
  void SetHeight(Integer Value) override { SetSize(FWidth, Value); }
  // Negative sizes count as 0.
  void SetSize(Integer AWidth, Integer AHeight);

  TPixelFormat GetPixelFormat() const { return FPixelFormat; }
  void SetPixelFormat(TPixelFormat Value);
  bool GetMonochrome() const { return FPixelFormat == pf1bit; }
  void SetMonochrome(bool Value);
  TAlphaFormat GetAlphaFormat() const { return FAlphaFormat; }
  void SetAlphaFormat(TAlphaFormat Value) { FAlphaFormat = Value; }

  TCanvas* GetCanvas();
  // The bitmap handle, nullptr while the bitmap is empty.
  win::HBITMAP GetHandle() const { return FHandle; }
  // Adopts the bitmap (this object then owns it); its size and depth become the bitmap's.
  void SetHandle(win::HBITMAP Value);
  // Gives up ownership: the caller now owns the handle and the bitmap is empty.
  win::HBITMAP ReleaseHandle();
  bool HandleAllocated() const { return FHandle != nullptr; }

  // The first byte of scan line Row (0 = top) in the pixel memory: B, G, R (and a fourth byte
  // at 32 bits) per pixel. Raises EInvalidGraphicOperation for a row out of range or a
  // monochrome bitmap.
  void* ScanLine(Integer Row);

  // tmAuto uses the bottom-left pixel; setting a colour switches to tmFixed.
  TColor GetTransparentColor();
  void SetTransparentColor(TColor Value);
  TTransparentMode GetTransparentMode() const { return FTransparentMode; }
  void SetTransparentMode(TTransparentMode Value);

  // BMP from the stream's position.
  void LoadFromStream(TStream& Stream) override;
  void SaveToStream(TStream& Stream) override;
  // A bitmap resource (RT_BITMAP: the BMP without its file header, or with one).
  void LoadFromResourceName(TModuleHandle Instance, const String& ResName);
  void LoadFromResourceID(TModuleHandle Instance, Integer ResID);

 protected:
  void Draw(TCanvas* ACanvas, const TRect& Rect) override;
  // An Int32 byte count, then the BMP file.
  void ReadData(TStream& Stream) override;
  void WriteData(TStream& Stream) override;

 private:
  friend class TBitmapCanvas;
  win::HBITMAP MakeHandle(Integer AWidth, Integer AHeight, TPixelFormat Format) const;
  // Replaces the handle with one of the given shape, copying what fits of the old pixels.
  void Reshape(Integer AWidth, Integer AHeight, TPixelFormat Format);
  void ReplaceHandle(win::HBITMAP Value, Integer AWidth, Integer AHeight);
  void LoadFromBmpBytes(const Byte* Data, std::size_t Size, std::size_t* BytesUsed);
  TColor BackgroundColor() const;

  win::HBITMAP FHandle = nullptr;
  Integer FWidth = 0;
  Integer FHeight = 0;
  TPixelFormat FPixelFormat = pfDevice;
  TAlphaFormat FAlphaFormat = afIgnored;
  TColor FTransparentColor = clDefault;
  TTransparentMode FTransparentMode = tmAuto;
  TBitmapCanvas* FCanvas = nullptr;
};

}  // namespace vcl
