// TZuCustomLabel: painting, the shadow and disabled passes, supersampling in tiles, double
// buffering, and the drawing of one piece of text.

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/ClipApi.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/text/Font.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/vcl/controls/PaintBuffer.h"
#include "platform/vcl/controls/WinControl.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/MeasuringDC.h"
#include "src/foundation/ZuUtils.h"
#include "src/text/ZuLabel.h"

namespace zu {

using vcl::Integer;
using vcl::String;
using vcl::TRect;

namespace {

// The largest side, in bitmap pixels, of the bitmap one supersampled tile is drawn in.
constexpr Integer kTileBitmapSide = 256;

// Paint indexes this with GetAlignment(), so the order must follow the values of TAlignment: left
// 0, right 1, centre 2.
constexpr win::UINT kAlignmentFlags[] = {win::DT_LEFT, win::DT_RIGHT, win::DT_CENTER};

// Drops the characters DoDrawHtmlWord must not hand to DrawTextA: a carriage return or line feed
// would start a new line there, as no DT_SINGLELINE is passed. The result may be empty.
String WithoutControlCharacters(const String& Text) {
  String shown;
  shown.reserve(Text.size());
  for (char c : Text)
    if (c != '\x01' && c != '\t' && c != '\n' && c != '\r') shown += c;
  return shown;
}

}  // namespace

// Where the laid-out text sits in the client area. Link boxes are kept without this shift, so
// WMMouseMove subtracts it from the mouse position and InvalidateLink adds it to each box. It has
// to agree with the moves made by Paint and DoDrawText, or links would react beside their text.
vcl::TPoint TZuCustomLabel::TextDisplacement() const {
  const TRect client = GetClientRect();
  vcl::TPoint shift{0, FLayoutOffset};
  if (!win::IsRectEmpty(&FTextBounds)) {
    // With a client 100 wide and text 60 wide, 40 pixels are free: right alignment shifts by 40,
    // centring by 20.
    const Integer free = std::abs(client.right - client.left) - vcl::RectWidth(FTextBounds);
    if (GetAlignment() == vcl::taRightJustify) shift.x = free;
    if (GetAlignment() == vcl::taCenter) shift.x = free / 2;
  }
  if (ShadowApplies()) {
    // A shadow to the left or above pushes the text the other way: FShadowDX of -2 adds 2 to
    // shift.x.
    if (FShadowDX < 0) shift.x -= FShadowDX;
    if (FShadowDY < 0) shift.y -= FShadowDY;
  }
  return shift;
}

void TZuCustomLabel::Paint() {
  if (FReInitPending) ReInit();
  vcl::TCanvas* canvas = GetCanvas();
  const TRect client = GetClientRect();
  if (!GetTransparent()) {
    canvas->GetBrush()->SetColor(GetColor());
    canvas->GetBrush()->SetStyle(vcl::bsSolid);
    canvas->FillRect(client);
  }
  canvas->GetBrush()->SetStyle(vcl::bsClear);
  TRect rect{std::min(client.left, client.right), std::min(client.top, client.bottom),
             std::max(client.left, client.right), std::max(client.top, client.bottom)};
  const win::UINT flags =
      (GetWordWrap() ? win::UINT(win::DT_WORDBREAK) : 0u) | kAlignmentFlags[GetAlignment()];
  if (GetLayout() != vcl::tlTop) {
    const Integer free = GetHeight() - FTextBounds.bottom;
    win::OffsetRect(&rect, 0, GetLayout() == vcl::tlBottom ? free : free / 2);
  }
  if (!win::IsRectEmpty(&FTextBounds)) {
    const Integer free = vcl::RectWidth(rect) - vcl::RectWidth(FTextBounds);
    if (GetAlignment() == vcl::taRightJustify) rect.left += free;
    if (GetAlignment() == vcl::taCenter) rect.left += free / 2;
  }
  DoDrawText(rect, flags);
}

// Measures or paints the markup, depending on DT_CALCRECT, the one bit of Flags read here.
// Painting goes from back to front: the shadow, a highlight copy if disabled, then the text.
void TZuCustomLabel::DoDrawText(TRect& Rect, win::UINT Flags) {
  if (FReInitPending) ReInit();
  const String markup = GetMarkupText();
  if ((Flags & win::DT_CALCRECT) != 0) {
    DoDrawHtmlText(GetCanvas(), markup, Rect, kMeasuringPass);
    return;
  }
  vcl::TFont* font = GetCanvas()->GetFont();
  if (ShadowApplies()) {
    // A positive offset moves the shadow, a negative one moves the text further down. For
    // FShadowDX 3 the shadow goes right by 3 and the text stays; for -3 the shadow stays and the
    // text goes right by 3.
    const Integer dx = std::max(FShadowDX, 0);
    const Integer dy = std::max(FShadowDY, 0);
    win::OffsetRect(&Rect, dx, dy);
    // This colour counts for a disabled label, where DoDrawHtmlWord leaves the font colour alone;
    // on an enabled one that method picks the shadow colour by kShadowPass.
    font->SetColor(FShadowColor);
    RenderText(markup, Rect, kShadowPass);
    font->SetColor(GetFont()->GetColor());
    win::OffsetRect(&Rect, -dx, -dy);
  }
  const Integer textDX = FShadow ? std::max(-FShadowDX, 0) : 0;
  const Integer textDY = FShadow ? std::max(-FShadowDY, 0) : 0;
  win::OffsetRect(&Rect, textDX, textDY);
  if (!GetEnabled()) {
    // The engraved look: a highlight copy one pixel right and down, then the text in the button
    // shadow colour over it. DoDrawHtmlWord sets no colour while disabled, so both colours hold.
    win::OffsetRect(&Rect, 1, 1);
    font->SetColor(vcl::clBtnHighlight);
    RenderText(markup, Rect, 0);
    win::OffsetRect(&Rect, -1, -1);
    font->SetColor(vcl::clBtnShadow);
  }
  RenderText(markup, Rect, 0);
  win::OffsetRect(&Rect, -textDX, -textDY);
}

// Fits the control to its measured text, but not while it is being created or its properties are
// being read, when a new size would be premature.
void TZuCustomLabel::AdjustBounds() {
  if (FControlState.Contains(vcl::csCreating) || GetComponentState().Contains(vcl::csReading) ||
      !GetAutoSize())
    return;
  TRect rect = GetClientRect();
  const win::UINT flags =
      win::DT_CALCRECT | win::DT_EXPANDTABS | (GetWordWrap() ? win::UINT(win::DT_WORDBREAK) : 0u);
  if (GetCanvas()->HandleAllocated()) {
    DoDrawText(rect, flags);
  } else {
    vcl::TMeasuringDC dc(GetCanvas());
    DoDrawText(rect, flags);
  }
  Integer x = GetLeft();
  vcl::TAlignment alignment = GetAlignment();
  if (UseRightToLeftAlignment()) alignment = vcl::ChangeBiDiModeAlignment(alignment);
  // Keeps the right edge in place: Left 10 and Width 100 with a measured width of 60 give x = 50,
  // so the edge stays at 110.
  if (alignment == vcl::taRightJustify) x += GetWidth() - rect.right;
  SetBounds(x, GetTop(), rect.right, rect.bottom);
}

// The processor test of the original is not needed: the resamplers run on every processor.
void TZuCustomLabel::RenderText(const String& Markup, TRect& Rect, vcl::Cardinal Flags) {
  const Integer scale = SmoothingScale(FQuality);
  if (scale == 1) {
    RenderDirect(Markup, Rect, Flags);
    return;
  }
  try {
    RenderSupersampled(Markup, Rect, Flags, scale);
  } catch (const std::exception&) {
    // The tile loop may have thrown with FDrawScale still enlarged. It goes back to 1 before the
    // text is drawn directly, over any tiles already copied.
    FDrawScale = 1;
    RenderDirect(Markup, Rect, Flags);
  }
}

void TZuCustomLabel::RenderDirect(const String& Markup, TRect& Rect, vcl::Cardinal Flags) {
  DoDrawHtmlText(GetCanvas(), Markup, Rect, Flags);
}

// Tile by tile over the part of Rect inside the canvas's clip box: the background enlarged
// into the bitmap, the text drawn over it at the enlarged size, the bitmap reduced in place
// and copied back.
void TZuCustomLabel::RenderSupersampled(const String& Markup, const TRect& Rect,
                                        vcl::Cardinal Flags, Integer Scale) {
  vcl::TCanvas* canvas = GetCanvas();
  const Integer left = Rect.left;
  const Integer top = Rect.top;
  // Sums stop at the ends of the coordinate range: a label may span all of it.
  const Integer width = vcl::ClampToInteger(std::int64_t(Rect.right) - Rect.left +
                                            (Rect.left < 0 ? -std::int64_t(Rect.left) : 0));
  const Integer height = vcl::ClampToInteger(std::int64_t(Rect.bottom) - Rect.top +
                                             (Rect.top < 0 ? -std::int64_t(Rect.top) : 0));
  if (width <= 0 || height <= 0) return;
  const Integer tileWidth = std::min(kTileBitmapSide / Scale, width);
  Integer tileHeight = std::min(kTileBitmapSide / Scale, height);

  vcl::TBitmap bitmap;
  bitmap.SetPixelFormat(vcl::pf32bit);
  bitmap.SetSize(Scale * tileWidth, Scale * tileHeight);
  vcl::TCanvas* tileCanvas = bitmap.GetCanvas();
  tileCanvas->SetBrush(canvas->GetBrush());
  tileCanvas->SetFont(GetFont());
  tileCanvas->GetFont()->SetSize(GetFont()->GetSize() * Scale);
  // The colour comes from the canvas, not from the label's font, because DoDrawText sets the
  // colour of the current pass there.
  tileCanvas->GetFont()->SetColor(canvas->GetFont()->GetColor());
  const TRect clip = canvas->GetClipRect();
  auto* pixels = static_cast<vcl::Byte*>(bitmap.ScanLine(0));
  // Taken as the distance between two rows, so it is negative when the bitmap is stored bottom-up.
  // Row 1 exists because Scale is at least 2 here.
  const Integer pitch = Integer(static_cast<vcl::Byte*>(bitmap.ScanLine(1)) - pixels);
  const auto resample = Scale == 4 ? ZuResample4x32MMX : ZuResample2x32MMX;
  const win::HDC target = canvas->GetHandle();
  const win::HDC tile = tileCanvas->GetHandle();

  FDrawScale = Scale;
  // Offsets within the label, in 64 bits: the label may span the whole coordinate range.
  using Wide = std::int64_t;
  const auto enlarged = [Scale](Wide value) { return vcl::ClampToInteger(value * Scale); };
  const Wide clipTop = Wide(clip.top) - top, clipBottom = Wide(clip.bottom) - top;
  const Wide clipLeft = Wide(clip.left) - left, clipRight = Wide(clip.right) - left;
  for (Wide y = std::max<Wide>(clipTop, 0); y < height && y < clipBottom; y += tileHeight) {
    tileHeight = Integer(std::min<Wide>(tileHeight, clipBottom - y));
    Integer w = tileWidth;
    for (Wide x = std::max<Wide>(clipLeft, 0); x < width && x < clipRight; x += w) {
      // Only the clip box cuts the last tile: at scale 2, a clip 300 wide over a label as wide
      // gives tiles of 128, 128 and 44.
      w = Integer(std::min<Wide>(w, clipRight - x));
      const Integer atX = Integer(left + x), atY = Integer(top + y);
      // Reading the target back lets the text blend with what is already there, including a shadow
      // or highlight pass drawn before this one.
      win::StretchBlt(tile, 0, 0, Scale * w, Scale * tileHeight, target, atX, atY, w, tileHeight,
                      win::SRCCOPY);
      // Places the whole label so that this tile's corner falls on the bitmap's origin: x = 128 at
      // scale 2 gives a left of -256. The bitmap cuts off the rest.
      TRect textRect = vcl::Bounds(enlarged(-x), enlarged(-y), enlarged(width), enlarged(height));
      DoDrawHtmlText(tileCanvas, Markup, textRect, Flags);
      resample(pixels, pitch, vcl::Rect(0, 0, w, tileHeight), pixels, pitch, 0, 0);
      win::BitBlt(target, atX, atY, w, tileHeight, tile, 0, 0, win::SRCCOPY);
    }
  }
  FDrawScale = 1;
}

// Draws one piece of text with a single look. Tags, colour entry and link are all looked up at
// Start, so a change of any of them inside Text would not show.
void TZuCustomLabel::DoDrawHtmlWord(vcl::TCanvas* Canvas, const String& Text, Integer Start,
                                    Integer X, Integer Y, vcl::Cardinal Flags) {
  const TZuHtmlTagSet tags = FTagMap.At(Start);
  const bool highlighted = FHighlightedLink && FHighlightedLink->Holds(Start);
  vcl::TFontStyles style = MeasuringStyle(tags);
  if (tags.Contains(tagA) && (FStaticUnderline || highlighted)) style.Include(vcl::fsUnderline);
  vcl::TFont* font = Canvas->GetFont();
  font->SetStyle(style);
  if (GetEnabled()) {
    const vcl::TColor entry = FColorEntries.ColorAt(Start, GetFont()->GetColor());
    // Order of precedence: the shadow pass, the highlighted link, any other link (in its own font
    // colour only with FAllowLinkFormatting), then ordinary text.
    if ((Flags & kShadowPass) != 0) {
      font->SetColor(FShadowColor);
    } else if (tags.Contains(tagA)) {
      if (highlighted) {
        font->SetColor(FLinkSelectedColor);
      } else {
        font->SetColor(FAllowLinkFormatting && tags.Contains(tagFont) ? entry : FLinkColor);
      }
    } else {
      font->SetColor(tags.Contains(tagFont) ? entry : GetFont()->GetColor());
    }
  }
  Canvas->GetBrush()->SetStyle(vcl::bsClear);
  SetFontAntialias(font, FQuality == smGDISmoothing);
  const String shown = WithoutControlCharacters(Text);
  const win::UINT prefix = GetShowAccelChar() ? 0u : win::UINT(win::DT_NOPREFIX);
  win::RECT r{X, Y, X, Y};
  const win::HDC dc = Canvas->GetHandle();
  // r starts empty at X, Y. This call draws nothing and only grows r to the size of the text; the
  // next one draws into it.
  win::DrawTextA(dc, shown.data(), int(shown.size()), &r,
                 prefix | win::DT_CALCRECT | win::DT_NOCLIP);
  win::DrawTextA(dc, shown.data(), int(shown.size()), &r, prefix | win::DT_NOCLIP);
}

// Makes a new font only when the quality has to change, as this runs for each piece of text. With
// On false, a quality other than antialiased is kept, not reset to the default.
void TZuCustomLabel::SetFontAntialias(vcl::TFont* Font, bool On) {
  win::LOGFONTA logFont;
  if (win::GetObjectA(Font->GetHandle(), sizeof(logFont), &logFont) != int(sizeof(logFont))) return;
  if ((logFont.lfQuality == win::ANTIALIASED_QUALITY) == On) return;
  logFont.lfQuality = On ? win::ANTIALIASED_QUALITY : win::DEFAULT_QUALITY;
  Font->SetHandle(win::CreateFontIndirectA(&logFont));
}

void TZuCustomLabel::WMPaint(vcl::TMessage& Message) {
  auto dc = reinterpret_cast<win::HDC>(Message.WParam);
  if (!dc || IsDestroying()) return;
  vcl::TWinControl* parent = GetParent();
  // A transparent label needs the pixels already in the DC behind it, so it paints straight onto
  // them; so does one whose parent buffers already.
  if (!GetTransparent() && parent && !parent->GetDoubleBuffered() && !IsDesigning()) {
    PaintDoubleBuffered(dc);
    return;
  }
  vcl::TCanvasPaintScope scope(GetCanvas(), dc);
  Paint();
}

// Only the part of the label the DC can change is buffered; where even that cannot be, the
// label paints directly.
void TZuCustomLabel::PaintDoubleBuffered(win::HDC DC) {
  const vcl::TPaintBuffer buffer(DC, GetClientRect());
  if (buffer.Hidden()) return;
  const win::HDC target = buffer.Valid() ? buffer.DC() : DC;
  const auto targetDC = reinterpret_cast<win::WPARAM>(target);
  // Erases the background in the same DC that Paint draws on next, so that a valid buffer reaches
  // the screen with both in one copy.
  Perform(win::WM_ERASEBKGND, targetDC, win::LPARAM(targetDC));
  {
    vcl::TCanvasPaintScope scope(GetCanvas(), target);
    Paint();
  }
  buffer.CopyToTarget();
}

}  // namespace zu
