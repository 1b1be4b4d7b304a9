#pragma once
// Selecting, describing and deleting graphics objects.

#include "platform/gdi/WinTypes.h"

namespace win {

// Answers the object of the same kind selected before (for a region: the kind of the new clip,
// as an integer), or 0 on failure. A DC keeps the objects it has selected alive: DeleteObject
// of a selected object waits until no DC (nor a saved DC state) holds it.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// TRUE for a live object (stock objects are never deleted); FALSE for DCs and dead handles.
BOOL DeleteObject(HGDIOBJ object);
// With a null buffer answers the size of the description (LOGPEN, EXTLOGPEN, LOGBRUSH, BITMAP or
// DIBSECTION, LOGFONTA), else the bytes copied.
int GetObjectA(HGDIOBJ object, int size, void* buffer);
// OBJ_PEN, OBJ_BRUSH, OBJ_FONT or OBJ_BITMAP.
HGDIOBJ GetCurrentObject(HDC dc, UINT type);

}  // namespace win
