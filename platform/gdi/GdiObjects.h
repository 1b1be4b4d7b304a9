#pragma once
// The table of graphics objects behind the handle kinds of WinTypes.h. A handle is a number
// handed out once and never reused, so a stale or forged handle finds nothing instead of memory
// that now belongs to something else.

#include <memory>

#include "platform/gdi/WinTypes.h"

namespace win {

// The values GetObjectType answers.
enum : DWORD {
  OBJ_PEN = 1,
  OBJ_BRUSH = 2,
  OBJ_DC = 3,
  OBJ_METADC = 4,
  OBJ_PAL = 5,
  OBJ_FONT = 6,
  OBJ_BITMAP = 7,
  OBJ_REGION = 8,
  OBJ_METAFILE = 9,
  OBJ_MEMDC = 10,
  OBJ_EXTPEN = 11,
};

struct GdiObject {
  virtual ~GdiObject() = default;
  virtual DWORD ObjectType() const = 0;
  // GetObjectA: with a null buffer answers the size of the object's description, else copies at
  // most `size` bytes of it and answers the count copied (0 when the kind has no description).
  virtual int GetObjectInfo(int size, void* buffer) const {
    (void)size;
    (void)buffer;
    return 0;
  }

  // How many device contexts have the object selected; a delete while selected is deferred.
  int SelectCount = 0;
  bool DeletePending = false;
  // Stock objects ignore DeleteObject.
  bool Stock = false;
};

namespace gdi {

// Takes ownership and answers the new handle.
HGDIOBJ RegisterObject(std::unique_ptr<GdiObject> object);

// The live object behind a handle, or nullptr.
GdiObject* FindObject(HGDIOBJ handle);

// The object as a T, or null when it is of another kind. T::Holds(type) tells T's object types
// apart; every drawing call looks its objects up, so a type check stands in for dynamic_cast.
template <class T>
T* FindObjectAs(HGDIOBJ handle) {
  GdiObject* object = FindObject(handle);
  return object && T::Holds(object->ObjectType()) ? static_cast<T*>(object) : nullptr;
}

// Destroys the object now; answers false for a handle that is not live.
bool DestroyObject(HGDIOBJ handle);

// Live objects, for leak checks in tests.
std::size_t LiveObjectCount();

}  // namespace gdi

DWORD GetObjectType(HGDIOBJ handle);

}  // namespace win
