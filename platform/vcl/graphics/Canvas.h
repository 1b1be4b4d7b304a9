#pragma once
// TCanvas: drawing on a device context with a font, a pen and a brush.
//
// The canvas selects its font, pen and brush into the DC lazily, just before an operation that
// needs them, and again after one of them changed. Reading Handle selects all three (and applies
// the text colour and the background mode), so code that calls the system's drawing functions
// on Handle gets the canvas's state. A canvas without a DC asks the virtual CreateHandle for
// one (a bitmap's canvas makes a memory DC, a control's canvas a window DC).
//
// Text background follows the brush: a solid brush draws text opaque on the brush colour, any
// other brush transparent.

#include <initializer_list>
#include <span>

#include "platform/classes/Events.h"
#include "platform/classes/Persistent.h"
#include "platform/classes/Sets.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/WinTypes.h"
#include "platform/vcl/graphics/Brush.h"
#include "platform/vcl/graphics/Color.h"
#include "platform/vcl/graphics/Font.h"
#include "platform/vcl/graphics/Geometry.h"
#include "platform/vcl/graphics/Pen.h"

namespace vcl {

class TGraphic;
class TBitmap;

enum TCanvasStates { csHandleValid, csFontValid, csPenValid, csBrushValid };
using TCanvasState = TSet<TCanvasStates>;
inline constexpr TCanvasState csAllValid{csHandleValid, csFontValid, csPenValid, csBrushValid};

enum TFillStyle { fsSurface, fsBorder };

using TCopyMode = Integer;
inline constexpr TCopyMode cmBlackness = TCopyMode(win::BLACKNESS);
inline constexpr TCopyMode cmDstInvert = TCopyMode(win::DSTINVERT);
inline constexpr TCopyMode cmMergeCopy = TCopyMode(win::MERGECOPY);
inline constexpr TCopyMode cmMergePaint = TCopyMode(win::MERGEPAINT);
inline constexpr TCopyMode cmNotSrcCopy = TCopyMode(win::NOTSRCCOPY);
inline constexpr TCopyMode cmNotSrcErase = TCopyMode(win::NOTSRCERASE);
inline constexpr TCopyMode cmPatCopy = TCopyMode(win::PATCOPY);
inline constexpr TCopyMode cmPatInvert = TCopyMode(win::PATINVERT);
inline constexpr TCopyMode cmPatPaint = TCopyMode(win::PATPAINT);
inline constexpr TCopyMode cmSrcAnd = TCopyMode(win::SRCAND);
inline constexpr TCopyMode cmSrcCopy = TCopyMode(win::SRCCOPY);
inline constexpr TCopyMode cmSrcErase = TCopyMode(win::SRCERASE);
inline constexpr TCopyMode cmSrcInvert = TCopyMode(win::SRCINVERT);
inline constexpr TCopyMode cmSrcPaint = TCopyMode(win::SRCPAINT);
inline constexpr TCopyMode cmWhiteness = TCopyMode(win::WHITENESS);

// The DrawText formats of TextRect, one per DT_ flag.
enum TTextFormats {
  tfBottom,
  tfCalcRect,
  tfCenter,
  tfEditControl,
  tfEndEllipsis,
  tfPathEllipsis,
  tfExpandTabs,
  tfExternalLeading,
  tfLeft,
  tfModifyString,
  tfNoClip,
  tfNoPrefix,
  tfRight,
  tfRtlReading,
  tfSingleLine,
  tfTop,
  tfVerticalCenter,
  tfWordBreak,
  tfHidePrefix,
  tfNoFullWidthCharBreak,
  tfPrefixOnly,
  tfTabStop,
  tfWordEllipsis,
};
using TTextFormat = TSet<TTextFormats>;
// The DT_ flags of a text format.
win::UINT TextFormatToFlags(TTextFormat Format);

class TCanvas : public TPersistent {
  ZU_CLASS(TCanvas, TPersistent)

  TCanvas();
  ~TCanvas() override;

  // Selects font, pen and brush first; raises EInvalidOperation when no DC can be had.
  win::HDC GetHandle();
  // Points the canvas at another DC (or none); the pen position carries over.
  void SetHandle(win::HDC Value);
  bool HandleAllocated() const { return FHandle != nullptr; }

  // Lock counting for code that paints through a shared canvas (one thread: a counter).
  void Lock() { ++FLockCount; }
  void Unlock() { --FLockCount; }
  // Locks and answers true when nobody holds the lock.
  bool TryLock();
  Integer GetLockCount() const { return FLockCount; }

  TFont* GetFont() const { return FFont; }
  void SetFont(TFont* Value) { FFont->Assign(Value); }
  TPen* GetPen() const { return FPen; }
  void SetPen(TPen* Value) { FPen->Assign(Value); }
  TBrush* GetBrush() const { return FBrush; }
  void SetBrush(TBrush* Value) { FBrush->Assign(Value); }
  TCopyMode GetCopyMode() const { return FCopyMode; }
  void SetCopyMode(TCopyMode Value) { FCopyMode = Value; }
  // ETO_ options TextOut and TextRect add.
  Integer GetTextFlags() const { return FTextFlags; }
  void SetTextFlags(Integer Value) { FTextFlags = Value; }

  TPoint GetPenPos();
  void SetPenPos(TPoint Value) { MoveTo(Value.x, Value.y); }
  TColor GetPixel(Integer X, Integer Y);
  void SetPixel(Integer X, Integer Y, TColor Value);
  // The bounding box of what may be painted, in logical coordinates.
  TRect GetClipRect();

  void MoveTo(Integer X, Integer Y);
  void LineTo(Integer X, Integer Y);
  void Polyline(std::span<const TPoint> Points);
  void Polyline(std::initializer_list<TPoint> Points) { Polyline({Points.begin(), Points.size()}); }
  void Polygon(std::span<const TPoint> Points);
  void Polygon(std::initializer_list<TPoint> Points) { Polygon({Points.begin(), Points.size()}); }

  void FillRect(const TRect& Rect);
  void FrameRect(const TRect& Rect);
  void DrawFocusRect(const TRect& Rect);
  void Rectangle(Integer X1, Integer Y1, Integer X2, Integer Y2);
  void Rectangle(const TRect& Rect) { Rectangle(Rect.left, Rect.top, Rect.right, Rect.bottom); }
  void RoundRect(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3);
  void Ellipse(Integer X1, Integer Y1, Integer X2, Integer Y2);
  void Ellipse(const TRect& Rect) { Ellipse(Rect.left, Rect.top, Rect.right, Rect.bottom); }
  void Arc(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3, Integer X4,
           Integer Y4);
  void Chord(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3, Integer X4,
             Integer Y4);
  void Pie(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3, Integer X4,
           Integer Y4);
  // Fills, with the brush, the area around (X, Y) that has Color (fsSurface) or that is bounded
  // by Color (fsBorder), within the clip box.
  void FloodFill(Integer X, Integer Y, TColor Color, TFillStyle FillStyle);

  // Text at (X, Y), top-left aligned; the pen position moves to the end of the text.
  void TextOut(Integer X, Integer Y, const String& Text);
  // Text at (X, Y) clipped to Rect; a brush that is not clear fills Rect first.
  void TextRect(const TRect& Rect, Integer X, Integer Y, const String& Text);
  // DrawText with the format; tfCalcRect measures into Rect, tfModifyString with an ellipsis
  // rewrites Text to what is shown.
  void TextRect(TRect& Rect, String& Text, TTextFormat TextFormat);
  TSize TextExtent(const String& Text);
  Integer TextWidth(const String& Text) { return TextExtent(Text).cx; }
  Integer TextHeight(const String& Text) { return TextExtent(Text).cy; }

  // The graphic at its own size; nothing for a missing or empty graphic.
  void Draw(Integer X, Integer Y, TGraphic* Graphic);
  void StretchDraw(const TRect& Rect, TGraphic* Graphic);
  // StretchBlt from the other canvas with CopyMode; the stretch mode is the DC's own.
  void CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source);

  // Deselects font, pen and brush; they are selected again when next needed.
  void Refresh() { DeselectHandles(); }

  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
  const TNotifyEvent& GetOnChanging() const { return FOnChanging; }
  void SetOnChanging(const TNotifyEvent& Value) { FOnChanging = Value; }

 protected:
  // Called before and after every drawing operation.
  virtual void Changing();
  virtual void Changed();
  // Gives the canvas a DC through SetHandle; the base has none to give.
  virtual void CreateHandle() {}
  // Makes sure the DC exists and the named objects are selected.
  void RequiredState(TCanvasState ReqState);
  void DeselectHandles();

  TCanvasState FState;

 private:
  void FontChanged(TObject* Sender);
  void PenChanged(TObject* Sender);
  void BrushChanged(TObject* Sender);
  void SelectFont();
  void SelectPen();
  void SelectBrush();

  win::HDC FHandle = nullptr;
  TFont* FFont = nullptr;
  TPen* FPen = nullptr;
  TBrush* FBrush = nullptr;
  TPoint FPenPos;
  TCopyMode FCopyMode = cmSrcCopy;
  Integer FTextFlags = 0;
  Integer FLockCount = 0;
  TNotifyEvent FOnChange;
  TNotifyEvent FOnChanging;
};

}  // namespace vcl
