/*
 * Setters, copying and property tables for the pie's two option objects. A setter hands its field
 * and the new value to Store, which writes a real change and then has the owning pie lay itself
 * out and repaint. Assign writes the fields directly instead, so copying a whole object costs one
 * layout rather than one per field.
 */
#include "src/charts/ZuPieOptions.h"

#include "src/charts/ZuPie.h"

namespace zu {

// T is deduced from both arguments, so a setter's parameter must have exactly the type of its
// field.
template <class T>
void TZuPieShadow::Store(T& Field, T Value) {
  if (Field == Value) return;
  Field = Value;
  if (FOwner) FOwner->InitAndRepaint();
}

void TZuPieShadow::Assign(vcl::TPersistent* Source) {
  // A null source or one of another class gives null here and goes to the inherited Assign.
  auto* source = dynamic_cast<TZuPieShadow*>(Source);
  if (!source) {
    inherited::Assign(Source);
    return;
  }
  FColor = source->FColor;
  FAngle = source->FAngle;
  FDistance = source->FDistance;
  FAlpha = source->FAlpha;
  if (FOwner) FOwner->InitAndRepaint();
}

vcl::TPersistent* TZuPieShadow::GetOwner() const { return FOwner; }

void TZuPieShadow::SetColor(vcl::TColor Value) { Store(FColor, Value); }
void TZuPieShadow::SetAngle(TAngle Value) { Store(FAngle, Value); }
void TZuPieShadow::SetDistance(vcl::Word Value) { Store(FDistance, Value); }
void TZuPieShadow::SetAlpha(vcl::Byte Value) { Store(FAlpha, Value); }

template <class T>
void TZuPieText::Store(T& Field, T Value) {
  if (Field == Value) return;
  Field = Value;
  if (FOwner) FOwner->InitAndRepaint();
}

void TZuPieText::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuPieText*>(Source);
  if (!source) {
    inherited::Assign(Source);
    return;
  }
  FTextType = source->FTextType;
  FTextFrame = source->FTextFrame;
  FTextFrameColor = source->FTextFrameColor;
  if (FOwner) FOwner->InitAndRepaint();
}

vcl::TPersistent* TZuPieText::GetOwner() const { return FOwner; }

void TZuPieText::SetTextType(TZuPieTextType Value) { Store(FTextType, Value); }
void TZuPieText::SetTextFrame(bool Value) { Store(FTextFrame, Value); }
void TZuPieText::SetTextFrameColor(vcl::TColor Value) { Store(FTextFrameColor, Value); }

// clang-format off
ZU_PUBLISHED_BEGIN(TZuPieShadow)
  ZU_PROPERTY(Color, Color).Default(vcl::clBlack);
  // These defaults equal the field initialisers in the header. Change both together, or a property
  // left out of the stream loads as another value.
  ZU_PROPERTY(Int, Angle).Default(45);
  ZU_PROPERTY(Int, Distance).Default(10);
  ZU_PROPERTY(Int, Alpha).Default(50);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuPieText)
  // The initial value is the stream default, so a stored ctNone reads back as ctNone.
  ZU_PROPERTY(Enum, TextType).Default(ctCaption);
  ZU_PROPERTY(Bool, TextFrame).Default(false);
  ZU_PROPERTY(Color, TextFrameColor).Default(vcl::clInfoBk);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
