#pragma once
// The pie chart's option objects, TZuPieShadow and TZuPieText, and its enumerations. Each
// option object belongs to one pie and makes it lay itself out and paint again on every change.

#include "platform/classes/Persistent.h"
#include "platform/classes/TypInfo.h"
#include "platform/vcl/graphics/Color.h"
#include "src/foundation/ZuCommonTypes.h"

namespace zu {

class TZuCustomPie;

// What each slice shows as its text.
// The list view's column types have a ctNone too, so the text types live in a namespace of their
// own (form files name them without it); the other three need no qualifier.
namespace pie {
enum TZuPieTextType { ctNone, ctPercent, ctValue, ctCaption };
ZU_ENUM(TZuPieTextType, ctNone, ctPercent, ctValue, ctCaption)
}  // namespace pie
using pie::TZuPieTextType;
using pie::ctCaption;
using pie::ctPercent;
using pie::ctValue;

// The side of the control the legend sits on.
enum TZuPieLegendPosition { lpTop, lpLeft, lpRight, lpBottom };
ZU_ENUM(TZuPieLegendPosition, lpTop, lpLeft, lpRight, lpBottom)

// An ellipse the size of the top face, tinted Alpha/255 with Color, Distance pixels from the
// disc in the direction Angle (degrees clockwise from the right). Distance 0 casts none.
class TZuPieShadow : public vcl::TPersistent {
  ZU_CLASS(TZuPieShadow, vcl::TPersistent)
  ZU_PUBLISHED_TABLE

  explicit TZuPieShadow(TZuCustomPie* Owner) : FOwner(Owner) {}

  // Copies Color, Angle, Distance and Alpha of another shadow, then the pie paints once.
  void Assign(vcl::TPersistent* Source) override;
  vcl::TPersistent* GetOwner() const override;

  vcl::TColor GetColor() const { return FColor; }
  void SetColor(vcl::TColor Value);
  TAngle GetAngle() const { return FAngle; }
  void SetAngle(TAngle Value);
  vcl::Word GetDistance() const { return FDistance; }
  void SetDistance(vcl::Word Value);
  vcl::Byte GetAlpha() const { return FAlpha; }
  void SetAlpha(vcl::Byte Value);

 private:
  template <class T>
  void Store(T& Field, T Value);

  TZuCustomPie* FOwner;
  vcl::TColor FColor = vcl::clBlack;
  TAngle FAngle = 45;
  vcl::Word FDistance = 10;
  vcl::Byte FAlpha = 50;
};

// The text each slice shows, optionally on a rectangle of TextFrameColor.
class TZuPieText : public vcl::TPersistent {
  ZU_CLASS(TZuPieText, vcl::TPersistent)
  ZU_PUBLISHED_TABLE

  explicit TZuPieText(TZuCustomPie* Owner) : FOwner(Owner) {}

  // Copies TextType, TextFrame and TextFrameColor of another text, then the pie paints once.
  void Assign(vcl::TPersistent* Source) override;
  vcl::TPersistent* GetOwner() const override;

  TZuPieTextType GetTextType() const { return FTextType; }
  void SetTextType(TZuPieTextType Value);
  bool GetTextFrame() const { return FTextFrame; }
  void SetTextFrame(bool Value);
  vcl::TColor GetTextFrameColor() const { return FTextFrameColor; }
  void SetTextFrameColor(vcl::TColor Value);

 private:
  template <class T>
  void Store(T& Field, T Value);

  TZuCustomPie* FOwner;
  TZuPieTextType FTextType = ctCaption;
  bool FTextFrame = false;
  vcl::TColor FTextFrameColor = vcl::clInfoBk;
};

}  // namespace zu
