#pragma once
// TGraphicsObject: what fonts, pens and brushes share. Each owns one system object of its kind,
// made on first use of Handle and dropped when a property that it depends on changes; every
// change is announced through OnChange (a canvas listens there to reselect).

#include "platform/classes/Events.h"
#include "platform/classes/Persistent.h"
#include "platform/gdi/ObjectApi.h"

namespace vcl {

class TGraphicsObject : public TPersistent {
  ZU_CLASS(TGraphicsObject, TPersistent)

  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

  // True once the system object exists (reading Handle makes it).
  virtual bool HandleAllocated() const = 0;

 protected:
  virtual void Changed();

  TNotifyEvent FOnChange;
};

// The one system object a graphics object owns: deleted when it is replaced or the owner goes.
template <class THandle>
class TOwnedGdiObject {
 public:
  TOwnedGdiObject() = default;
  TOwnedGdiObject(const TOwnedGdiObject&) = delete;
  TOwnedGdiObject& operator=(const TOwnedGdiObject&) = delete;
  ~TOwnedGdiObject() { Reset(); }

  THandle Get() const { return FValue; }
  // Deletes the object held, then holds `Value` (nullptr: nothing).
  void Reset(THandle Value = nullptr) {
    if (FValue) win::DeleteObject(FValue);
    FValue = Value;
  }

 private:
  THandle FValue = nullptr;
};

}  // namespace vcl
