/*
 * Keeps a pen as colour, width, style and mode, and builds the GDI pen from the first three only
 * when GetHandle asks for it. Changing one of those three drops the cached handle, so the next
 * GetHandle builds a new one, while a new mode only reports a change. SetHandle works the other
 * way and reads the description from the pen it is given.
 */
#include "platform/vcl/graphics/Pen.h"

#include <iterator>

#include "platform/gdi/DcApi.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/Pen.h"

namespace vcl {

namespace {

// Indexed by TPenMode, so the order must match the enum.
constexpr int kRop2OfMode[] = {
    win::R2_BLACK,       win::R2_WHITE,      win::R2_NOP,         win::R2_NOT,
    win::R2_COPYPEN,     win::R2_NOTCOPYPEN, win::R2_MERGEPENNOT, win::R2_MASKPENNOT,
    win::R2_MERGENOTPEN, win::R2_MASKNOTPEN, win::R2_MERGEPEN,    win::R2_NOTMERGEPEN,
    win::R2_MASKPEN,     win::R2_NOTMASKPEN, win::R2_XORPEN,      win::R2_NOTXORPEN,
};

// Indexed by TPenStyle, and searched by StyleFromSystem to turn a system style back into its
// index.
constexpr int kSystemStyleOf[] = {
    win::PS_SOLID,      win::PS_DASH, win::PS_DOT,         win::PS_DASHDOT,
    win::PS_DASHDOTDOT, win::PS_NULL, win::PS_INSIDEFRAME,
};

TPenStyle StyleFromSystem(win::UINT style) {
  for (int i = 0; i < int(std::size(kSystemStyleOf)); ++i) {
    // The mask drops the end cap, join and type bits before the comparison.
    if (win::UINT(kSystemStyleOf[i]) == (style & win::PS_STYLE_MASK)) return TPenStyle(i);
  }
  return psSolid;
}

}  // namespace

int PenModeToRop2(TPenMode Mode) { return kRop2OfMode[Mode]; }

ZU_PUBLISHED_BEGIN(TPen)
  ZU_PROPERTY(Color, Color).Default(clBlack);
  ZU_PROPERTY(Enum, Mode).Default(pmCopy);
  ZU_PROPERTY(Enum, Style).Default(psSolid);
  ZU_PROPERTY(Int, Width).Default(1);
ZU_PUBLISHED_END

void TPen::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TPen*>(Source);
  if (!source) {
    TGraphicsObject::Assign(Source);
    return;
  }
  if (source != this) {
    FHandle.Reset();
    FColor = source->FColor;
    FWidth = source->FWidth;
    FStyle = source->FStyle;
    FMode = source->FMode;
  }
  Changed();
}

win::HPEN TPen::GetHandle() {
  if (!FHandle.Get()) {
    FHandle.Reset(win::CreatePen(kSystemStyleOf[FStyle], FWidth, ColorToRGB(FColor)));
  }
  return FHandle.Get();
}

void TPen::SetHandle(win::HPEN Value) {
  if (Value == FHandle.Get()) return;
  win::LOGPEN pen;
  if (Value && win::GetObjectA(Value, sizeof(pen), &pen) == sizeof(pen)) {
    // The description is taken only when GetObjectA fills a whole LOGPEN. Otherwise the old one
    // stays, and after a null handle GetHandle builds a pen from it.
    FColor = TColor(pen.lopnColor);
    FWidth = pen.lopnWidth.x;
    FStyle = StyleFromSystem(pen.lopnStyle);
  }
  FHandle.Reset(Value);
  Changed();
}

void TPen::DescriptionChanged() {
  FHandle.Reset();
  Changed();
}

void TPen::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  DescriptionChanged();
}

void TPen::SetMode(TPenMode Value) {
  if (Value == FMode) return;
  FMode = Value;
  Changed();
}

void TPen::SetStyle(TPenStyle Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  DescriptionChanged();
}

void TPen::SetWidth(Integer Value) {
  if (Value < 0 || Value == FWidth) return;
  FWidth = Value;
  DescriptionChanged();
}

}  // namespace vcl
