/*
 * Holds the run-time description of classes: each TClassInfo points to its parent's, creates
 * instances through its factories and builds its table of published members on first use. TObject
 * ends the chain.
 */
#include "platform/classes/Object.h"

#include <mutex>

#include "platform/classes/ClassesConsts.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/Format.h"

namespace vcl {

namespace {

// Inherited entries are copied first and the class's own are added after them, leaving the
// parent's table unchanged. TClassInfo owns the result.
TPublishedTable* BuildTable(TClass parent, TClassInfo::TDeclarePublished declare) {
  auto* table = new TPublishedTable;
  if (parent) {
    const TPublishedTable& inherited = parent->Published();
    table->Properties = inherited.Properties;
    table->Methods = inherited.Methods;
  }
  if (declare) declare(*table);
  return table;
}

std::recursive_mutex& TableMutex() {
  // Being local to the function, the mutex is ready even for calls made during static
  // initialization.
  static std::recursive_mutex mutex;
  return mutex;
}

}  // namespace

TClassInfo::TClassInfo(const char* name, TClass parent, TFactories factories,
                       TDeclarePublished declare)
    : FName(name), FParent(parent), FFactories(factories), FDeclare(declare) {}

TClassInfo::~TClassInfo() { delete FTable; }

bool TClassInfo::InheritsFrom(TClass ancestor) const {
  // A class counts as its own ancestor; a null ancestor gives false.
  for (TClass c = this; c; c = c->FParent) {
    if (c == ancestor) return true;
  }
  return false;
}

TComponent* TClassInfo::CreateComponent(TComponent* owner) const {
  if (!FFactories.Component) throw EInvalidOperation(Format(SCannotCreateClass, {FName}));
  return FFactories.Component(owner);
}

TPersistent* TClassInfo::CreatePersistent() const {
  if (!FFactories.Persistent) throw EInvalidOperation(Format(SCannotCreateClass, {FName}));
  return FFactories.Persistent();
}

TCollectionItem* TClassInfo::CreateItem(TCollection* collection) const {
  if (!FFactories.Item) throw EInvalidOperation(Format(SCannotCreateClass, {FName}));
  return FFactories.Item(collection);
}

const TPublishedTable& TClassInfo::Published() const {
  // Built lazily because a class's table needs its parent's; the lock is recursive for that.
  std::lock_guard lock(TableMutex());
  if (!FTable) FTable = BuildTable(FParent, FDeclare);
  return *FTable;
}

TClass TObject::StaticClass() {
  // The address of this object identifies the class, which is why InheritsFrom can compare
  // pointers.
  static const TClassInfo info("TObject", nullptr, {}, nullptr);
  return &info;
}

void TObject::Free() {
  // Runs before any destructor, while the object is still whole. The object must have been created
  // with new.
  BeforeDestruction();
  delete this;
}

}  // namespace vcl
