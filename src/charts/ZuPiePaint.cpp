// Painting the pie: the cached picture, the shadow, the slices and their side walls, the slice
// texts, the legend and the supersampled rendering.

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/gdi/Blit.h"
#include "platform/gdi/ClipApi.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/DcPath.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Math.h"
#include "src/charts/ZuPie.h"
#include "src/foundation/ZuUtils.h"

namespace zu {

using vcl::Double;
using vcl::Integer;
using vcl::TCanvas;
using vcl::TRect;

namespace {

// The most pixels the enlarged picture of a supersampled rendering may have (64 MB); a larger
// chart is drawn directly.
constexpr vcl::Int64 kMaxEnlargedPixels = vcl::Int64(1) << 24;

// The largest side, in enlarged pixels, of the part of the picture one tile reduces.
constexpr Integer kTileSourceSide = 256;

// Cuts towards zero, so 2.9 gives 2 and -2.9 gives -2.
Integer TruncInt(Double Value) { return Integer(vcl::Trunc(Value)); }

// Fills the bitmap's canvas with a solid colour.
void FillWith(vcl::TBitmap& Bitmap, vcl::TColor Color) {
  TCanvas* canvas = Bitmap.GetCanvas();
  canvas->GetBrush()->SetStyle(vcl::bsSolid);
  canvas->GetBrush()->SetColor(Color);
  canvas->FillRect(vcl::Rect(0, 0, Bitmap.GetWidth(), Bitmap.GetHeight()));
}

// The first scan line of a 32-bit bitmap and the signed byte distance between rows.
std::pair<vcl::Byte*, Integer> PixelRows(vcl::TBitmap& Bitmap) {
  auto* first = static_cast<vcl::Byte*>(Bitmap.ScanLine(0));
  // A single row has no neighbour to measure against, so its distance is the width times four
  // bytes. Otherwise it is measured between rows 0 and 1 and comes out negative when the rows are
  // stored bottom-up.
  if (Bitmap.GetHeight() < 2) return {first, Bitmap.GetWidth() * 4};
  return {first, Integer(static_cast<vcl::Byte*>(Bitmap.ScanLine(1)) - first)};
}

}  // namespace

// Splits Width by Height into tiles, row by row, with the last column and row cut to fit. For 300
// by 100 at Factor 4 a tile is 64 by 64, giving five columns (the last 44 wide) and two rows (the
// last 36 high). The first tile is the largest, and RenderSupersampled sizes its bitmap by that.
// Factor must not exceed 256, or the tile side becomes 0 and the loops stop advancing.
std::vector<TRect> SupersamplingTiles(Integer Width, Integer Height, Integer Factor) {
  std::vector<TRect> tiles;
  if (Width <= 0 || Height <= 0 || Factor <= 0) return tiles;
  const Integer tileWidth = std::min(kTileSourceSide / Factor, Width);
  const Integer tileHeight = std::min(kTileSourceSide / Factor, Height);
  for (Integer y = 0; y < Height; y += tileHeight) {
    for (Integer x = 0; x < Width; x += tileWidth) {
      tiles.push_back(
          vcl::Rect(x, y, std::min(x + tileWidth, Width), std::min(y + tileHeight, Height)));
    }
  }
  return tiles;
}

// Draws with the geometry InitPieData last stored, so the layout has to be up to date before this
// runs.
void TZuCustomPie::RepaintPieBitmap() {
  FPieBitmap->SetSize(GetWidth(), GetHeight());
  TCanvas* canvas = FPieBitmap->GetCanvas();
  canvas->SetFont(GetFont());
  canvas->GetBrush()->SetStyle(vcl::bsSolid);
  canvas->GetBrush()->SetColor(GetColor());
  canvas->FillRect(GetClientRect());
  DrawPie(canvas, false);
}

void TZuCustomPie::Paint() {
  inherited::Paint();
  TCanvas* canvas = GetCanvas();
  // An opaque pie only copies the clipped part of the cached picture, so a change shows once
  // RepaintPieBitmap has run again.
  if (!FTransparent) {
    const TRect clip = canvas->GetClipRect();
    win::BitBlt(canvas->GetHandle(), clip.left, clip.top, clip.right - clip.left,
                clip.bottom - clip.top, FPieBitmap->GetCanvas()->GetHandle(), clip.left, clip.top,
                win::SRCCOPY);
    return;
  }
  // What lies behind the control is only known now, so the chart is drawn over it afresh.
  vcl::TBitmap picture;
  picture.SetPixelFormat(vcl::pf32bit);
  picture.SetSize(GetWidth(), GetHeight());
  picture.GetCanvas()->CopyRect(GetClientRect(), canvas, GetClientRect());
  DrawPie(picture.GetCanvas(), false);
  canvas->Draw(0, 0, &picture);
}

// BodyOnly limits the drawing to shadow and slices, which is what the enlarged picture needs. It
// also ends the recursion: DrawPie calls RenderPie, which reaches DrawPie again through
// RenderSupersampled, this time with BodyOnly set. Texts and legend follow at the control's own
// scale. Without a drawable pie, the legend can still appear.
void TZuCustomPie::DrawPie(TCanvas* Canvas, bool BodyOnly) {
  if (GetDrawingValues()->GetCount() == 0) return;
  if (FGeometry.Drawable()) {
    if (BodyOnly || SmoothingScale(FQuality) == 1) {
      DrawPieShadow(Canvas);
      DrawSlices(Canvas);
    } else {
      RenderPie(Canvas);
    }
    if (BodyOnly) return;
    DrawSliceTexts(Canvas);
  } else if (BodyOnly) {
    return;
  }
  if (FShowLegend) DrawPieLegend(Canvas);
}

void TZuCustomPie::DrawSlices(TCanvas* Canvas) {
  // A value stores only where its slice ends, so the start is read from the previous value.
  // RebuildHitRegions walks the slices the same way, which keeps overlaps the same in the picture
  // and the hit bitmap.
  ForEachSlice(GetDrawingValues(), [&](Integer, TZuPieValue* value, TZuPieValue* previous) {
    DrawPieSlice(Canvas, previous->GetEndX(), previous->GetEndY(), value->GetEndX(),
                 value->GetEndY(), previous->GetEndAngle(), value->GetEndAngle(), value->GetColor(),
                 false);
  });
}

void TZuCustomPie::DrawPieShadow(TCanvas* Canvas) {
  const Integer distance = FPieShadow->GetDistance();
  if (distance == 0) return;
  const Double angle = vcl::DegToRad(FPieShadow->GetAngle());
  const Integer scaled = distance * FGeometry.DrawScale;
  const Integer dx = TruncInt(std::cos(angle) * scaled);
  // The depth is added so that the shadow falls from the foot of the side wall, not from the top
  // face. With angle 45, distance 10, scale 1 and depth 20, dx is 7 and dy is 27.
  const Integer dy = TruncInt(std::sin(angle) * scaled + FGeometry.PieDepth);
  const TRect& pie = FGeometry.PieRect;
  const Integer width = pie.right - pie.left;
  const Integer height = pie.bottom - pie.top;
  if (width <= 0 || height <= 0) return;
  const Integer left = pie.left + dx;
  const Integer top = pie.top + dy;

  // The colour is blended over the canvas within the ellipse, one pixel of it stretched.
  vcl::TBitmap tint;
  tint.SetPixelFormat(vcl::pf32bit);
  tint.SetSize(1, 1);
  FillWith(tint, FPieShadow->GetColor());
  const win::HDC dc = Canvas->GetHandle();
  const int saved = win::SaveDC(dc);
  // Clip regions are in device coordinates while the canvas may have a shifted origin, so the
  // corner is converted. Width and height are taken over unchanged, which suits a mapping that
  // shifts but does not scale.
  win::POINT origin{left, top};
  win::LPtoDP(dc, &origin, 1);
  win::HRGN ellipse =
      win::CreateEllipticRgn(origin.x, origin.y, origin.x + width, origin.y + height);
  // RGN_AND keeps the clipping already in force. The DC takes a copy of the region, so the ellipse
  // can be deleted straight away.
  win::ExtSelectClipRgn(dc, ellipse, win::RGN_AND);
  win::DeleteObject(ellipse);
  // The tint pixel's own alpha is ignored and the shadow's Alpha applies throughout: 50 of 255
  // lets about a fifth of the colour through.
  win::AlphaBlend(dc, left, top, width, height, tint.GetCanvas()->GetHandle(), 0, 0, 1, 1,
                  win::BLENDFUNCTION{win::AC_SRC_OVER, 0, FPieShadow->GetAlpha(), 0});
  // Lifts the elliptical clip again; otherwise the slices drawn next would be cut to the shadow's
  // shape.
  win::RestoreDC(dc, saved);
}

void TZuCustomPie::SelectPieceColors(TCanvas* Canvas, vcl::TColor Fill, bool RegionMode) {
  vcl::TPen* pen = Canvas->GetPen();
  pen->SetStyle(vcl::psSolid);
  // Line width 0 means no visible outline: the pen takes the fill colour, so the piece's edge
  // blends into it.
  if (FPieLineWidth == 0) {
    pen->SetColor(Fill);
    pen->SetWidth(1);
  } else {
    // In region mode the outline carries the slice's number too, so a hit on the line counts as a
    // hit on the slice. The width grows with the drawing scale and shrinks back when the picture
    // is reduced.
    pen->SetColor(RegionMode ? Fill : FPieLineColor);
    pen->SetWidth(FPieLineWidth * FGeometry.DrawScale);
  }
  Canvas->GetBrush()->SetStyle(vcl::bsSolid);
  Canvas->GetBrush()->SetColor(Fill);
}

void TZuCustomPie::DrawPieSlice(TCanvas* Canvas, Double StartX, Double StartY, Double EndX,
                                Double EndY, Double StartAngle, Double EndAngle, vcl::TColor Color,
                                bool RegionMode) {
  // The picture and the hit bitmap both come through here and get the same pieces. RegionMode
  // changes only the colours, so the two shapes cannot drift apart.
  const TZuPieSlicePieces pieces = SlicePieces(StartX, StartY, EndX, EndY, StartAngle, EndAngle);
  SelectPieceColors(Canvas, Color, RegionMode);
  const TRect& rect = FGeometry.PieRect;
  switch (pieces.TopFace) {
    case TZuPieSlicePieces::tfEllipse:
      Canvas->Ellipse(rect);
      break;
    case TZuPieSlicePieces::tfWedge:
      // Pie runs counterclockwise while slice angles grow clockwise on the screen, so From holds
      // the slice's end and To its start.
      Canvas->Pie(rect.left, rect.top, rect.right, rect.bottom, pieces.From.x, pieces.From.y,
                  pieces.To.x, pieces.To.y);
      break;
    case TZuPieSlicePieces::tfLine:
      Canvas->MoveTo(pieces.From.x, pieces.From.y);
      Canvas->LineTo(pieces.To.x, pieces.To.y);
      break;
  }
  // There can be no wall, one or two. A slice from 120 round the back to 60 degrees shows two:
  // from 120 to the left edge, and from the right edge to 60.
  for (Integer i = 0; i < pieces.SideCount; ++i) {
    const TZuPieSlicePieces::TSidePiece& side = pieces.Sides[i];
    DrawPieFrontSide(Canvas, side.X1, side.Y1, side.X2, side.Y2, Color, RegionMode);
  }
}

// Draws the wall below the rim between two points of the top face. Point 1 must come first in the
// clockwise direction, because the arcs below are traced in that order.
void TZuCustomPie::DrawPieFrontSide(TCanvas* Canvas, Double X1, Double Y1, Double X2, Double Y2,
                                    vcl::TColor Color, bool RegionMode) {
  SelectPieceColors(Canvas, RegionMode ? Color : GetRenderingColor(FPieEdgeColor, Color),
                    RegionMode);
  const Double depth = FGeometry.PieDepth;
  const Integer x1 = TruncInt(X1), y1 = TruncInt(Y1), y1Low = TruncInt(Y1 + depth);
  // A wall this narrow becomes one upright line. Arcs between nearly equal points could round to
  // the same point, and GDI then draws the whole ellipse.
  if (std::fabs(X2 - X1) < 2) {
    Canvas->MoveTo(x1, y1Low);
    Canvas->LineTo(x1, y1);
    return;
  }
  const Integer x2 = TruncInt(X2), y2 = TruncInt(Y2), y2Low = TruncInt(Y2 + depth);
  const TRect& top = FGeometry.PieRect;
  TRect bottom = top;
  bottom.top += TruncInt(depth);
  bottom.bottom += TruncInt(depth);
  // Along the lower rim to the second point, up, and back along the upper rim. The outline
  // fills what PaintRgn of its region would, so one StrokeAndFillPath paints the whole piece.
  const win::HDC dc = Canvas->GetHandle();
  win::BeginPath(dc);
  win::MoveToEx(dc, x1, y1Low, nullptr);
  win::SetArcDirection(dc, win::AD_CLOCKWISE);
  win::ArcTo(dc, bottom.left, bottom.top, bottom.right, bottom.bottom, x1, y1Low, x2, y2Low);
  // An arc ends where the ray through its end point meets the ellipse, which rounding can put
  // slightly beside that point. The line closes the gap before the outline turns upwards.
  win::LineTo(dc, x2, y2Low);
  win::LineTo(dc, x2, y2);
  // Besides tracing the way back, this leaves the DC in its default direction, on which the Pie
  // call for the next slice depends.
  win::SetArcDirection(dc, win::AD_COUNTERCLOCKWISE);
  win::ArcTo(dc, top.left, top.top, top.right, top.bottom, x2, y2, x1, y1);
  win::LineTo(dc, x1, y1);
  win::LineTo(dc, x1, y1Low);
  win::CloseFigure(dc);
  win::EndPath(dc);
  win::StrokeAndFillPath(dc);
}

vcl::String TZuCustomPie::GetValueText(TZuPieValue* Value) {
  switch (FPieText->GetTextType()) {
    case ctPercent: {
      const vcl::Extended total = FGeometry.ValuesTotal;
      // Shares use magnitudes, as the slice angles do: values 30 and -10 total 40 and show 75.00%
      // and 25.00%. A zero total gives 0 instead of a division by zero.
      const vcl::Extended share =
          total > 0 ? std::fabs(vcl::Extended(Value->GetValue())) * 100 / total : 0;
      return vcl::Format("%f", {share}) + "%";
    }
    case ctValue:
      return vcl::FormatFloat("0.00", Value->GetValue());
    case ctCaption:
      return Value->GetCaption();
    case pie::ctNone:
      break;
  }
  return {};
}

void TZuCustomPie::DrawSliceTexts(TCanvas* Canvas) {
  if (FPieText->GetTextType() == pie::ctNone) return;
  Canvas->SetFont(GetFont());
  ForEachSlice(GetDrawingValues(), [&](Integer, TZuPieValue* value, TZuPieValue* previous) {
    DrawPieSliceText(Canvas, previous->GetEndAngle(), value->GetEndAngle(), GetValueText(value),
                     FPieText->GetTextFrame(), FPieText->GetTextFrameColor());
  });
}

void TZuCustomPie::DrawPieSliceText(TCanvas* Canvas, Double StartAngle, Double EndAngle,
                                    const vcl::String& Text, bool TextFrame,
                                    vcl::TColor TextFrameColor) {
  vcl::TFont* font = Canvas->GetFont();
  const Integer height = font->GetHeight();
  // The canvas's own font is enlarged for the drawing scale, so the old height must be put back on
  // the way out, even for an empty text.
  font->SetHeight(height * FGeometry.DrawScale);
  if (!Text.empty()) {
    const TZuPieGeometry& g = FGeometry;
    const Integer th = Canvas->TextHeight(Text);
    const Integer tw = Canvas->TextWidth(Text + " ");
    Double x, y;
    if (g.SliceCount >= 2) {
      // The text sits on the slice's bisector, also across 0 degrees: from 350 to 30 the arc is 40
      // long, and 350 + 20 reduces to 10.
      const Double from = ReduceAngle(StartAngle);
      const Double mid =
          vcl::DegToRad(ReduceAngle(from + ArcAngleLength(from, ReduceAngle(EndAngle)) / 2));
      // Pulls the text inwards by up to 20 pixels, depending on the tilt: 10 at 30 degrees, 20
      // seen from above.
      const Double r = g.PieRadius - std::sin(CalcZAngle()) * 20;
      x = std::cos(mid) * r + g.PieCenterX - (tw / 2);
      y = std::sin(mid) * (r - g.PieYInset) + g.PieCenterY - th;
    } else {
      x = g.PieCenterX - (tw / 2);
      y = g.PieCenterY - (th / 2);
    }
    if (TextFrame) {
      Canvas->GetBrush()->SetStyle(vcl::bsSolid);
      Canvas->GetBrush()->SetColor(TextFrameColor);
      Canvas->GetPen()->SetStyle(vcl::psSolid);
      Canvas->GetPen()->SetColor(TextFrameColor);
      Canvas->GetPen()->SetWidth(1);
      Canvas->Rectangle(TruncInt(x), TruncInt(y), TruncInt(x + tw), TruncInt(y + th));
    }
    // With a clear brush the text leaves the slice or frame behind it visible.
    Canvas->GetBrush()->SetStyle(vcl::bsClear);
    Canvas->TextOut(TruncInt(x), TruncInt(y), Text);
  }
  font->SetHeight(height);
}

void TZuCustomPie::DrawPieLegend(TCanvas* Canvas) {
  // InitPieData clears LegendFits when the legend had to give its room back to the pie; drawing it
  // then would cover the slices.
  if (!FGeometry.LegendFits) return;
  TRect legend = GetLegendRect(Canvas);
  const TRect client = GetClientRect();
  Integer dx = 0, dy = 0;
  // The measured legend starts at the origin, so it is moved to its side and centred along it. In
  // a 400 by 300 client area, a 100 by 40 legend at the bottom moves by 150 and 260.
  if (FPieLegendPosition == lpRight) dx = client.right - legend.right;
  if (FPieLegendPosition == lpBottom) dy = client.bottom - legend.bottom;
  if (FPieLegendPosition == lpTop || FPieLegendPosition == lpBottom) {
    if (legend.right < GetWidth()) dx += (client.right - legend.right) / 2;
  } else if (legend.bottom < GetHeight()) {
    dy += (client.bottom - legend.bottom) / 2;
  }
  legend = vcl::Rect(legend.left + dx, legend.top + dy, legend.right + dx, legend.bottom + dy);

  const Integer h = Canvas->TextHeight("W");
  const win::UINT flags = win::DT_WORDBREAK | win::DT_END_ELLIPSIS | win::DT_MODIFYSTRING;
  vcl::TBitmap swatch;
  swatch.SetPixelFormat(vcl::pf32bit);
  swatch.SetSize(1, h);
  Integer y = legend.top;
  TZuPieValues* values = GetDrawingValues();
  for (Integer i = 0; i < values->GetCount(); ++i) {
    TZuPieValue* value = values->GetItem(i);
    if (!value->GetShowLegend() || value->GetLegend().empty()) continue;
    // DT_MODIFYSTRING lets DrawText write the shortened text back, so it works on a local string
    // and the value keeps its full legend.
    vcl::String shown = value->GetLegend();
    TRect text{legend.left + h + 4, y, legend.right, y + h};
    win::DrawTextA(Canvas->GetHandle(), shown, &text, flags | win::DT_CALCRECT);
    Canvas->SetFont(GetFont());
    Canvas->GetPen()->SetStyle(vcl::psSolid);
    Canvas->GetPen()->SetWidth(1);
    Canvas->GetPen()->SetColor(FPieLineColor);
    Canvas->GetBrush()->SetStyle(vcl::bsClear);
    const vcl::TColor edge = GetRenderingColor(FPieEdgeColor, value->GetColor());
    // The gradient is built as a column one pixel wide and stretched to the square box. The clear
    // brush then lets Rectangle outline the box without covering it.
    for (Integer row = 0; row < h; ++row) {
      swatch.GetCanvas()->SetPixel(0, row, GetGradientColor(value->GetColor(), edge, row, h));
    }
    const TRect box = vcl::Rect(legend.left, y, legend.left + h, y + h);
    Canvas->StretchDraw(box, &swatch);
    Canvas->Rectangle(box);
    text.right += 5;
    win::DrawTextA(Canvas->GetHandle(), shown, &text, flags);
    // Moves on by the measured height, so an entry wrapped over several lines pushes the next one
    // down.
    y += (text.bottom - text.top) + 4;
  }
}

void TZuCustomPie::RenderPie(TCanvas* Canvas) {
  const Integer factor = SmoothingScale(FQuality);
  // Scale 1 draws nothing here; DrawPie handles that case directly.
  if (factor == 1) return;
  bool rendered = false;
  try {
    // A failure such as a bitmap that cannot be allocated counts as not rendered, so the pie still
    // appears, only without smoothing.
    rendered = RenderSupersampled(Canvas, factor);
  } catch (const std::exception&) {
    rendered = false;
  }
  // Back to the scale of the control; the hit regions were made at that scale and stay.
  InitPieData(GetClientRect(), 1);
  // This must follow the new layout: with the enlarged geometry the pie would come out Factor
  // times too large.
  if (!rendered) {
    DrawPieShadow(Canvas);
    DrawSlices(Canvas);
  }
}

bool TZuCustomPie::RenderSupersampled(TCanvas* Canvas, Integer Factor) {
  const Integer width = GetWidth();
  const Integer height = GetHeight();
  // The leading cast makes the whole product 64-bit, so large sizes do not overflow. At Factor 4 a
  // control of 1024 by 1024 just reaches the limit and is still accepted.
  if (vcl::Int64(width) * Factor * height * Factor > kMaxEnlargedPixels) {
    // Releases the buffer of an earlier, smaller size, which is otherwise kept for the next
    // rendering.
    vcl::FreeAndNil(FEnlargedBitmap);
    return false;
  }
  const TRect enlarged = vcl::Rect(0, 0, width * Factor, height * Factor);

  if (!FEnlargedBitmap) {
    FEnlargedBitmap = new vcl::TBitmap();
    FEnlargedBitmap->SetPixelFormat(vcl::pf32bit);
  }
  vcl::TBitmap& large = *FEnlargedBitmap;
  large.SetSize(enlarged.right, enlarged.bottom);
  TCanvas* largeCanvas = large.GetCanvas();
  largeCanvas->GetBrush()->SetStyle(vcl::bsSolid);
  largeCanvas->GetBrush()->SetColor(GetColor());
  if (FTransparent) {
    // The background is enlarged along with the pie, so that reducing the picture blends the slice
    // edges with what lies behind the control.
    largeCanvas->CopyRect(enlarged, Canvas, GetClientRect());
  } else {
    largeCanvas->FillRect(enlarged);
  }
  // Overwrites FGeometry and the slice end points with enlarged ones. RenderPie lays the pie out
  // again afterwards, also when this method throws.
  InitPieData(enlarged, Factor);
  DrawPie(largeCanvas, true);

  // Each tile is reduced straight from the enlarged picture into a tile-sized bitmap.
  const std::vector<TRect> tiles = SupersamplingTiles(width, height, Factor);
  vcl::TBitmap tile;
  tile.SetPixelFormat(vcl::pf32bit);
  // Sized once by the first tile; smaller tiles at the right and bottom use only its upper left
  // part.
  tile.SetSize(tiles.front().right - tiles.front().left, tiles.front().bottom - tiles.front().top);
  const auto [source, sourcePitch] = PixelRows(large);
  const auto [target, targetPitch] = PixelRows(tile);
  // Each factor other than 4 is reduced as 2, so a further smoothing scale would need its own
  // routine here.
  const auto resample = Factor == 4 ? ZuResample4x32MMX : ZuResample2x32MMX;
  const win::HDC tileDC = tile.GetCanvas()->GetHandle();
  const win::HDC canvasDC = Canvas->GetHandle();
  for (const TRect& part : tiles) {
    const Integer w = part.right - part.left;
    const Integer h = part.bottom - part.top;
    // At Factor 4 the tile at 64, 0 reads from 256, 0 of the enlarged picture.
    resample(target, targetPitch, vcl::Rect(0, 0, w, h), source, sourcePitch, part.left * Factor,
             part.top * Factor);
    // The tiles together overwrite the whole control area, background included, so texts and
    // legend have to be drawn after this.
    win::BitBlt(canvasDC, part.left, part.top, w, h, tileDC, 0, 0, win::SRCCOPY);
  }
  FinishMMX();
  return true;
}

}  // namespace zu
