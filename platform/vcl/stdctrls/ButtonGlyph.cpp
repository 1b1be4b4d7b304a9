/*
 * Holds a button's glyph strip, makes the image for each state from it on demand, and places and
 * paints glyph and caption. FOriginal has up to four frames side by side, and StateImage caches
 * the images it makes in FImages. A change to the bitmap or to the frame count goes through
 * GlyphChanged, which drops that cache before it calls OnChange, so a repaint started there builds
 * new images. CalcLayout works out the positions that DrawGlyph and DrawText take.
 */
#include "platform/vcl/stdctrls/ButtonGlyph.h"

#include <vector>

#include "platform/gdi/Blit.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/user/Rect.h"

namespace vcl {

namespace {

// The caller owns the bitmap; CopyFrame and MakeDisabled put it in a TStateImage, and Invalidate
// frees it from the cache.
TBitmap* NewFrameBitmap(TSize Size) {
  auto* bitmap = new TBitmap();
  bitmap->SetPixelFormat(pf32bit);
  bitmap->SetSize(Size.cx, Size.cy);
  return bitmap;
}

}  // namespace

TButtonGlyph::TButtonGlyph() {
  FOriginal = new TBitmap();
  FOriginal->SetOnChange([this](TObject* Sender) { GlyphChanged(Sender); });
}

TButtonGlyph::~TButtonGlyph() {
  // Invalidate is used here and not GlyphChanged, which would also call OnChange.
  Invalidate();
  FOriginal->Free();
}

void TButtonGlyph::SetGlyph(TBitmap* Value) {
  FOriginal->Assign(Value);
  if (!Value || Value->GetHeight() <= 0) return;
  // The frame count is guessed only when the width is a multiple of the height: 64 x 16 gives 4
  // frames, 80 x 16 would give 5 and so counts as 1, and 40 x 16 leaves the count as it was.
  if (Value->GetWidth() % Value->GetHeight() != 0) return;
  const Integer frames = Value->GetWidth() / Value->GetHeight();
  SetNumGlyphs(frames >= 1 && frames <= 4 ? frames : 1);
}

void TButtonGlyph::SetNumGlyphs(TNumGlyphs Value) {
  // The clamp also keeps 0 out of the division in GetFrameSize.
  if (Value < 1) Value = 1;
  if (Value > 4) Value = 4;
  if (Value == FNumGlyphs) return;
  FNumGlyphs = Value;
  GlyphChanged(nullptr);
}

TSize TButtonGlyph::GetFrameSize() const {
  if (FOriginal->GetEmpty()) return TSize{0, 0};
  // Columns left over by the division belong to no frame: a strip 50 wide with 4 glyphs has frames
  // 12 wide.
  return TSize{FOriginal->GetWidth() / FNumGlyphs, FOriginal->GetHeight()};
}

void TButtonGlyph::Invalidate() {
  for (TStateImage& image : FImages) {
    FreeAndNil(image.Image);
    image.Key = clNone;
  }
}

void TButtonGlyph::GlyphChanged(TObject*) {
  Invalidate();
  if (OnChange) OnChange(nullptr);
}

TButtonGlyph::TStateImage TButtonGlyph::CopyFrame(Integer Frame) const {
  const TSize size = GetFrameSize();
  TStateImage result;
  result.Image = NewFrameBitmap(size);
  // The key comes from the whole strip, so every frame is drawn with the same one.
  result.Key = FOriginal->GetTransparentColor();
  result.Image->GetCanvas()->CopyRect(Rect(0, 0, size.cx, size.cy), FOriginal->GetCanvas(),
                                      Bounds(Frame * size.cx, 0, size.cx, size.cy));
  return result;
}

// Builds an embossed picture from the first frame: pixels that are neither the key colour nor
// white count as ink, which is drawn once in the highlight colour and once in the shadow colour.
TButtonGlyph::TStateImage TButtonGlyph::MakeDisabled() const {
  const TSize size = GetFrameSize();
  TCanvas* source = FOriginal->GetCanvas();
  const Integer key = ColorToRGB(FOriginal->GetTransparentColor());
  std::vector<bool> ink(std::size_t(size.cx) * size.cy);
  for (Integer y = 0; y < size.cy; ++y) {
    for (Integer x = 0; x < size.cx; ++x) {
      const Integer pixel = source->GetPixel(x, y);
      ink[std::size_t(y) * size.cx + x] = pixel != key && pixel != clWhite;
    }
  }
  TStateImage result;
  result.Image = NewFrameBitmap(size);
  // The background is filled with this same colour, so DrawGlyph leaves out all that the emboss
  // does not cover.
  result.Key = clBtnFace;
  TCanvas* canvas = result.Image->GetCanvas();
  canvas->GetBrush()->SetColor(clBtnFace);
  canvas->FillRect(Rect(0, 0, size.cx, size.cy));
  const Integer highlight = ColorToRGB(clBtnHighlight);
  const Integer shadow = ColorToRGB(clBtnShadow);
  // The highlight lies one pixel right and down, so the last row and column of ink have no room
  // for one.
  for (Integer y = 0; y + 1 < size.cy; ++y) {
    for (Integer x = 0; x + 1 < size.cx; ++x) {
      if (ink[std::size_t(y) * size.cx + x]) canvas->SetPixel(x + 1, y + 1, highlight);
    }
  }
  // The shadow comes second because it must win where the two overlap: ink at (0,0) and (1,1) puts
  // highlights at (1,1) and (2,2), and the shadow then covers the one at (1,1).
  for (Integer y = 0; y < size.cy; ++y) {
    for (Integer x = 0; x < size.cx; ++x) {
      if (ink[std::size_t(y) * size.cx + x]) canvas->SetPixel(x, y, shadow);
    }
  }
  return result;
}

// The reference points into the cache, and its image lives only until the next Invalidate.
const TButtonGlyph::TStateImage& TButtonGlyph::StateImage(TButtonState State) {
  TStateImage& slot = FImages[State];
  if (slot.Image) return slot;
  if (State == bsDisabled && FNumGlyphs < 2) {
    slot = MakeDisabled();
  } else {
    // A state whose number is not below the frame count shows the bsUp frame.
    slot = CopyFrame(Integer(State) < FNumGlyphs ? Integer(State) : Integer(bsUp));
  }
  return slot;
}

TButtonLayoutResult TButtonGlyph::CalcLayout(TCanvas* Canvas, const TRect& Client, TPoint Offset,
                                             const String& Caption, TButtonLayout Layout,
                                             Integer Margin, Integer Spacing,
                                             win::UINT BiDiFlags) const {
  // DT_RIGHT swaps the left and right layouts; glyphs above or below the caption stay where they
  // are.
  if (BiDiFlags & win::DT_RIGHT) {
    if (Layout == blGlyphLeft) {
      Layout = blGlyphRight;
    } else if (Layout == blGlyphRight) {
      Layout = blGlyphLeft;
    }
  }
  const TPoint client{RectWidth(Client), RectHeight(Client)};
  const TSize frame = GetFrameSize();
  const TPoint glyph{frame.cx, frame.cy};
  TButtonLayoutResult result{};
  TPoint text{0, 0};
  if (!Caption.empty()) {
    result.TextBounds = Rect(0, 0, client.x, 0);
    // DT_CALCRECT only measures: it fits TextBounds to the caption and draws nothing.
    win::DrawTextA(Canvas->GetHandle(), Caption.c_str(), int(Caption.size()), &result.TextBounds,
                   win::DT_CALCRECT | BiDiFlags);
    text = TPoint{RectWidth(result.TextBounds), RectHeight(result.TextBounds)};
  }
  const bool horizontal = Layout == blGlyphLeft || Layout == blGlyphRight;
  // Worked out in 64 bits: margins, spacing and sizes may be anywhere in the Integer range; the
  // places are clamped to it at the end.
  using Wide = std::int64_t;
  Wide glyphX = 0, glyphY = 0, textX = 0, textY = 0;
  // Across the layout both are centred.
  if (horizontal) {
    // The added 1 rounds an odd gap up: a glyph 16 high in a client height of 25 starts at 5.
    glyphY = (Wide(client.y) - glyph.y + 1) / 2;
    textY = (Wide(client.y) - text.y + 1) / 2;
  } else {
    glyphX = (Wide(client.x) - glyph.x + 1) / 2;
    textX = (Wide(client.x) - text.x + 1) / 2;
  }
  Wide spacing = Spacing;
  Wide margin = Margin;
  // With only a glyph or only a caption there is no gap to share out, and a spacing of -1 must not
  // reach the branches below.
  if (text.x == 0 || glyph.x == 0) spacing = 0;
  const Wide clientAlong = horizontal ? client.x : client.y;
  const Wide glyphAlong = horizontal ? glyph.x : glyph.y;
  const Wide textAlong = horizontal ? text.x : text.y;
  // A value of -1 means automatic. With 75 along the layout, a glyph of 16 and text of 30: both -1
  // give 29 / 3 = 9 for each; spacing 4 gives a margin of (75 - 50 + 1) / 2 = 13; margin 5 with
  // automatic spacing gives (75 - 21 - 30) / 2 = 12.
  if (margin == -1) {
    if (spacing == -1) {
      margin = (clientAlong - (glyphAlong + textAlong)) / 3;
      spacing = margin;
    } else {
      margin = (clientAlong - (glyphAlong + spacing + textAlong) + 1) / 2;
    }
  } else if (spacing == -1) {
    spacing = (clientAlong - (margin + glyphAlong) - textAlong) / 2;
  }
  switch (Layout) {
    case blGlyphLeft:
      glyphX = margin;
      textX = glyphX + glyph.x + spacing;
      break;
    case blGlyphRight:
      // Measured from the far edge: with margin and spacing 9 in the example above, the glyph
      // starts at 75 - 9 - 16 = 50 and the text at 50 - 9 - 30 = 11.
      glyphX = client.x - margin - glyph.x;
      textX = glyphX - spacing - text.x;
      break;
    case blGlyphTop:
      glyphY = margin;
      textY = glyphY + glyph.y + spacing;
      break;
    case blGlyphBottom:
      glyphY = client.y - margin - glyph.y;
      textY = glyphY - spacing - text.y;
      break;
  }
  const Wide dx = Wide(Client.left) + Offset.x, dy = Wide(Client.top) + Offset.y;
  result.GlyphPos = TPoint{ClampToInteger(glyphX + dx), ClampToInteger(glyphY + dy)};
  win::OffsetRect(&result.TextBounds, ClampToInteger(textX + dx), ClampToInteger(textY + dy));
  return result;
}

void TButtonGlyph::DrawGlyph(TCanvas* Canvas, TPoint Pos, TButtonState State, bool Transparent) {
  const TSize size = GetFrameSize();
  // An empty glyph stops here, before StateImage would make a bitmap without pixels.
  if (size.cx == 0 || size.cy == 0) return;
  // A glyph placed outside what the canvas shows (margins can push it anywhere) is not drawn.
  const TRect target = Bounds(Pos.x, Pos.y, size.cx, size.cy);
  const TRect clip = Canvas->GetClipRect();
  TRect shown;
  if (!win::IntersectRect(&shown, &target, &clip)) return;
  const TStateImage& image = StateImage(State);
  // bsExclusive keeps the background already on the canvas, even when Transparent is false.
  if (!Transparent && State != bsExclusive) {
    Canvas->GetBrush()->SetColor(clBtnFace);
    Canvas->GetBrush()->SetStyle(bsSolid);
    Canvas->FillRect(target);
  }
  // Pixels of the key colour are left out. The key can be a system colour, such as clBtnFace from
  // MakeDisabled, so it is turned into RGB first.
  win::TransparentBlt(Canvas->GetHandle(), Pos.x, Pos.y, size.cx, size.cy,
                      image.Image->GetCanvas()->GetHandle(), 0, 0, size.cx, size.cy,
                      win::UINT(ColorToRGB(image.Key)));
}

void TButtonGlyph::DrawText(TCanvas* Canvas, const String& Caption, TRect TextBounds,
                            TButtonState State, win::UINT BiDiFlags) {
  if (Caption.empty()) return;
  const win::UINT flags = win::DT_CENTER | win::DT_VCENTER | BiDiFlags;
  Canvas->GetBrush()->SetStyle(bsClear);
  if (State == bsDisabled) {
    // TextBounds is a copy, so the caller's rectangle does not move. The highlight goes down
    // first, one pixel right and below, and the shadow text then covers it at the real position.
    win::OffsetRect(&TextBounds, 1, 1);
    Canvas->GetFont()->SetColor(clBtnHighlight);
    win::DrawTextA(Canvas->GetHandle(), Caption.c_str(), int(Caption.size()), &TextBounds, flags);
    win::OffsetRect(&TextBounds, -1, -1);
    Canvas->GetFont()->SetColor(clBtnShadow);
  }
  win::DrawTextA(Canvas->GetHandle(), Caption.c_str(), int(Caption.size()), &TextBounds, flags);
}

}  // namespace vcl
