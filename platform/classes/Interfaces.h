#pragma once
// Interfaces identified by GUIDs, as the framework has them.
//
// An interface is an abstract class derived from IInterface that names its GUID in a static
// constant IID. QueryInterface answers the object seen through the interface with that GUID.
// TInterfacedObject counts the references handed out through _AddRef/_Release and frees itself
// when the last one goes; a reference that must not keep the object alive is a plain pointer
// that never calls _AddRef.

#include <array>
#include <cstdio>

#include "platform/classes/Object.h"

namespace vcl {

struct TGUID {
  LongWord D1 = 0;
  Word D2 = 0;
  Word D3 = 0;
  std::array<Byte, 8> D4{};

  friend bool operator==(const TGUID&, const TGUID&) = default;
};

// "{1D0C4221-9404-4F6F-B837-BD380777A204}".
inline String GUIDToString(const TGUID& g) {
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                unsigned(g.D1), unsigned(g.D2), unsigned(g.D3), g.D4[0], g.D4[1], g.D4[2], g.D4[3],
                g.D4[4], g.D4[5], g.D4[6], g.D4[7]);
  return text;
}

using HResult = Integer;
inline constexpr HResult S_OK = 0;
inline constexpr HResult E_NOINTERFACE = HResult(0x80004002u);

class IInterface {
 public:
  static constexpr TGUID IID{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

  // Stores the interface with that GUID in *Obj (counted) and answers S_OK, or stores nullptr
  // and answers E_NOINTERFACE.
  virtual HResult QueryInterface(const TGUID& IID, void** Obj) = 0;
  virtual Integer _AddRef() = 0;
  virtual Integer _Release() = 0;

 protected:
  ~IInterface() = default;
};

// The framework's Supports: the interface I of the object behind Instance, or nullptr.
// The answer is counted; release it with _Release.
template <class I>
I* Supports(IInterface* Instance) {
  void* found = nullptr;
  if (Instance && Instance->QueryInterface(I::IID, &found) == S_OK) return static_cast<I*>(found);
  return nullptr;
}

// A reference-counted object. It starts with no references: the first _AddRef takes it, the
// _Release of the last frees it. Descendants answer their interfaces in GetInterface.
class TInterfacedObject : public TObject, public IInterface {
  ZU_CLASS(TInterfacedObject, TObject)

  HResult QueryInterface(const TGUID& IID, void** Obj) override {
    *Obj = GetInterface(IID);
    if (!*Obj) return E_NOINTERFACE;
    _AddRef();
    return S_OK;
  }
  Integer _AddRef() override { return ++FRefCount; }
  Integer _Release() override {
    const Integer left = --FRefCount;
    if (left == 0) Free();
    return left;
  }
  Integer GetRefCount() const { return FRefCount; }

 protected:
  // The interface with that GUID as a pointer to it, or nullptr.
  virtual void* GetInterface(const TGUID& IID) {
    if (IID == IInterface::IID) return static_cast<IInterface*>(this);
    return nullptr;
  }

 private:
  Integer FRefCount = 0;
};

}  // namespace vcl
