// The drawing operations of TCanvas: each announces the change, makes sure what it needs is
// selected, and calls the system's function.

#include <iterator>

#include "platform/gdi/Blit.h"
#include "platform/gdi/ClipApi.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/FrameControls.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/Graphic.h"

namespace vcl {

namespace {

// Entry i is the flag for the TTextFormats member whose ordinal is i, so this order must follow
// that enumeration exactly. DT_LEFT and DT_TOP are zero in the Windows API; their entries add no
// bits but keep the later ones in place.
constexpr win::UINT kTextFormatFlags[] = {
    win::DT_BOTTOM,        win::DT_CALCRECT,
    win::DT_CENTER,        win::DT_EDITCONTROL,
    win::DT_END_ELLIPSIS,  win::DT_PATH_ELLIPSIS,
    win::DT_EXPANDTABS,    win::DT_EXTERNALLEADING,
    win::DT_LEFT,          win::DT_MODIFYSTRING,
    win::DT_NOCLIP,        win::DT_NOPREFIX,
    win::DT_RIGHT,         win::DT_RTLREADING,
    win::DT_SINGLELINE,    win::DT_TOP,
    win::DT_VCENTER,       win::DT_WORDBREAK,
    win::DT_HIDEPREFIX,    win::DT_NOFULLWIDTHCHARBREAK,
    win::DT_PREFIXONLY,    win::DT_TABSTOP,
    win::DT_WORD_ELLIPSIS,
};

// What drawing with lines and fills, and drawing text, need selected into the DC.
constexpr TCanvasState kPenAndBrush{csHandleValid, csPenValid, csBrushValid};
constexpr TCanvasState kFontAndBrush{csHandleValid, csFontValid, csBrushValid};

}  // namespace

// Tests each possible member and ORs in its flag. A set holding members 2 and 14 gives DT_CENTER |
// DT_SINGLELINE, 0x01 | 0x20 = 0x21; an empty set gives 0.
win::UINT TextFormatToFlags(TTextFormat Format) {
  win::UINT flags = 0;
  for (int i = 0; i < int(std::size(kTextFormatFlags)); ++i) {
    if (Format.Contains(TTextFormats(i))) flags |= kTextFormatFlags[i];
  }
  return flags;
}

TPoint TCanvas::GetPenPos() {
  RequiredState({csHandleValid});
  TPoint position;
  win::GetCurrentPositionEx(FHandle, &position);
  return position;
}

TColor TCanvas::GetPixel(Integer X, Integer Y) {
  Changing();
  RequiredState({csHandleValid});
  // GDI answers CLR_INVALID for a point outside the clipping region, which turns into a negative
  // TColor rather than a real pixel colour.
  return TColor(win::GetPixel(FHandle, X, Y));
}

void TCanvas::SetPixel(Integer X, Integer Y, TColor Value) {
  Changing();
  RequiredState({csHandleValid, csPenValid});
  // GDI wants a plain RGB value, so a system colour has to be resolved first.
  win::SetPixel(FHandle, X, Y, win::COLORREF(ColorToRGB(Value)));
  Changed();
}

// The result is the bounding box of the clipping region, so some points inside it may still be
// clipped. FloodFill limits its search to this box.
TRect TCanvas::GetClipRect() {
  RequiredState({csHandleValid});
  TRect box;
  win::GetClipBox(FHandle, &box);
  return box;
}

// The DC itself holds the pen position. Moving it paints nothing, hence no Changing and Changed
// pair.
void TCanvas::MoveTo(Integer X, Integer Y) {
  RequiredState({csHandleValid});
  win::MoveToEx(FHandle, X, Y, nullptr);
}

// Draws from the current position up to, but not including, (X, Y), which then becomes the current
// position.
void TCanvas::LineTo(Integer X, Integer Y) {
  Changing();
  RequiredState(kPenAndBrush);
  win::LineTo(FHandle, X, Y);
  Changed();
}

void TCanvas::Polyline(std::span<const TPoint> Points) {
  Changing();
  RequiredState(kPenAndBrush);
  win::Polyline(FHandle, Points.data(), int(Points.size()));
  Changed();
}

// GDI joins the last point to the first, so callers need not repeat it; Polyline leaves the figure
// open.
void TCanvas::Polygon(std::span<const TPoint> Points) {
  Changing();
  RequiredState(kPenAndBrush);
  win::Polygon(FHandle, Points.data(), int(Points.size()));
  Changed();
}

// The right and bottom edges are excluded: {0, 0, 10, 10} paints pixels 0 to 9 each way.
void TCanvas::FillRect(const TRect& Rect) {
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  win::FillRect(FHandle, &Rect, FBrush->GetHandle());
  Changed();
}

// The border is drawn with the brush, one unit wide, so the pen need not be selected.
void TCanvas::FrameRect(const TRect& Rect) {
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  win::FrameRect(FHandle, &Rect, FBrush->GetHandle());
  Changed();
}

// GDI draws this by XOR, so a second call with the same rectangle removes it again.
void TCanvas::DrawFocusRect(const TRect& Rect) {
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  win::DrawFocusRect(FHandle, &Rect);
  Changed();
}

void TCanvas::Rectangle(Integer X1, Integer Y1, Integer X2, Integer Y2) {
  Changing();
  RequiredState(kPenAndBrush);
  win::Rectangle(FHandle, X1, Y1, X2, Y2);
  Changed();
}

// X3 and Y3 are the width and height of the ellipse that rounds the corners, not a third point.
void TCanvas::RoundRect(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3) {
  Changing();
  RequiredState(kPenAndBrush);
  win::RoundRect(FHandle, X1, Y1, X2, Y2, X3, Y3);
  Changed();
}

void TCanvas::Ellipse(Integer X1, Integer Y1, Integer X2, Integer Y2) {
  Changing();
  RequiredState(kPenAndBrush);
  win::Ellipse(FHandle, X1, Y1, X2, Y2);
  Changed();
}

// The first two points bound the ellipse; the other two only give directions from its centre,
// where the curve starts and ends, and need not lie on it. Chord and Pie read their arguments the
// same way.
void TCanvas::Arc(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3,
                  Integer X4, Integer Y4) {
  Changing();
  RequiredState(kPenAndBrush);
  win::Arc(FHandle, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
  Changed();
}

// Closes the arc with a straight line between its ends and fills the result with the brush.
void TCanvas::Chord(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3,
                    Integer X4, Integer Y4) {
  Changing();
  RequiredState(kPenAndBrush);
  win::Chord(FHandle, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
  Changed();
}

// Closes the arc with two lines to the centre of the ellipse, unlike Chord.
void TCanvas::Pie(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3,
                  Integer X4, Integer Y4) {
  Changing();
  RequiredState(kPenAndBrush);
  win::Pie(FHandle, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
  Changed();
}

void TCanvas::TextOut(Integer X, Integer Y, const String& Text) {
  Changing();
  RequiredState(kFontAndBrush);
  win::ExtTextOutA(FHandle, X, Y, win::UINT(FTextFlags), nullptr, Text.data(),
                   win::UINT(Text.size()), nullptr);
  // Leaves the pen just after the text so that further output can follow on: text 35 wide drawn at
  // X = 10 puts the pen at X = 45, with Y unchanged.
  MoveTo(X + TextWidth(Text), Y);
  Changed();
}

void TCanvas::TextRect(const TRect& Rect, Integer X, Integer Y, const String& Text) {
  Changing();
  RequiredState(kFontAndBrush);
  win::UINT options = win::ETO_CLIPPED | win::UINT(FTextFlags);
  // A clear brush must let the old background show through; with other styles the whole rectangle
  // is filled with the background colour, not just the part behind the letters.
  if (FBrush->GetStyle() != bsClear) options |= win::ETO_OPAQUE;
  win::ExtTextOutA(FHandle, X, Y, options, &Rect, Text.data(), win::UINT(Text.size()), nullptr);
  Changed();
}

// Rect and Text are modifiable because of two flags: DT_CALCRECT writes the measured size into the
// rectangle instead of drawing, and DT_MODIFYSTRING lets the text be changed to match what is
// shown.
void TCanvas::TextRect(TRect& Rect, String& Text, TTextFormat TextFormat) {
  Changing();
  RequiredState(kFontAndBrush);
  win::DrawTextA(FHandle, Text, &Rect, TextFormatToFlags(TextFormat));
  Changed();
}

TSize TCanvas::TextExtent(const String& Text) {
  RequiredState({csHandleValid, csFontValid});
  TSize size;
  win::GetTextExtentPoint32A(FHandle, Text.data(), int(Text.size()), &size);
  return size;
}

void TCanvas::Draw(Integer X, Integer Y, TGraphic* Graphic) {
  if (!Graphic || Graphic->GetEmpty()) return;
  // The check above must come first, as the graphic is asked for its size here. StretchDraw
  // repeats it for those who call it directly.
  StretchDraw(Bounds(X, Y, Graphic->GetWidth(), Graphic->GetHeight()), Graphic);
}

void TCanvas::StretchDraw(const TRect& Rect, TGraphic* Graphic) {
  if (!Graphic || Graphic->GetEmpty()) return;
  Changing();
  RequiredState({csHandleValid});
  // GDI uses the background colour when it expands a monochrome image to colour, so it has to be
  // set before the graphic draws itself.
  win::SetBkColor(FHandle, win::COLORREF(ColorToRGB(FBrush->GetColor())));
  Graphic->Draw(this, Rect);
  Changed();
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source) {
  Changing();
  RequiredState(kFontAndBrush);
  // The source canvas needs a valid DC of its own before its handle is read below, so Canvas must
  // not be null. Only this canvas reports a change; the source is just read.
  Canvas->RequiredState({csHandleValid, csBrushValid});
  win::StretchBlt(FHandle, Dest.left, Dest.top, RectWidth(Dest), RectHeight(Dest), Canvas->FHandle,
                  Source.left, Source.top, RectWidth(Source), RectHeight(Source),
                  win::DWORD(FCopyMode));
  Changed();
}

}  // namespace vcl
