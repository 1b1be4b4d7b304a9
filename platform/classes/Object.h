#pragma once
// TObject, class information and the class registry.
//
// Every framework class names itself with ZU_CLASS(TName, TBase) in its body. That gives it a
// TClassInfo (name, parent, factories, published table) reachable through the static
// TName::StaticClass() and the virtual ClassType(). Objects are created with new and destroyed
// with Free(), which runs BeforeDestruction() while the object is still whole, then deletes it.

#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/rtl/Types.h"

namespace vcl {

class TObject;
class TPersistent;
class TComponent;
class TCollection;
class TCollectionItem;
class TClassInfo;
struct TPublishedTable;

using TClass = const TClassInfo*;

// What the framework keeps in a class reference: the name, the parent, the virtual constructors
// a class can be created with by name, and its published properties and methods (TypInfo.h).
class TClassInfo {
 public:
  using TComponentFactory = TComponent* (*)(TComponent* owner);
  using TPersistentFactory = TPersistent* (*)();
  using TItemFactory = TCollectionItem* (*)(TCollection* collection);
  using TDeclarePublished = void (*)(TPublishedTable& table);

  struct TFactories {
    TComponentFactory Component = nullptr;
    TPersistentFactory Persistent = nullptr;
    TItemFactory Item = nullptr;
  };

  TClassInfo(const char* name, TClass parent, TFactories factories, TDeclarePublished declare);
  ~TClassInfo();
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;

  String ClassName() const { return FName; }
  const char* Name() const { return FName; }
  TClass ClassParent() const { return FParent; }
  bool InheritsFrom(TClass ancestor) const;

  bool IsComponentClass() const { return FFactories.Component != nullptr; }
  bool IsPersistentClass() const { return FFactories.Persistent != nullptr; }
  bool IsItemClass() const { return FFactories.Item != nullptr; }

  // Virtual constructors. Each runs the constructor, then AfterConstruction; each raises
  // EInvalidOperation when the class cannot be created that way (abstract, or another shape).
  TComponent* CreateComponent(TComponent* owner) const;
  TPersistent* CreatePersistent() const;
  TCollectionItem* CreateItem(TCollection* collection) const;

  // The published properties and methods, base class first; built on first use.
  const TPublishedTable& Published() const;

 private:
  const char* FName;
  TClass FParent;
  TFactories FFactories;
  TDeclarePublished FDeclare;
  mutable const TPublishedTable* FTable = nullptr;
};

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static TClass StaticClass();
  virtual TClass ClassType() const { return StaticClass(); }
  String ClassName() const { return ClassType()->ClassName(); }
  bool InheritsFrom(TClass ancestor) const { return ClassType()->InheritsFrom(ancestor); }

  // Runs after the constructor of an object created through its class information.
  virtual void AfterConstruction() {}
  // Runs in Free() before the destructor, while virtual calls still reach the most derived class.
  virtual void BeforeDestruction() {}
  void Free();
};

// Frees the object (when there is one) and clears the reference first, as the framework does.
template <class T>
void FreeAndNil(T*& object) {
  T* doomed = object;
  object = nullptr;
  if (doomed) doomed->Free();
}

namespace detail {

template <class T>
TClassInfo::TFactories FactoriesOf() {
  TClassInfo::TFactories f;
  if constexpr (!std::is_abstract_v<T>) {
    if constexpr (std::is_base_of_v<TComponent, T> && std::is_constructible_v<T, TComponent*>) {
      f.Component = [](TComponent* owner) -> TComponent* {
        T* object = new T(owner);
        object->AfterConstruction();
        return object;
      };
    } else if constexpr (std::is_base_of_v<TCollectionItem, T> &&
                         std::is_constructible_v<T, TCollection*>) {
      f.Item = [](TCollection* collection) -> TCollectionItem* {
        T* object = new T(collection);
        object->AfterConstruction();
        return object;
      };
    } else if constexpr (std::is_base_of_v<TPersistent, T> && std::is_default_constructible_v<T>) {
      f.Persistent = []() -> TPersistent* {
        T* object = new T();
        object->AfterConstruction();
        return object;
      };
    }
  }
  return f;
}

template <class T>
TClassInfo::TDeclarePublished DeclarationOf() {
  if constexpr (requires { typename T::PublishedOwner; }) {
    if constexpr (std::is_same_v<typename T::PublishedOwner, T>) return &T::DeclarePublished;
  }
  return nullptr;
}

}  // namespace detail

// Placed in the body of every framework class; leaves the access at public.
#define ZU_CLASS(TName, TBase)                                                  \
 public:                                                                        \
  using inherited = TBase;                                                      \
  using ThisClass = TName;                                                      \
  static ::vcl::TClass StaticClass() {                                          \
    static const ::vcl::TClassInfo info(#TName, TBase::StaticClass(),           \
                                        ::vcl::detail::FactoriesOf<TName>(),    \
                                        ::vcl::detail::DeclarationOf<TName>()); \
    return &info;                                                               \
  }                                                                             \
  ::vcl::TClass ClassType() const override { return StaticClass(); }

// Placed after ZU_CLASS in a class that declares its own published table; the table itself is
// written in a .cpp file between ZU_PUBLISHED_BEGIN(TName) and ZU_PUBLISHED_END (TypInfo.h).
#define ZU_PUBLISHED_TABLE          \
  using PublishedOwner = ThisClass; \
  static void DeclarePublished(::vcl::TPublishedTable& table);

// The class registry: only registered classes can be found by name (form files).
// Registering a class also registers its ancestors up to TPersistent. Registering another class
// under a name already taken raises EFilerError; registering the same class again does nothing.
void RegisterClass(TClass cls);
template <class T>
void RegisterClass() {
  RegisterClass(T::StaticClass());
}
void RegisterClasses(std::initializer_list<TClass> classes);
void UnRegisterClass(TClass cls);
template <class T>
void UnRegisterClass() {
  UnRegisterClass(T::StaticClass());
}
void UnRegisterClasses(std::initializer_list<TClass> classes);
// Names compare without regard to case. GetClass answers nullptr for an unknown name,
// FindClass raises EClassNotFound "Class %s not found".
TClass GetClass(std::string_view name);
TClass FindClass(std::string_view name);
// Every registered class, oldest first, ancestors registered on the way included: a caller that
// compares the list before and after its registrations can undo exactly those.
std::vector<TClass> RegisteredClasses();

}  // namespace vcl
