#pragma once
// TPen: colour, width, style and the raster mode lines are drawn with. Width 0 or 1 is a
// one-pixel cosmetic pen; dash styles apply to one-pixel pens only, as the system has it.

#include "platform/classes/TypInfo.h"
#include "platform/gdi/WinTypes.h"
#include "platform/vcl/graphics/Color.h"
#include "platform/vcl/graphics/GraphicsObject.h"

namespace vcl {

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
ZU_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame)

enum TPenMode {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor
};
ZU_ENUM(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
        pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor)

// The ROP2 code of a pen mode.
int PenModeToRop2(TPenMode Mode);

class TPen : public TGraphicsObject {
  ZU_CLASS(TPen, TGraphicsObject)
  ZU_PUBLISHED_TABLE

  TPen() = default;

  // Copies colour, width, style and mode, and always reports a change.
  void Assign(TPersistent* Source) override;

  win::HPEN GetHandle();
  // Adopts the pen (this object then owns it) and takes its colour, width and style.
  void SetHandle(win::HPEN Value);
  bool HandleAllocated() const override { return FHandle.Get() != nullptr; }

  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value);
  TPenMode GetMode() const { return FMode; }
  void SetMode(TPenMode Value);
  TPenStyle GetStyle() const { return FStyle; }
  void SetStyle(TPenStyle Value);
  Integer GetWidth() const { return FWidth; }
  void SetWidth(Integer Value);

 private:
  void DescriptionChanged();

  TOwnedGdiObject<win::HPEN> FHandle;
  TColor FColor = clBlack;
  Integer FWidth = 1;
  TPenStyle FStyle = psSolid;
  TPenMode FMode = pmCopy;
};

}  // namespace vcl
