#pragma once
// TBrush: solid, clear (hollow), hatched, or a pattern from a bitmap. Setting Color on a clear
// brush makes it solid again, as the framework does.

#include "platform/classes/TypInfo.h"
#include "platform/gdi/WinTypes.h"
#include "platform/vcl/graphics/Color.h"
#include "platform/vcl/graphics/GraphicsObject.h"

namespace vcl {

class TBitmap;

enum TBrushStyle {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};
ZU_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
        bsDiagCross)

class TBrush : public TGraphicsObject {
  ZU_CLASS(TBrush, TGraphicsObject)
  ZU_PUBLISHED_TABLE

  TBrush() = default;

  // Copies colour, style and bitmap, and always reports a change.
  void Assign(TPersistent* Source) override;

  win::HBRUSH GetHandle();
  // Adopts the brush (this object then owns it) and takes its colour and style.
  void SetHandle(win::HBRUSH Value);
  bool HandleAllocated() const override { return FHandle.Get() != nullptr; }

  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value);
  TBrushStyle GetStyle() const { return FStyle; }
  void SetStyle(TBrushStyle Value);
  // A pattern brush of the bitmap's pixels as they are when the handle is made. The bitmap is
  // not owned; nullptr goes back to Style.
  TBitmap* GetBitmap() const { return FBitmap; }
  void SetBitmap(TBitmap* Value);

 private:
  win::HBRUSH CreateDescribedBrush() const;
  void DescriptionChanged();

  TOwnedGdiObject<win::HBRUSH> FHandle;
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
  TBitmap* FBitmap = nullptr;
};

}  // namespace vcl
