// TZuCustomLabel: the layout walk shared by the measuring and the drawing pass.
//
// The measuring pass works at the scale of the label's quality (fonts s times their size) and
// records links in client pixels; the drawing pass works at the scale of the canvas it draws
// on (s inside a supersampling tile, 1 when drawing directly). The left indent DrawOffset and
// the shadow allowance are scaled with the text in both, so both passes break lines alike.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/text/TextApi.h"
#include "src/text/ZuLabel.h"

namespace zu {

using vcl::Integer;
using vcl::String;
using vcl::TRect;

namespace {

// The character at 1-based Position; past the end a character of code 0 stands in, which
// measures one line high, so the line of a break before a trailing tag keeps its height.
char CharAt(const String& Text, Integer Position) {
  if (Position < 1 || std::size_t(Position) > Text.size()) return '\0';
  return Text[std::size_t(Position - 1)];
}

bool IsBlank(char C) { return C == ' ' || C == '\t'; }

void ScaleFontSize(vcl::TFont* Font, Integer Scale, bool Up) {
  if (Scale == 1) return;
  Font->SetSize(Up ? Font->GetSize() * Scale : Font->GetSize() / Scale);
}

Integer CeilDiv(double Value, Integer Scale) { return Integer(std::ceil(Value / Scale)); }

// What tells a link of one layout from the links of the next.
struct TLinkIdentity {
  bool Valid = false;
  Integer Index = -1;
  Integer Start = 0;
  Integer End = 0;
  String Href;

  static TLinkIdentity Of(const TLink* Link) {
    if (!Link) return {};
    return {true, Link->Index, Link->Start, Link->End, Link->Href};
  }
  TLink* FindIn(const TLinkList& Links) const {
    if (!Valid || Index >= Links.GetCount()) return nullptr;
    TLink* link = Links.GetItem(Index);
    const bool same = link->Start == Start && link->End == End && link->Href == Href;
    return same ? link : nullptr;
  }
};

}  // namespace

vcl::TFontStyles TZuCustomLabel::MeasuringStyle(TZuHtmlTagSet Tags) const {
  vcl::TFontStyles style;
  if (Tags.Contains(tagB) || FDefault) style.Include(vcl::fsBold);
  if (Tags.Contains(tagI)) style.Include(vcl::fsItalic);
  if (Tags.Contains(tagU)) style.Include(vcl::fsUnderline);
  return style;
}

// DrawText measures a single line like the canvas's text extent unless it has accelerator
// prefixes to process or control characters; the extent is the cheaper call.
bool TZuCustomLabel::MeasuresLikeExtent(const String& Text) const {
  if (Text.empty()) return false;
  for (char c : Text)
    if (static_cast<unsigned char>(c) < 32 || (c == '&' && GetShowAccelChar())) return false;
  return true;
}

Integer TZuCustomLabel::GetTextWidth(vcl::TCanvas* Canvas, const String& Text,
                                     bool UseDrawText) const {
  if (FLastChunk.Holds(Canvas, Text)) return FLastChunk.Size.cx;
  if (!UseDrawText || MeasuresLikeExtent(Text)) return Canvas->TextWidth(Text);
  win::RECT r{0, 0, 0, 0};
  win::DrawTextA(Canvas->GetHandle(), Text.data(), int(Text.size()), &r,
                 win::DT_CALCRECT | (GetShowAccelChar() ? 0u : win::UINT(win::DT_NOPREFIX)));
  return r.right;
}

Integer TZuCustomLabel::GetTextHeight(vcl::TCanvas* Canvas, const String& Text,
                                      bool UseDrawText) const {
  if (!UseDrawText || MeasuresLikeExtent(Text)) return Canvas->TextHeight(Text);
  win::RECT r{0, 0, 0, 0};
  win::DrawTextA(Canvas->GetHandle(), Text.data(), int(Text.size()), &r,
                 win::DT_CALCRECT | (GetShowAccelChar() ? 0u : win::UINT(win::DT_NOPREFIX)));
  return r.bottom;
}

// A chunk of a word: its width as TextWidth gives it and its height as DrawText gives it, in
// one call where the two agree.
// The last chunk is remembered: a word in one style is usually flushed as one piece, whose
// width is then known.
vcl::TSize TZuCustomLabel::MeasureChunk(vcl::TCanvas* Canvas, const String& Chunk) const {
  if (!MeasuresLikeExtent(Chunk))
    return vcl::TSize{GetTextWidth(Canvas, Chunk, false), GetTextHeight(Canvas, Chunk, true)};
  FLastChunk.Canvas = Canvas;
  FLastChunk.Style = Canvas->GetFont()->GetStyle();
  FLastChunk.Text = Chunk;
  FLastChunk.Size = Canvas->TextExtent(Chunk);
  return FLastChunk.Size;
}

bool TZuCustomLabel::TMeasuredChunk::Holds(vcl::TCanvas* On, const String& Chunk) const {
  return On == Canvas && On->GetFont()->GetStyle() == Style && Chunk == Text;
}

Integer TZuCustomLabel::DoGetHtmlWord(vcl::TCanvas* Canvas, const String& Inner, Integer Start,
                                      TRect& Rect) const {
  const Integer length = Integer(Inner.size());
  TZuHtmlTagSet styleTags = FTagMap.At(Start);
  vcl::TFontStyles style = MeasuringStyle(styleTags);
  Canvas->GetFont()->SetStyle(style);
  double width = 0;
  double height = 0;
  String chunk;
  bool seen = false;
  Integer i = Start;
  Integer q = Start;
  for (;;) {
    const TZuHtmlTagSet tags = FTagMap.At(i);
    if (i != Start && tags.Contains(tagBr)) break;
    // The style follows the tags: only a change of tags can change it.
    const vcl::TFontStyles charStyle = tags == styleTags ? style : MeasuringStyle(tags);
    styleTags = tags;
    if (charStyle != style) {
      const vcl::TSize size = MeasureChunk(Canvas, chunk);
      width += size.cx;
      height = std::max<double>(height, size.cy);
      style = charStyle;
      Canvas->GetFont()->SetStyle(style);
      chunk.clear();
    }
    const char c = CharAt(Inner, i);
    chunk += c;
    if (!seen) seen = !IsBlank(c);
    if (seen && IsBlank(c)) break;
    ++q;
    ++i;
    if (i > length) break;
  }
  if (i > length || FTagMap.At(i).Contains(tagBr)) --q;
  const vcl::TSize size = MeasureChunk(Canvas, chunk);
  width += size.cx;
  height = std::max<double>(height, size.cy);
  Rect.right = Rect.left + Integer(std::trunc(width));
  Rect.bottom = Rect.top + Integer(std::trunc(height));
  return q;
}

// One run of the layout walk; the fields are the walk's state.
class TZuLayoutWalk {
 public:
  TZuLayoutWalk(TZuCustomLabel& Label, vcl::TCanvas* Canvas, const String& Markup,
                const String& Inner, const TRect& Rect, vcl::Cardinal Flags, Integer Scale)
      : L(Label),
        FCanvas(Canvas),
        M(Markup),
        T(Inner),
        FFlags(Flags),
        FScale(Scale),
        FMeasuring((Flags & kMeasuringPass) != 0) {
    const Integer originScale = FMeasuring ? Scale : 1;
    const Integer offset = Scale * L.FDrawOffset;
    FLeft = originScale * Rect.left + offset;
    FTop = originScale * Rect.top;
    FAvailable = std::abs(originScale * Rect.right - FLeft);
    FShadowAllowance = L.ShadowApplies() ? Scale * std::abs(L.FShadowDX) : 0;
  }

  void Run();
  double GetWidestLine() const { return FWidestLine; }
  double GetTotalHeight() const { return FTotalHeight; }

 private:
  bool Fits(double Width) const {
    const bool wraps = L.GetWordWrap() && FWordsOnLine > 1 && FShadowAllowance + Width > FAvailable;
    return !wraps && !FPieceTags.Contains(tagBr);
  }
  Integer Unscaled(double Value) const { return Integer(std::trunc(Value / FScale)); }
  void StartPiece() {
    FPieceTags = L.FTagMap.At(FR);
    FPieceStart = FR;
    FPieceStarted = true;
  }
  void NextWord();
  void Tag(std::size_t& I);
  void Flush(bool UseDrawText);
  void StartLine();
  void RecordLink(double Width);
  void DrawPiece(const String& Shown);
  void DrawPending(bool FollowedOnItsLine, bool EndsItsLine);

  // The piece drawn last, waiting to learn what follows it.
  struct TPendingPiece {
    bool Valid = false;
    String Text;
    Integer Start = 0;
    TZuHtmlTagSet Tags;
    double X = 0;
    double Y = 0;
  };

  TZuCustomLabel& L;
  vcl::TCanvas* FCanvas;
  const String& M;
  const String& T;
  vcl::Cardinal FFlags;
  Integer FScale;
  bool FMeasuring;
  double FLeft = 0;
  double FTop = 0;
  double FAvailable = 0;
  double FShadowAllowance = 0;

  double FX = 0;
  double FY = 0;
  double FLineAdvance = 0;
  double FLineHeight = 0;
  double FLineWordsWidth = 0;
  double FWordWidth = 0;
  double FWordHeight = 0;
  double FTotalHeight = 0;
  double FWidestLine = 0;
  Integer FWordsOnLine = 0;
  Integer FWordEnd = 0;
  Integer FR = 1;
  Integer FPieceStart = 1;
  bool FPieceStarted = false;
  String FPieceText;
  TZuHtmlTagSet FPieceTags;
  TZuHtmlTagSet FTagRegister;
  String FHref;
  TLink* FLink = nullptr;
  TLinkItem* FLinkItem = nullptr;
  double FLinkRight = 0;
  TPendingPiece FPending;
};

void TZuLayoutWalk::Run() {
  FX = FLeft;
  FY = FTop;
  FTagRegister = L.FTagMap.At(1);
  FTagRegister.Exclude(tagBr);
  for (std::size_t i = 0; i < M.size();) {
    if (FWordEnd < FR) NextWord();
    if (M[i] == '<') {
      Tag(i);
      continue;
    }
    FPieceText += M[i++];
    if (!FPieceStarted) StartPiece();
    if (FWordEnd == FR && !FPieceText.empty() && !L.FTagMap.At(FR).Contains(tagBr)) {
      Flush(true);
      FPieceText.clear();
      FPieceStarted = false;
    }
    ++FR;
  }
  if (!FPieceText.empty()) Flush(true);
  DrawPending(false, false);
  FTotalHeight += FLineHeight;
}

void TZuLayoutWalk::NextWord() {
  ++FWordsOnLine;
  TRect word{0, 0, 0, 0};
  FWordEnd = L.DoGetHtmlWord(FCanvas, T, FR, word);
  FWordWidth = word.right;
  FWordHeight = word.bottom;
  FLineWordsWidth += FWordWidth;
}

void TZuLayoutWalk::Tag(std::size_t& I) {
  // A piece ends where any flag changes, the colour's too (a colour may end inside a word), and
  // at every break.
  const TZuHtmlTagSet here = L.FTagMap.At(FR);
  if (!(FTagRegister == here)) {
    FTagRegister = here;
    FTagRegister.Exclude(tagBr);
    if (!FPieceText.empty()) {
      Flush(here.Contains(tagBr));
      FPieceText.clear();
    }
    StartPiece();
  }
  const std::size_t close = M.find('>', I + 1);
  if (close == String::npos) {
    I = M.size();
    return;
  }
  if (FMeasuring) {
    const std::string_view body = TrimTagBody(std::string_view(M).substr(I + 1, close - I - 1));
    if (!body.empty()) {
      const char first = char(std::tolower(static_cast<unsigned char>(body[0])));
      if (first == 'a') {
        FHref = ExtractLinkHref(body);
      } else if (IsFontOpeningTag(body)) {
        L.AddNewColorEntry(ExtractFontColor(body, L.GetFont()->GetColor()), FR);
      } else if (IsFontClosingTag(body)) {
        // Every tag that clears the colour flag closes the run, also "</font >".
        L.BreakLastColorEntry(FR);
      }
    }
  }
  I = close + 1;
}

// A piece whose trailing blanks would not fit is shown without them at the end of its line; they
// still belong to its text, so a link keeps them.
void TZuLayoutWalk::Flush(bool UseDrawText) {
  FCanvas->GetFont()->SetStyle(L.MeasuringStyle(FPieceTags));
  String shown = FPieceText;
  double width = L.GetTextWidth(FCanvas, shown, UseDrawText);
  bool fits = Fits(FLineWordsWidth);
  if (!fits && !shown.empty() && shown.back() == ' ') {
    std::size_t kept = shown.size();
    while (kept > 0 && static_cast<unsigned char>(shown[kept - 1]) <= 32) --kept;
    const String trimmed = shown.substr(0, kept);
    const double trimmedWidth = L.GetTextWidth(FCanvas, trimmed, UseDrawText);
    if (Fits(FLineWordsWidth - width + trimmedWidth)) {
      width = trimmedWidth;
      shown = trimmed;
      fits = true;
    }
  }
  if (fits) {
    FLineHeight = std::max(FLineHeight, FWordHeight);
  } else {
    StartLine();
  }
  if (FMeasuring) {
    RecordLink(width);
  } else {
    DrawPiece(shown);
  }
  FX += width;
  FLineAdvance += width;
  FWidestLine = std::max(FWidestLine, FLineAdvance);
}

void TZuLayoutWalk::StartLine() {
  FLineWordsWidth = FWordWidth;
  FWordsOnLine = 1;
  FTotalHeight += FLineHeight;
  FY += FLineHeight;
  FX = FLeft;
  FLineAdvance = 0;
  FLineHeight = FWordHeight;
  if (!FMeasuring || !FLink) return;
  if (FPieceTags.Contains(tagBr)) FLinkItem->Text += "\r\n";
  auto item = std::make_unique<TLinkItem>();
  item->Rect = TRect{Unscaled(FX), Unscaled(FY), Unscaled(FX), Unscaled(FY + FLineHeight)};
  FLinkItem = item.get();
  FLink->AddItem(std::move(item));
  FLinkRight = FX;
}

void TZuLayoutWalk::RecordLink(double Width) {
  if (!FPieceTags.Contains(tagA)) {
    FLink = nullptr;
    FLinkItem = nullptr;
    return;
  }
  if (!FLink) {
    FLink = L.AddNewLink(FHref, FPieceText, FPieceStart, Unscaled(FX), Unscaled(FY),
                         Unscaled(Width), Unscaled(FLineHeight));
    FLinkItem = FLink->GetItem(0);
    FLinkRight = FX + Width;
    return;
  }
  FLink->End += Integer(FPieceText.size());
  FLinkItem->Text += FPieceText;
  FLinkRight += Width;
  FLinkItem->Rect.right = Unscaled(FLinkRight);
}

// A piece is drawn once the next one is placed: when that one follows it on the same line with the
// same tags, a no-break space is drawn after it, so that an underline runs on into the gap (the
// pen still advances by the measured width only); when the next one starts a new line, the
// piece's trailing blanks are not drawn, so no underline runs on past the line's last word.
void TZuLayoutWalk::DrawPiece(const String& Shown) {
  if (FPending.Valid) {
    const bool sameLine = FPending.Y == FY;
    const bool follows = sameLine &&
                         FPending.Start + Integer(FPending.Text.size()) == FPieceStart &&
                         FPending.Tags == FPieceTags;
    DrawPending(follows, !sameLine);
  }
  FPending = TPendingPiece{true, Shown, FPieceStart, FPieceTags, FX, FY};
}

void TZuLayoutWalk::DrawPending(bool FollowedOnItsLine, bool EndsItsLine) {
  if (!FPending.Valid) return;
  String text = FPending.Text;
  if (EndsItsLine) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
  }
  if (FollowedOnItsLine) text += "\u00A0";
  L.DoDrawHtmlWord(FCanvas, text, FPending.Start, Integer(std::trunc(FPending.X)),
                   Integer(std::trunc(FPending.Y)), FFlags);
  FPending.Valid = false;
}

void TZuCustomLabel::DoDrawHtmlText(vcl::TCanvas* Canvas, const String& Markup, TRect& Rect,
                                    vcl::Cardinal Flags) {
  if (IsDestroying() || !GetParent() || !Canvas->HandleAllocated()) return;
  const bool measuring = (Flags & kMeasuringPass) != 0;
  const String& inner = FInnerText;
  if (Markup.empty() || inner.empty()) {
    if (measuring) FreeUsedResources();
    return;
  }
  Canvas->GetFont()->SetStyle({});
  const Integer scale = measuring ? SmoothingScale(FQuality) : FDrawScale;
  const TLinkIdentity current = TLinkIdentity::Of(FCurrentLink);
  const TLinkIdentity highlighted = TLinkIdentity::Of(FHighlightedLink);
  if (measuring) {
    FreeUsedResources();
    FTagMap.Parse(Markup, inner);
    ScaleFontSize(Canvas->GetFont(), scale, true);
  }
  FLastChunk = {};
  TZuLayoutWalk walk(*this, Canvas, Markup, inner, Rect, Flags, scale);
  walk.Run();
  FLastChunk = {};
  if (!measuring) return;
  ScaleFontSize(Canvas->GetFont(), scale, false);
  // Rounded up, so that a label sized to its bounds lays the text out again on the same lines.
  FTextBounds =
      TRect{Rect.left, Rect.top, Rect.left + FDrawOffset + CeilDiv(walk.GetWidestLine(), scale),
            Rect.top + CeilDiv(walk.GetTotalHeight(), scale)};
  if (ShadowApplies()) {
    FTextBounds.right += std::abs(FShadowDX);
    FTextBounds.bottom += std::abs(FShadowDY);
  }
  FColorEntries.Resolve(Integer(inner.size()));
  // A layout that gives the same links again keeps the mouse's hold on them.
  FCurrentLink = current.FindIn(FLinks);
  FHighlightedLink = highlighted.FindIn(FLinks);
  Rect = FTextBounds;
  RecalculateLayoutOffset();
  FReInitPending = false;
}

TLink* TZuCustomLabel::AddNewLink(const String& Href, const String& Text, Integer Start, Integer X,
                                  Integer Y, Integer Width, Integer Height) {
  auto link = std::make_unique<TLink>();
  link->Start = Start;
  link->End = Start + Integer(Text.size());
  link->Href = Href;
  auto item = std::make_unique<TLinkItem>();
  item->Text = Text;
  item->Rect = TRect{X, Y, X + Width, Y + Height};
  link->AddItem(std::move(item));
  TLink* added = link.get();
  FLinks.Add(std::move(link));
  return added;
}

void TZuCustomLabel::AddNewColorEntry(vcl::TColor Color, Integer Start) {
  FColorEntries.Add(Color, Start);
}

void TZuCustomLabel::BreakLastColorEntry(Integer End) { FColorEntries.BreakLast(End); }

}  // namespace zu
