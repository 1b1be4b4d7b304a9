/*
 * Puts objects into a DC's state slots by handle, and describes and deletes them. Selection and
 * deletion meet in the object's SelectCount and DeletePending. Selecting moves one count from the
 * old object to the new one, while deleting an object that is still counted only marks it.
 * gdi::Release then destroys it when the count runs out.
 */
#include "platform/gdi/ObjectApi.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/ClipApi.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/ObjectSelection.h"
#include "platform/gdi/Pen.h"

namespace win {
namespace {

HGDIOBJ Swap(HGDIOBJ& slot, HGDIOBJ object) {
  HGDIOBJ previous = slot;
  // Selecting the object already in the slot changes no counts.
  if (previous == object) return previous;
  gdi::Retain(object);
  slot = object;
  // Comes after the slot is rewritten, because it may destroy the old object if a delete was
  // pending; the handle returned is then already dead.
  gdi::Release(previous);
  return previous;
}

template <class H>
HGDIOBJ SwapHandle(H& slot, HGDIOBJ object) {
  // The slots have different handle types, so Swap works on a generic copy that is written back.
  HGDIOBJ generic = slot;
  HGDIOBJ previous = Swap(generic, object);
  slot = static_cast<H>(generic);
  return previous;
}

}  // namespace

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  GdiObject* o = gdi::FindObject(object);
  // An object marked by DeleteObject is refused here even while some DC still holds it.
  if (!dc || !o || o->DeletePending) return nullptr;
  switch (o->ObjectType()) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
      return SwapHandle(dc->state.pen, object);
    case OBJ_BRUSH:
      return SwapHandle(dc->state.brush, object);
    case OBJ_FONT:
      return SwapHandle(dc->state.font, object);
    case OBJ_BITMAP: {
      if (!dc->isMemoryDC) return nullptr;
      HGDIOBJ previous = SwapHandle(dc->state.bitmap, object);
      gdi::AttachSelectedBitmap(*dc);
      return previous;
    }
    case OBJ_REGION:
      return reinterpret_cast<HGDIOBJ>(
          std::intptr_t(SelectClipRgn(handle, static_cast<HRGN>(object))));
    default:
      return nullptr;
  }
}

BOOL DeleteObject(HGDIOBJ object) {
  GdiObject* o = gdi::FindObject(object);
  if (!o) return FALSE;
  const DWORD type = o->ObjectType();
  if (type == OBJ_DC || type == OBJ_MEMDC) return FALSE;
  // Tested before the count, so a selected stock object is not marked for deletion.
  if (o->Stock) return TRUE;
  if (o->SelectCount > 0) {
    o->DeletePending = true;
    return TRUE;
  }
  return gdi::DestroyObject(object) ? TRUE : FALSE;
}

int GetObjectA(HGDIOBJ object, int size, void* buffer) {
  GdiObject* o = gdi::FindObject(object);
  // A null buffer passes with any size, since it asks how much room is needed.
  if (!o || (buffer && size <= 0)) return 0;
  return o->GetObjectInfo(size, buffer);
}

HGDIOBJ GetCurrentObject(HDC handle, UINT type) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return nullptr;
  switch (type) {
    case OBJ_PEN:
      return dc->state.pen;
    case OBJ_BRUSH:
      return dc->state.brush;
    case OBJ_FONT:
      return dc->state.font;
    case OBJ_BITMAP:
      return dc->state.bitmap;
    default:
      return nullptr;
  }
}

}  // namespace win
