#pragma once
// Published-property tables: what the form reader and writer, Assign helpers and tests know of a
// class's properties, and the published methods that form files bind events to.
// docs/property-tables.md shows how a class declares its table.

#include <concepts>
#include <deque>
#include <functional>
#include <limits>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/classes/Events.h"
#include "platform/classes/Object.h"
#include "platform/classes/Sets.h"
#include "platform/rtl/Exception.h"

namespace vcl {

enum TTypeKind {
  tkInteger,  // any integer type up to 32 bits
  tkInt64,
  tkChar,
  tkEnumeration,  // an enumeration registered with ZU_ENUM
  tkSet,          // TSet<E> of a registered enumeration
  tkFloat,
  tkString,
  tkBoolean,
  tkColor,      // an integer written through the "TColor" idents (clRed ...)
  tkClass,      // a TPersistent owned by the object (fonts, option objects, TStrings, collections)
  tkComponent,  // a reference to another component, written by name
  tkMethod,     // an event, written by handler name
};

// ---------------------------------------------------------------------------------------------
// Enumerations

// The value names of an enumeration, in declaration order.
class TEnumInfo {
 public:
  // `names` is the comma-separated list of value names, `values` the values in the same order.
  TEnumInfo(const char* typeName, const char* names, std::vector<Int64> values);

  const String& Name() const { return FName; }
  Integer Count() const { return Integer(FNames.size()); }
  const String& NameAt(Integer index) const { return FNames[index]; }
  Int64 ValueAt(Integer index) const { return FValues[index]; }
  // Case-insensitive, as identifiers in form files are.
  bool IdentToValue(std::string_view ident, Int64& value) const;
  // nullptr when the value has no name.
  const String* ValueToIdent(Int64 value) const;
  bool IsValue(Int64 value) const { return ValueToIdent(value) != nullptr; }

 private:
  String FName;
  std::vector<String> FNames;
  std::vector<Int64> FValues;
};

// Registers the value names of an enumeration; write it at namespace scope right after the
// enumeration, listing every value in order: ZU_ENUM(TAlign, alNone, alTop, alBottom, ...)
#define ZU_ENUM(TName, ...)                                                              \
  [[maybe_unused]] inline const ::vcl::TEnumInfo& ZuEnumInfo(TName) {                    \
    static const ::vcl::TEnumInfo info(#TName, #__VA_ARGS__,                             \
                                       ::vcl::detail::EnumValues<TName>({__VA_ARGS__})); \
    return info;                                                                         \
  }

namespace detail {
// The framework's name of an integer type: ShortInt, Byte, SmallInt, Word, Integer, Cardinal,
// Int64, UInt64.
const char* IntegerTypeName(bool isSigned, std::size_t size);

template <class E>
std::vector<Int64> EnumValues(std::initializer_list<E> values) {
  std::vector<Int64> result;
  for (E e : values) result.push_back(static_cast<Int64>(e));
  return result;
}
}  // namespace detail

template <class E>
concept RegisteredEnum = std::is_enum_v<E> && requires(E e) {
  { ZuEnumInfo(e) } -> std::same_as<const TEnumInfo&>;
};

template <RegisteredEnum E>
const TEnumInfo& EnumInfoOf() {
  return ZuEnumInfo(E{});
}

// The framework's GetEnumName / GetEnumValue: "" and -1 when there is no such value.
String GetEnumName(const TEnumInfo& info, Int64 value);
Int64 GetEnumValue(const TEnumInfo& info, std::string_view name);
// "a,b" (or "[a,b]" with brackets); StringToSet accepts optional brackets and blanks and raises
// EPropertyError "Invalid property element: %s" for an unknown name.
String SetToString(const TEnumInfo& element, UInt64 bits, bool brackets = false);
UInt64 StringToSet(const TEnumInfo& element, std::string_view text);

// ---------------------------------------------------------------------------------------------
// Integer idents (colours, cursors): a type name mapped to conversion functions. The graphics
// layer registers "TColor" with its clXxx names.

using TIdentToInt = std::function<bool(std::string_view ident, Int64& value)>;
using TIntToIdent = std::function<bool(Int64 value, String& ident)>;
struct TIdentMapEntry {
  Int64 Value;
  const char* Name;
};

void RegisterIntegerConsts(const String& typeName, TIdentToInt identToInt, TIntToIdent intToIdent);
// Case-insensitive ident lookup over a fixed table.
void RegisterIntegerConsts(const String& typeName, std::vector<TIdentMapEntry> map);
void UnRegisterIntegerConsts(const String& typeName);
bool IdentToInt(const String& typeName, std::string_view ident, Int64& value);
bool IntToIdent(const String& typeName, Int64 value, String& ident);

// ---------------------------------------------------------------------------------------------
// Property information

// One published property. Only the accessors of its kind are set.
struct TPropInfo {
  String Name;
  TTypeKind Kind = tkInteger;
  const TEnumInfo* EnumType = nullptr;        // tkEnumeration, and the element type of tkSet
  TClass PropClass = nullptr;                 // tkClass, tkComponent: the declared class
  String IdentType;                           // idents to write the value with ("TColor"), or empty
  const std::type_info* EventType = nullptr;  // tkMethod: typeid of the TEvent

  // tkInteger, tkInt64, tkColor: the values the property's type holds, and its name
  // ("Integer", "Cardinal", "Word", "Byte", "TColor"...). A colour takes its 32 bits read signed
  // or unsigned, as form files write them either way ($FF000005 or -16777211).
  Int64 MinValue = 0;
  Int64 MaxValue = 0;
  String IntegerType;

  // Declared default of ordinal kinds; without one an ordinal is always stored. A float's
  // default is FloatDefault (0 unless declared); strings, references, events and sub-objects
  // default to empty, nil and unassigned.
  bool HasDefault = false;
  Int64 Default = 0;
  double FloatDefault = 0;
  // A string whose empty value must be written: a new object does not start empty (an item
  // captioned after its class), so reading back an empty value needs it in the file.
  bool EmptyIsStored = false;
  // Stored condition; empty means stored.
  std::function<bool(TObject*)> Stored;

  std::function<Int64(TObject*)> GetOrd;
  std::function<void(TObject*, Int64)> SetOrd;
  std::function<double(TObject*)> GetFloat;
  std::function<void(TObject*, double)> SetFloat;
  std::function<String(TObject*)> GetStr;
  std::function<void(TObject*, const String&)> SetStr;
  std::function<TObject*(TObject*)> GetObject;
  std::function<void(TObject*, TObject*)> SetObject;
  std::function<const TEventBase&(TObject*)> GetEvent;
  std::function<void(TObject*, const TEventBase&)> SetEvent;
  std::function<void(TObject*)> ClearEvent;
  // Gives the event a handler name without binding it (KeepMethodName).
  std::function<void(TObject*, const String&)> NameEvent;

  bool IsWritable() const { return SetOrd || SetFloat || SetStr || SetObject || SetEvent; }
};

// One published method: a member function of a form that events can be bound to by name.
struct TMethodEntry {
  String Name;
  const std::type_info* EventType = nullptr;  // typeid of the TEvent it fits
  // Binds a fresh event of EventType to the method of `root` and hands it to `sink`.
  std::function<void(TObject* root, const std::function<void(const TEventBase&)>& sink)> Bind;
  // True when `event` is bound to this method of `root`.
  std::function<bool(TObject* root, const TEventBase& event)> Matches;
};

using TPropList = std::vector<const TPropInfo*>;
using TMethodList = std::vector<const TMethodEntry*>;

// The table of one class: its properties and methods with those of its ancestors, base first.
// A redeclared property keeps the place of the one it redeclares.
struct TPublishedTable {
  TPropList Properties;
  TMethodList Methods;
  std::deque<TPropInfo> OwnProperties;
  std::deque<TMethodEntry> OwnMethods;

  TPropInfo& AddProperty(TPropInfo info);
};

// ---------------------------------------------------------------------------------------------
// Declaring a table

template <class T, class V>
class TPropBuilder {
 public:
  explicit TPropBuilder(TPropInfo& info) : FInfo(info) {}

  // The declared default: a value equal to it is not stored.
  TPropBuilder& Default(V value) {
    if constexpr (std::is_floating_point_v<V>) {
      FInfo.FloatDefault = double(value);
    } else if constexpr (requires { value.Bits(); }) {
      FInfo.HasDefault = true;
      FInfo.Default = Int64(value.Bits());
    } else {
      FInfo.HasDefault = true;
      FInfo.Default = static_cast<Int64>(value);
    }
    return *this;
  }
  // Drops an inherited default (a redeclared property that is always stored).
  TPropBuilder& NoDefault() {
    FInfo.HasDefault = false;
    FInfo.FloatDefault = 0;
    return *this;
  }
  // A string written also when empty (see TPropInfo::EmptyIsStored).
  TPropBuilder& StoredWhenEmpty() {
    FInfo.EmptyIsStored = true;
    return *this;
  }
  TPropBuilder& Stored(bool stored) {
    FInfo.Stored = [stored](TObject*) { return stored; };
    return *this;
  }
  template <class C>
  requires std::is_base_of_v<C, T> TPropBuilder& Stored(bool (C::*isStored)() const) {
    FInfo.Stored = [isStored](TObject* o) { return (static_cast<T*>(o)->*isStored)(); };
    return *this;
  }
  // Writes the integer value through the idents registered for typeName.
  TPropBuilder& Idents(const char* typeName) {
    FInfo.IdentType = typeName;
    return *this;
  }

 private:
  TPropInfo& FInfo;
};

template <class T>
class TPublisher {
 public:
  explicit TPublisher(TPublishedTable& table) : FTable(table) {}

  // Each takes the property name, the getter and the setter (nullptr for read-only). Getters
  // and setters are member functions of T or of a base of T, of any constness.
  template <class G, class S>
  auto Int(const char* name, G get, S set) {
    using V = ValueOf<G>;
    static_assert(std::is_integral_v<V> && !IsBoolOrChar<V> && sizeof(V) <= 4,
                  "Int needs an integer getter of at most 32 bits");
    return Ordinal<V>(name, tkInteger, get, set);
  }
  template <class G, class S>
  auto Int64(const char* name, G get, S set) {
    using V = ValueOf<G>;
    static_assert(std::is_integral_v<V> && !IsBoolOrChar<V>, "Int64 needs an integer getter");
    return Ordinal<V>(name, tkInt64, get, set);
  }
  template <class G, class S>
  auto Char(const char* name, G get, S set) {
    static_assert(std::is_same_v<ValueOf<G>, char>, "Char needs a char getter");
    return Ordinal<char>(name, tkChar, get, set);
  }
  template <class G, class S>
  auto Bool(const char* name, G get, S set) {
    static_assert(std::is_same_v<ValueOf<G>, bool>, "Bool needs a bool getter");
    return Ordinal<bool>(name, tkBoolean, get, set);
  }
  template <class G, class S>
  auto Color(const char* name, G get, S set) {
    using V = ValueOf<G>;
    static_assert(std::is_integral_v<V> || std::is_enum_v<V>, "Color needs a TColor getter");
    static_assert(sizeof(V) == 4, "Color needs a 32-bit TColor getter");
    auto builder = Ordinal<V>(name, tkColor, get, set);
    builder.Idents("TColor");
    TPropInfo& info = Last();
    info.MinValue = std::numeric_limits<std::int32_t>::min();
    info.MaxValue = std::numeric_limits<std::uint32_t>::max();
    info.IntegerType = "TColor";
    return builder;
  }
  template <class G, class S>
  auto Enum(const char* name, G get, S set) {
    using V = ValueOf<G>;
    static_assert(RegisteredEnum<V>, "Enum needs an enumeration registered with ZU_ENUM");
    auto builder = Ordinal<V>(name, tkEnumeration, get, set);
    Last().EnumType = &EnumInfoOf<V>();
    return builder;
  }
  template <class G, class S>
  auto Set(const char* name, G get, S set) {
    using V = ValueOf<G>;
    using E = SetElement<V>;
    static_assert(RegisteredEnum<E>, "Set needs a TSet of an enumeration registered with ZU_ENUM");
    TPropInfo info = Start(name, tkSet);
    info.EnumType = &EnumInfoOf<E>();
    info.GetOrd = [get](TObject* o) { return vcl::Int64(Call(get, o).Bits()); };
    if constexpr (!IsNull<S>) {
      info.SetOrd = [set](TObject* o, vcl::Int64 v) {
        std::invoke(set, static_cast<T*>(o), V::FromBits(UInt64(v)));
      };
    }
    return TPropBuilder<T, V>(FTable.AddProperty(std::move(info)));
  }
  template <class G, class S>
  auto Float(const char* name, G get, S set) {
    using V = ValueOf<G>;
    static_assert(std::is_floating_point_v<V>, "Float needs a floating-point getter");
    TPropInfo info = Start(name, tkFloat);
    info.GetFloat = [get](TObject* o) { return double(Call(get, o)); };
    if constexpr (!IsNull<S>) {
      info.SetFloat = [set](TObject* o, double v) { std::invoke(set, static_cast<T*>(o), V(v)); };
    }
    return TPropBuilder<T, V>(FTable.AddProperty(std::move(info)));
  }
  template <class G, class S>
  auto Str(const char* name, G get, S set) {
    static_assert(std::is_same_v<ValueOf<G>, String>, "Str needs a String getter");
    TPropInfo info = Start(name, tkString);
    info.GetStr = [get](TObject* o) { return String(Call(get, o)); };
    if constexpr (!IsNull<S>) {
      info.SetStr = [set](TObject* o, const String& v) { std::invoke(set, static_cast<T*>(o), v); };
    }
    return TPropBuilder<T, String>(FTable.AddProperty(std::move(info)));
  }
  // A TPersistent the object owns; the setter usually copies with Assign.
  template <class G, class S>
  auto Object(const char* name, G get, S set) {
    using P = std::remove_pointer_t<ValueOf<G>>;
    static_assert(std::is_base_of_v<TPersistent, P>, "Object needs a TPersistent* getter");
    return ObjectLike<P>(name, tkClass, get, set);
  }
  // A reference to a component that someone else owns.
  template <class G, class S>
  auto Component(const char* name, G get, S set) {
    using P = std::remove_pointer_t<ValueOf<G>>;
    static_assert(std::is_base_of_v<TComponent, P>, "Component needs a TComponent* getter");
    return ObjectLike<P>(name, tkComponent, get, set);
  }
  // An event held in a field of T (or of a base of T).
  template <class C, class... A>
  requires std::is_base_of_v<C, T>
  auto Event(const char* name, TEvent<A...> C::*field) {
    using E = TEvent<A...>;
    TPropInfo info = Start(name, tkMethod);
    info.EventType = &typeid(E);
    info.GetEvent = [field](TObject* o) -> const TEventBase& { return static_cast<T*>(o)->*field; };
    info.SetEvent = [field](TObject* o, const TEventBase& v) {
      static_cast<T*>(o)->*field = static_cast<const E&>(v);
    };
    info.ClearEvent = [field](TObject* o) { (static_cast<T*>(o)->*field).Clear(); };
    info.NameEvent = [field](TObject* o, const String& handler) {
      E named;
      named.SetHandlerName(handler);
      static_cast<T*>(o)->*field = named;
    };
    return TPropBuilder<T, std::nullptr_t>(FTable.AddProperty(std::move(info)));
  }
  // An event behind a getter returning a reference and a setter taking one.
  template <class G, class S>
  auto Event(const char* name, G get, S set) {
    using E = ValueOf<G>;
    static_assert(
        std::is_base_of_v<TEventBase, E> && std::is_lvalue_reference_v<std::invoke_result_t<G, T*>>,
        "Event needs a getter returning a reference to a TEvent");
    TPropInfo info = Start(name, tkMethod);
    info.EventType = &typeid(E);
    info.GetEvent = [get](TObject* o) -> const TEventBase& { return Call(get, o); };
    if constexpr (!IsNull<S>) {
      info.SetEvent = [set](TObject* o, const TEventBase& v) {
        std::invoke(set, static_cast<T*>(o), static_cast<const E&>(v));
      };
      info.ClearEvent = [set](TObject* o) { std::invoke(set, static_cast<T*>(o), E()); };
      info.NameEvent = [set](TObject* o, const String& handler) {
        E named;
        named.SetHandlerName(handler);
        std::invoke(set, static_cast<T*>(o), named);
      };
    }
    return TPropBuilder<T, std::nullptr_t>(FTable.AddProperty(std::move(info)));
  }

  // Redeclares an inherited property in its place (to change its default or stored condition).
  template <class V>
  TPropBuilder<T, V> Redeclare(const char* name) {
    return TPropBuilder<T, V>(FTable.AddProperty(InheritedCopy(name)));
  }

  // A published method: void (C::*)(TObject* Sender, Args...).
  template <class C, class... A>
  requires std::is_base_of_v<C, T>
  void Method(const char* name, void (C::*method)(TObject*, A...)) {
    TMethodEntry entry;
    entry.Name = name;
    entry.EventType = &typeid(TEvent<A...>);
    entry.Bind = [method, name = String(name)](TObject* root,
                                               const std::function<void(const TEventBase&)>& sink) {
      TEvent<A...> event;
      event.Bind(static_cast<T*>(root), method);
      event.SetHandlerName(name);
      sink(event);
    };
    entry.Matches = [method](TObject* root, const TEventBase& event) {
      return event.IsBoundTo(static_cast<const T*>(root), method);
    };
    FTable.OwnMethods.push_back(std::move(entry));
    FTable.Methods.push_back(&FTable.OwnMethods.back());
  }

 private:
  template <class G>
  using ValueOf = std::remove_cvref_t<std::invoke_result_t<G, T*>>;
  template <class V>
  static constexpr bool IsBoolOrChar = std::is_same_v<V, bool> || std::is_same_v<V, char>;
  template <class S>
  static constexpr bool IsNull = std::is_null_pointer_v<S>;
  template <class V>
  struct SetElementOf;
  template <class E>
  struct SetElementOf<TSet<E>> {
    using Type = E;
  };
  template <class V>
  using SetElement = typename SetElementOf<V>::Type;

  template <class G>
  static decltype(auto) Call(G get, TObject* o) {
    return std::invoke(get, static_cast<T*>(o));
  }
  static TPropInfo Start(const char* name, TTypeKind kind) {
    TPropInfo info;
    info.Name = name;
    info.Kind = kind;
    return info;
  }
  TPropInfo& Last() { return FTable.OwnProperties.back(); }
  TPropInfo InheritedCopy(const char* name) const;

  template <class V, class G, class S>
  TPropBuilder<T, V> Ordinal(const char* name, TTypeKind kind, G get, S set) {
    TPropInfo info = Start(name, kind);
    if constexpr (std::is_integral_v<V> && !IsBoolOrChar<V>) {
      info.MinValue = vcl::Int64(std::numeric_limits<V>::min());
      info.MaxValue = std::numeric_limits<V>::max() > std::numeric_limits<vcl::Int64>::max()
                          ? std::numeric_limits<vcl::Int64>::max()
                          : vcl::Int64(std::numeric_limits<V>::max());
      info.IntegerType = detail::IntegerTypeName(std::is_signed_v<V>, sizeof(V));
    }
    info.GetOrd = [get](TObject* o) { return static_cast<vcl::Int64>(Call(get, o)); };
    if constexpr (!IsNull<S>) {
      info.SetOrd = [set](TObject* o, vcl::Int64 v) {
        std::invoke(set, static_cast<T*>(o), static_cast<V>(v));
      };
    }
    return TPropBuilder<T, V>(FTable.AddProperty(std::move(info)));
  }
  template <class P, class G, class S>
  TPropBuilder<T, P*> ObjectLike(const char* name, TTypeKind kind, G get, S set) {
    TPropInfo info = Start(name, kind);
    info.PropClass = P::StaticClass();
    info.GetObject = [get](TObject* o) -> TObject* { return Call(get, o); };
    if constexpr (!IsNull<S>) {
      info.SetObject = [set](TObject* o, TObject* v) {
        std::invoke(set, static_cast<T*>(o), static_cast<P*>(v));
      };
    }
    return TPropBuilder<T, P*>(FTable.AddProperty(std::move(info)));
  }

  TPublishedTable& FTable;
};

namespace detail {
const TPropInfo* FindInheritedProperty(const TPublishedTable& table, std::string_view name);
}

template <class T>
TPropInfo TPublisher<T>::InheritedCopy(const char* name) const {
  const TPropInfo* inherited = detail::FindInheritedProperty(FTable, name);
  if (!inherited) throw EPropertyError(String("Property ") + name + " does not exist");
  return *inherited;
}

// Writes the table of a class that has ZU_PUBLISHED_TABLE in its body; `p` is its TPublisher.
#define ZU_PUBLISHED_BEGIN(TName)                               \
  void TName::DeclarePublished(::vcl::TPublishedTable& table) { \
    [[maybe_unused]] ::vcl::TPublisher<TName> p(table);
#define ZU_PUBLISHED_END }

// Shorthands that follow the Get/Set naming: ZU_PROPERTY(Int, Tag).Default(0);
#define ZU_PROPERTY(Kind, Name) p.Kind(#Name, &ThisClass::Get##Name, &ThisClass::Set##Name)
#define ZU_READONLY_PROPERTY(Kind, Name) p.Kind(#Name, &ThisClass::Get##Name, nullptr)
#define ZU_EVENT(Name) p.Event(#Name, &ThisClass::F##Name)
#define ZU_PUBLISHED_METHOD(Name) p.Method(#Name, &ThisClass::Name)

// ---------------------------------------------------------------------------------------------
// Using the tables

const TPropList& GetPropList(TClass cls);
const TPropList& GetPropList(const TObject* object);
// Case-insensitive; nullptr when the class has no such published property.
const TPropInfo* GetPropInfo(TClass cls, std::string_view name);
const TPropInfo* GetPropInfo(const TObject* object, std::string_view name);
// As GetPropInfo, but raises EPropertyError "Property %s does not exist".
const TPropInfo& FindPropInfo(const TObject* object, std::string_view name);

// The accessors raise EPropertyError when the property is of another kind or read-only.
// Ordinal kinds: integers, Int64, chars, enumerations, sets (their bits), Booleans, colours.
// SetOrdProp refuses a value that is not one of an enumeration's or a set's elements, or outside
// the range of an integer's type (MinValue .. MaxValue).
Int64 GetOrdProp(TObject* object, const TPropInfo& prop);
void SetOrdProp(TObject* object, const TPropInfo& prop, Int64 value);
double GetFloatProp(TObject* object, const TPropInfo& prop);
void SetFloatProp(TObject* object, const TPropInfo& prop, double value);
String GetStrProp(TObject* object, const TPropInfo& prop);
void SetStrProp(TObject* object, const TPropInfo& prop, const String& value);
// Enumerations and Booleans (False/True) by name.
String GetEnumProp(TObject* object, const TPropInfo& prop);
void SetEnumProp(TObject* object, const TPropInfo& prop, std::string_view name);
String GetSetProp(TObject* object, const TPropInfo& prop, bool brackets = false);
void SetSetProp(TObject* object, const TPropInfo& prop, std::string_view text);
// Sub-objects and component references. SetObjectProp refuses an object of another class.
TObject* GetObjectProp(TObject* object, const TPropInfo& prop);
void SetObjectProp(TObject* object, const TPropInfo& prop, TObject* value);
const TEventBase& GetEventProp(TObject* object, const TPropInfo& prop);

// Published methods of a class (its own and inherited), found by name without regard to case.
const TMethodList& GetMethodList(TClass cls);
const TMethodEntry* FindMethod(TClass cls, std::string_view name);
// Binds the event to root's published method `handler` and remembers the name; an empty name
// clears the event. Raises EPropertyError when root has no such method or it has another type.
void SetMethodProp(TObject* object, const TPropInfo& prop, TObject* root, std::string_view handler);
// Keeps `handler` as the event's name without binding it: the event stays unassigned (firing it
// does nothing) and is written back with that name. For previewers of an application's forms.
void KeepMethodName(TObject* object, const TPropInfo& prop, std::string_view handler);
// The handler name to write: the name the event was bound or kept by, else the name of root's
// published method it is bound to, else empty.
String GetMethodName(TObject* object, const TPropInfo& prop, TObject* root);

// The stored condition alone.
bool IsStoredProp(TObject* object, const TPropInfo& prop);
// True when the value equals the declared default (see TPropInfo) and need not be written.
bool IsDefaultPropValue(TObject* object, const TPropInfo& prop);

}  // namespace vcl
