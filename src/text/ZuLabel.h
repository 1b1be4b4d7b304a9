#pragma once
// TZuCustomLabel / TZuLabel: a label without a window that shows its caption written in a
// small markup language (see ZuLabelMarkup.h): bold, italic and underlined runs, coloured runs
// (<font color="...">), line breaks (<br>) and links (<a href="...">), with word wrap, a drop
// shadow, an embossed disabled look and supersampled smoothing.
//
// A measuring pass lays the caption out once per change and records the links (one box per
// line), the colour entries and the text bounds; every paint runs the same layout walk again
// to draw. Links raise OnLinkMouseEnter, OnLinkMouseLeave and OnLinkClick with the link's
// index, text and href: the label never opens an href, it only hands it to the host.
//
// In ltLink mode the whole caption is one link whose href is the class name; DrawOffset indents
// the text (a panel item shows its image there) and still hits the link.

#include <memory>

#include "platform/gdi/WinTypes.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/stdctrls/Label.h"
#include "src/foundation/ZuCommon.h"
#include "src/text/ZuLabelLinks.h"
#include "src/text/ZuLabelMarkup.h"

namespace zu {

enum TZuLabelType { ltFormated, ltLink };
ZU_ENUM(TZuLabelType, ltFormated, ltLink)

// LinkIndex (position in the link list), LinkText (TLink::GetText), LinkHref.
using TLinkEvent = vcl::TEvent<vcl::Integer, const vcl::String&, const vcl::String&>;

// Sent to every control of the parent when a label's Default changes; a markup label that
// receives it stops being the default one and answers 0.
inline constexpr win::UINT LM_UNSETDEFAULT = 0x700;

// Bits of the flags of the layout walk.
inline constexpr vcl::Cardinal kMeasuringPass = 0x1;
inline constexpr vcl::Cardinal kShadowPass = 0x2;

class TZuCustomLabel : public TZuLabelControl {
  ZU_CLASS(TZuCustomLabel, TZuLabelControl)

  explicit TZuCustomLabel(vcl::TComponent* AOwner);
  ~TZuCustomLabel() override;

  // What the last measuring pass recorded. Links and colour entries are replaced by every
  // measuring pass: hold no reference to them across a change of the label.
  const vcl::TRect& GetTextBounds() const { return FTextBounds; }
  const TLinkList& GetLinkList() const { return FLinks; }
  const TColorEntries& GetColorEntries() const { return FColorEntries; }
  const TZuTagMap& GetTagMap() const { return FTagMap; }
  vcl::Integer GetLayoutOffset() const { return FLayoutOffset; }
  const vcl::String& GetPreparedCaption() const { return FPreparedCaption; }
  // Where the shadow lies relative to the text.
  vcl::TPoint GetShadowOffset() const { return {FShadowDX, FShadowDY}; }
  vcl::Integer GetDrawOffset() const { return FDrawOffset; }
  // The link under the mouse, and the one drawn in its hover or pressed look.
  TLink* GetCurrentLink() const { return FCurrentLink; }
  TLink* GetHighlightedLink() const { return FHighlightedLink; }

 protected:
  // ---- Properties (TZuLabel publishes them)
  TZuLabelType GetLabelType() const { return FLabelType; }
  void SetLabelType(TZuLabelType Value);
  vcl::TColor GetLinkColor() const { return FLinkColor; }
  void SetLinkColor(vcl::TColor Value);
  vcl::TColor GetLinkSelectedColor() const { return FLinkSelectedColor; }
  void SetLinkSelectedColor(vcl::TColor Value);
  bool GetStaticUnderline() const { return FStaticUnderline; }
  void SetStaticUnderline(bool Value);
  bool GetAllowLinkFormatting() const { return FAllowLinkFormatting; }
  void SetAllowLinkFormatting(bool Value);
  vcl::TCursor GetLinkCursor() const { return FLinkCursor; }
  void SetLinkCursor(vcl::TCursor Value) { FLinkCursor = Value; }
  bool GetShadow() const { return FShadow; }
  void SetShadow(bool Value);
  vcl::Integer GetShadowDistance() const { return FShadowDistance; }
  void SetShadowDistance(vcl::Integer Value);
  TAngle GetShadowAngle() const { return FShadowAngle; }
  void SetShadowAngle(TAngle Value);
  vcl::TColor GetShadowColor() const { return FShadowColor; }
  void SetShadowColor(vcl::TColor Value);
  TZuSmoothingMode GetQuality() const { return FQuality; }
  void SetQuality(TZuSmoothingMode Value);
  bool GetDefault() const { return FDefault; }
  void SetDefault(bool Value);
  // The platform setters, with the layout redone for the new value.
  void SetWordWrap(bool Value);
  void SetShowAccelChar(bool Value);
  void SetLayout(vcl::TTextLayout Value);
  // The inner text without line ends.
  vcl::String GetInnerText() const;
  void SetDrawOffset(vcl::Integer Value);

  const TLinkEvent& GetOnLinkClick() const { return FOnLinkClick; }
  void SetOnLinkClick(const TLinkEvent& Value) { FOnLinkClick = Value; }
  const TLinkEvent& GetOnLinkMouseEnter() const { return FOnLinkMouseEnter; }
  void SetOnLinkMouseEnter(const TLinkEvent& Value) { FOnLinkMouseEnter = Value; }
  const TLinkEvent& GetOnLinkMouseLeave() const { return FOnLinkMouseLeave; }
  void SetOnLinkMouseLeave(const TLinkEvent& Value) { FOnLinkMouseLeave = Value; }

  // ---- Caption and markup (ZuLabel.cpp)
  // Rebuilds the prepared caption (and its inner text) from the caption.
  void PrepareCaption();
  // The inner text: the prepared caption without its tags.
  vcl::String GetLabelText() const override;
  // The markup to lay out: the prepared caption, or in ltLink mode the caption wrapped in one
  // link (named GetText in the framework's label, where TControl::GetText is the caption).
  virtual vcl::String GetMarkupText() const;

  // ---- Layout (ZuLabelLayout.cpp)
  // The measuring style of a tag set: bold (also for Default), italic, underline.
  vcl::TFontStyles MeasuringStyle(TZuHtmlTagSet Tags) const;
  vcl::Integer GetTextWidth(vcl::TCanvas* Canvas, const vcl::String& Text, bool UseDrawText) const;
  vcl::Integer GetTextHeight(vcl::TCanvas* Canvas, const vcl::String& Text, bool UseDrawText) const;
  bool MeasuresLikeExtent(const vcl::String& Text) const;
  vcl::TSize MeasureChunk(vcl::TCanvas* Canvas, const vcl::String& Chunk) const;
  // Measures the word of Inner that begins at Start into Rect (from its top-left) and answers
  // the position of its last character.
  vcl::Integer DoGetHtmlWord(vcl::TCanvas* Canvas, const vcl::String& Inner, vcl::Integer Start,
                             vcl::TRect& Rect) const;
  // The layout walk over Markup in Rect: the measuring pass with kMeasuringPass in Flags (Rect
  // receives the text bounds), else the drawing pass.
  void DoDrawHtmlText(vcl::TCanvas* Canvas, const vcl::String& Markup, vcl::TRect& Rect,
                      vcl::Cardinal Flags);
  TLink* AddNewLink(const vcl::String& Href, const vcl::String& Text, vcl::Integer Start,
                    vcl::Integer X, vcl::Integer Y, vcl::Integer Width, vcl::Integer Height);
  void AddNewColorEntry(vcl::TColor Color, vcl::Integer Start);
  void BreakLastColorEntry(vcl::Integer End);
  // Drops the links and colour entries (and every reference to a link).
  void FreeUsedResources();
  void RecalculateLayoutOffset();
  // Prepares the caption and runs the measuring pass on the control's canvas.
  void ReInit();
  // ReInit now when the canvas has a DC, else at the next paint; invalidates either way.
  void TryToReinit();

  // ---- Painting (ZuLabelPaint.cpp)
  void Paint() override;
  // Measures with DT_CALCRECT in Flags, else draws shadow, emboss and text.
  void DoDrawText(vcl::TRect& Rect, win::UINT Flags) override;
  void AdjustBounds() override;
  // One drawing pass, supersampled in tiles at 2x and 4x.
  virtual void RenderText(const vcl::String& Markup, vcl::TRect& Rect, vcl::Cardinal Flags);
  // Draws one piece with its top-left corner at (X, Y); Start is its first inner position.
  virtual void DoDrawHtmlWord(vcl::TCanvas* Canvas, const vcl::String& Text, vcl::Integer Start,
                              vcl::Integer X, vcl::Integer Y, vcl::Cardinal Flags);
  // Gives Font a handle of antialiased (On) or default quality, unless it has the one asked for.
  static void SetFontAntialias(vcl::TFont* Font, bool On);
  void WMPaint(vcl::TMessage& Message) override;

  // ---- Mouse and links (ZuLabelMouse.cpp)
  void WMMouseMove(vcl::TMessage& Message) override;
  void WMLButtonDown(vcl::TMessage& Message) override;
  void WMLButtonUp(vcl::TMessage& Message) override;
  void CMMouseLeave(vcl::TMessage& Message) override;
  void CMCursorChanged(vcl::TMessage& Message);
  void SetCurrentLink(TLink* Link);
  void DrawClickedLink(TLink* Link);
  void FlushClickedLink();
  void InvalidateLink(TLink* Link);
  void ChangeCursor(vcl::TCursor Cursor, bool Track);
  // Where painting puts the text's top-left corner relative to the client area: the alignment
  // and layout offsets and the shift that keeps a shadow inside the label.
  vcl::TPoint TextDisplacement() const;

  // ---- Framework hooks (ZuLabel.cpp)
  void Loaded() override;
  void Resize() override;
  void Dispatch(vcl::TMessage& Message) override;
  void CMFontChanged(vcl::TMessage& Message) override;
  void CMTextChanged(vcl::TMessage& Message) override;
  void LMUnsetDefault(vcl::TMessage& Message);

  TLinkEvent FOnLinkClick;
  TLinkEvent FOnLinkMouseEnter;
  TLinkEvent FOnLinkMouseLeave;

 private:
  friend class TZuLayoutWalk;

  bool ShadowApplies() const { return FShadow && FShadowDistance != 0; }
  void ShadowGeometryChanged();
  void CalculateShadowOffset();
  // Raises a link event for Link (its arguments are copied first: a handler may re-lay out).
  void RaiseLinkEvent(const TLinkEvent& Event, const TLink* Link);
  void RenderDirect(const vcl::String& Markup, vcl::TRect& Rect, vcl::Cardinal Flags);
  void RenderSupersampled(const vcl::String& Markup, const vcl::TRect& Rect, vcl::Cardinal Flags,
                          vcl::Integer Scale);
  void PaintDoubleBuffered(win::HDC DC);

  vcl::TColor FLinkColor = vcl::clNavy;
  vcl::TColor FLinkSelectedColor = vcl::clPurple;
  TLinkList FLinks;
  TZuTagMap FTagMap;
  TColorEntries FColorEntries;
  TLink* FCurrentLink = nullptr;
  TLink* FHighlightedLink = nullptr;
  bool FStaticUnderline = true;
  TZuLabelType FLabelType = ltFormated;
  bool FShadow = false;
  vcl::Integer FShadowDistance = 2;
  TAngle FShadowAngle = 135;
  vcl::TColor FShadowColor = vcl::clSilver;
  vcl::Integer FShadowDX = 0;
  vcl::Integer FShadowDY = 0;
  TZuSmoothingMode FQuality = smNoSmoothing;
  bool FDefault = false;
  bool FAllowLinkFormatting = false;
  vcl::TRect FTextBounds{0, 0, 0, 0};
  vcl::Integer FLayoutOffset = 0;
  vcl::String FPreparedCaption;
  // The inner text of FPreparedCaption, kept with it.
  vcl::String FInnerText;
  vcl::TCursor FLinkCursor = vcl::crHandPoint;
  vcl::TCursor FSavedCursor = vcl::crDefault;
  bool FTrackCursor = true;
  vcl::Integer FDrawOffset = 0;
  bool FReInitPending = true;
  // The scale of the canvas the drawing pass draws on: s inside a supersampling tile, else 1.
  vcl::Integer FDrawScale = 1;
  // The chunk a layout walk measured last, on a canvas whose font only changes style meanwhile.
  struct TMeasuredChunk {
    vcl::TCanvas* Canvas = nullptr;
    vcl::TFontStyles Style;
    vcl::String Text;
    vcl::TSize Size{0, 0};
    bool Holds(vcl::TCanvas* On, const vcl::String& Chunk) const;
  };
  mutable TMeasuredChunk FLastChunk;
  // Counts measuring passes, so that code running after an event can tell its link is gone.
  unsigned FLayoutGeneration = 0;
};

class TZuLabel : public TZuCustomLabel {
  ZU_CLASS(TZuLabel, TZuCustomLabel)
  ZU_PUBLISHED_TABLE

  explicit TZuLabel(vcl::TComponent* AOwner) : TZuCustomLabel(AOwner) {}

  using TZuCustomLabel::GetAllowLinkFormatting;
  using TZuCustomLabel::GetDefault;
  using TZuCustomLabel::GetInnerText;
  using TZuCustomLabel::GetLabelType;
  using TZuCustomLabel::GetLinkColor;
  using TZuCustomLabel::GetLinkCursor;
  using TZuCustomLabel::GetLinkSelectedColor;
  using TZuCustomLabel::GetOnLinkClick;
  using TZuCustomLabel::GetOnLinkMouseEnter;
  using TZuCustomLabel::GetOnLinkMouseLeave;
  using TZuCustomLabel::GetQuality;
  using TZuCustomLabel::GetShadow;
  using TZuCustomLabel::GetShadowAngle;
  using TZuCustomLabel::GetShadowColor;
  using TZuCustomLabel::GetShadowDistance;
  using TZuCustomLabel::GetStaticUnderline;
  using TZuCustomLabel::SetAllowLinkFormatting;
  using TZuCustomLabel::SetDefault;
  using TZuCustomLabel::SetLabelType;
  using TZuCustomLabel::SetLayout;
  using TZuCustomLabel::SetLinkColor;
  using TZuCustomLabel::SetLinkCursor;
  using TZuCustomLabel::SetLinkSelectedColor;
  using TZuCustomLabel::SetOnLinkClick;
  using TZuCustomLabel::SetOnLinkMouseEnter;
  using TZuCustomLabel::SetOnLinkMouseLeave;
  using TZuCustomLabel::SetQuality;
  using TZuCustomLabel::SetShadow;
  using TZuCustomLabel::SetShadowAngle;
  using TZuCustomLabel::SetShadowColor;
  using TZuCustomLabel::SetShadowDistance;
  using TZuCustomLabel::SetShowAccelChar;
  using TZuCustomLabel::SetStaticUnderline;
  using TZuCustomLabel::SetWordWrap;
};

// Registers TZuLabel for form files; the library's start-up calls it once.
void RegisterLabelClasses();

}  // namespace zu
