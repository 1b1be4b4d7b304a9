/*
 * Counts the DC states that hold each object and carries out a pending delete when the count
 * reaches zero. Each Retain needs one matching Release; handles that FindObject does not know are
 * skipped.
 */
#include "platform/gdi/ObjectSelection.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/StockObjects.h"

namespace win::gdi {

void Retain(HGDIOBJ object) {
  if (GdiObject* o = FindObject(object)) ++o->SelectCount;
}

void Release(HGDIOBJ object) {
  GdiObject* o = FindObject(object);
  if (!o) return;
  if (--o->SelectCount <= 0) {
    // A count left below zero would cancel a later Retain, and DeleteObject would then destroy an
    // object still in use.
    o->SelectCount = 0;
    if (o->DeletePending) DestroyObject(object);
  }
}

void RetainState(const DCState& state) {
  Retain(state.pen);
  Retain(state.brush);
  Retain(state.font);
  Retain(state.bitmap);
}

void ReleaseState(const DCState& state) {
  Release(state.pen);
  Release(state.brush);
  Release(state.font);
  Release(state.bitmap);
}

// Overwrites the three handles without releasing them, so the state must not hold counted ones
// yet. RetainState also counts a bitmap already in the state.
void SelectDefaultObjects(DCState& state) {
  state.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
  state.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  state.font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  RetainState(state);
}

void AttachSelectedBitmap(DeviceContext& dc) {
  if (!dc.isMemoryDC) return;
  BitmapObject* bitmap = FindBitmap(dc.state.bitmap);
  dc.surface = bitmap ? bitmap->surface : Surface{};
  dc.InvalidateEffectiveClip();
}

}  // namespace win::gdi
