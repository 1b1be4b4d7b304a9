/*
 * Keeps the process-wide list of classes that can be looked up by name, ignoring case. Registering
 * a class also enters its ancestors up to TPersistent. One mutex guards the list, and each public
 * function that touches it takes the lock itself.
 */
#include <mutex>
#include <vector>

#include "platform/classes/Object.h"
#include "platform/classes/Persistent.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlConsts.h"
#include "platform/rtl/SysUtils.h"

namespace vcl {

namespace {

struct TRegistry {
  std::mutex Mutex;
  std::vector<TClass> Classes;

  // The caller must hold Mutex.
  TClass Find(std::string_view name) const {
    for (TClass c : Classes) {
      if (SameText(c->Name(), name)) return c;
    }
    return nullptr;
  }
};

TRegistry& Registry() {
  // Built on first use, so static initialisers elsewhere can register classes whatever order they
  // run in.
  static TRegistry registry;
  return registry;
}

}  // namespace

void RegisterClass(TClass cls) {
  TRegistry& r = Registry();
  std::lock_guard lock(r.Mutex);
  for (TClass c = cls; c && c != TObject::StaticClass(); c = c->ClassParent()) {
    TClass known = r.Find(c->Name());
    // Meeting the same class again ends the walk, as its ancestors were entered along with it;
    // registering twice is therefore harmless.
    if (known == c) break;
    if (known) throw EFilerError(Format(SDuplicateClass, {c->ClassName()}));
    r.Classes.push_back(c);
    if (c == TPersistent::StaticClass()) break;
  }
}

void RegisterClasses(std::initializer_list<TClass> classes) {
  for (TClass c : classes) RegisterClass(c);
}

void UnRegisterClass(TClass cls) {
  TRegistry& r = Registry();
  std::lock_guard lock(r.Mutex);
  std::erase(r.Classes, cls);
}

void UnRegisterClasses(std::initializer_list<TClass> classes) {
  for (TClass c : classes) UnRegisterClass(c);
}

TClass GetClass(std::string_view name) {
  TRegistry& r = Registry();
  std::lock_guard lock(r.Mutex);
  return r.Find(name);
}

std::vector<TClass> RegisteredClasses() {
  TRegistry& r = Registry();
  std::lock_guard lock(r.Mutex);
  // Returns a copy, which the caller can walk without the lock.
  return r.Classes;
}

TClass FindClass(std::string_view name) {
  TClass cls = GetClass(name);
  if (!cls) throw EClassNotFound(Format(SClassNotFound, {name}));
  return cls;
}

}  // namespace vcl
