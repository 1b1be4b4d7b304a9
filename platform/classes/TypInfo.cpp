/*
 * Gives access by name to the published properties and methods of objects, through descriptor
 * records. A class supplies its list of descriptors, a search picks one, and typed accessors call
 * the getter or setter functions held in it. Enumeration and set accessors translate between text
 * and numbers and then go through the ordinal accessors, so their writes share one validity check.
 * A separate registry, guarded by a mutex, maps integer type names to converters between
 * identifiers and values. Rejected writes raise EPropertyError, while plain searches report a miss
 * through their result.
 */
#include "platform/classes/TypInfo.h"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "platform/classes/ClassesConsts.h"
#include "platform/classes/Component.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlConsts.h"
#include "platform/rtl/StringUtils.h"

namespace vcl {

// ---------------------------------------------------------------------------------------------
// Enumerations and sets

TEnumInfo::TEnumInfo(const char* typeName, const char* names, std::vector<Int64> values)
    : FName(typeName), FValues(std::move(values)) {
  // Names and values are matched by position, so the caller must pass a value for every name.
  // "False, True" with 0 and 1 gives False = 0 and True = 1; blanks around names are trimmed.
  std::string_view rest(names);
  while (!rest.empty()) {
    std::size_t comma = rest.find(',');
    FNames.push_back(Trim(rest.substr(0, comma)));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
}

bool TEnumInfo::IdentToValue(std::string_view ident, Int64& value) const {
  for (std::size_t i = 0; i < FNames.size(); ++i) {
    if (SameText(FNames[i], ident)) {
      value = FValues[i];
      return true;
    }
  }
  return false;
}

// When several names share a value, the first one wins. The pointer refers to a string inside this
// object and lives no longer than it does.
const String* TEnumInfo::ValueToIdent(Int64 value) const {
  for (std::size_t i = 0; i < FValues.size(); ++i) {
    if (FValues[i] == value) return &FNames[i];
  }
  return nullptr;
}

String GetEnumName(const TEnumInfo& info, Int64 value) {
  const String* name = info.ValueToIdent(value);
  return name ? *name : String();
}

// Answers -1 for an unknown name; where -1 is itself a legal value, IdentToValue tells the two
// apart.
Int64 GetEnumValue(const TEnumInfo& info, std::string_view name) {
  Int64 value = -1;
  return info.IdentToValue(name, value) ? value : -1;
}

String SetToString(const TEnumInfo& element, UInt64 bits, bool brackets) {
  String result;
  for (Integer i = 0; i < element.Count(); ++i) {
    Int64 v = element.ValueAt(i);
    // Bit v stands for the element whose value is v, so bits 5 selects the values 0 and 2. The
    // range test comes before the shift, since shifting a 64-bit number by 64 or more is
    // undefined. Set bits without a named element are left out.
    if (v < 0 || v > 63 || !(bits & (UInt64(1) << v))) continue;
    if (!result.empty()) result += ',';
    result += element.NameAt(i);
  }
  return brackets ? "[" + result + "]" : result;
}

// Reads a list of names, with or without brackets, into bits: elements with the values 0 and 2
// give 1 + 4 = 5. Empty text and [] give 0.
UInt64 StringToSet(const TEnumInfo& element, std::string_view text) {
  String body = Trim(text);
  // A view into body, which therefore has to stay alive for the whole loop.
  std::string_view rest(body);
  if (!rest.empty() && rest.front() == '[') {
    // Also catches a lone opening bracket, so the text has at least two characters when the
    // brackets are cut off.
    if (rest.back() != ']') throw EPropertyError(Format(SInvalidPropertyElement, {text}));
    rest = rest.substr(1, rest.size() - 2);
  }
  UInt64 bits = 0;
  while (!Trim(rest).empty()) {
    std::size_t comma = rest.find(',');
    String name = Trim(rest.substr(0, comma));
    Int64 value = 0;
    // Values outside 0 to 63 have no bit and are refused like unknown names.
    if (!element.IdentToValue(name, value) || value < 0 || value > 63)
      throw EPropertyError(Format(SInvalidPropertyElement, {name}));
    bits |= UInt64(1) << value;
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return bits;
}

// ---------------------------------------------------------------------------------------------
// Integer idents

namespace {

struct TIdentConverters {
  TIdentToInt ToInt;
  TIntToIdent ToIdent;
};

struct TIdentRegistry {
  std::mutex Mutex;
  std::map<String, TIdentConverters> Types;  // key: upper-case type name
};

// Constructed on first use, so registrations made during static initialization work whatever order
// the source files start in.
TIdentRegistry& Idents() {
  static TIdentRegistry registry;
  return registry;
}

// Copies the converters out under the lock, and the caller runs them after it is released. A
// converter may thus use the registry itself without deadlock, and unregistering the type does not
// destroy a copy in use.
bool FindConverters(const String& typeName, TIdentConverters& converters) {
  TIdentRegistry& r = Idents();
  std::lock_guard lock(r.Mutex);
  auto it = r.Types.find(UpperCase(typeName));
  if (it == r.Types.end()) return false;
  converters = it->second;
  return true;
}

}  // namespace

void RegisterIntegerConsts(const String& typeName, TIdentToInt identToInt, TIntToIdent intToIdent) {
  TIdentRegistry& r = Idents();
  std::lock_guard lock(r.Mutex);
  // A second registration under the same name, in any letter case, replaces the first.
  r.Types[UpperCase(typeName)] = {std::move(identToInt), std::move(intToIdent)};
}

void RegisterIntegerConsts(const String& typeName, std::vector<TIdentMapEntry> map) {
  // Both converters hold the same constant table through a shared pointer, so it lives as long as
  // either of them or a copy does.
  auto shared = std::make_shared<const std::vector<TIdentMapEntry>>(std::move(map));
  RegisterIntegerConsts(
      typeName,
      [shared](std::string_view ident, Int64& value) {
        for (const TIdentMapEntry& e : *shared) {
          if (SameText(e.Name, ident)) {
            value = e.Value;
            return true;
          }
        }
        return false;
      },
      [shared](Int64 value, String& ident) {
        for (const TIdentMapEntry& e : *shared) {
          if (e.Value == value) {
            ident = e.Name;
            return true;
          }
        }
        return false;
      });
}

void UnRegisterIntegerConsts(const String& typeName) {
  TIdentRegistry& r = Idents();
  std::lock_guard lock(r.Mutex);
  r.Types.erase(UpperCase(typeName));
}

bool IdentToInt(const String& typeName, std::string_view ident, Int64& value) {
  TIdentConverters c;
  // False covers an unregistered type, an empty converter and an unknown identifier alike.
  return FindConverters(typeName, c) && c.ToInt && c.ToInt(ident, value);
}

bool IntToIdent(const String& typeName, Int64 value, String& ident) {
  TIdentConverters c;
  return FindConverters(typeName, c) && c.ToIdent && c.ToIdent(value, ident);
}

// ---------------------------------------------------------------------------------------------
// Tables

TPropInfo& TPublishedTable::AddProperty(TPropInfo info) {
  // Properties stores pointers to elements of OwnProperties, so that container must keep its
  // elements in place as it grows.
  OwnProperties.push_back(std::move(info));
  const TPropInfo* added = &OwnProperties.back();
  for (const TPropInfo*& slot : Properties) {
    if (SameText(slot->Name, added->Name)) {
      // A redeclared property takes over the slot of the earlier one. The list keeps its order and
      // has one entry for the name, so searches find the new declaration.
      slot = added;
      return OwnProperties.back();
    }
  }
  Properties.push_back(added);
  return OwnProperties.back();
}

namespace detail {

const TPropInfo* FindInheritedProperty(const TPublishedTable& table, std::string_view name) {
  for (const TPropInfo* p : table.Properties) {
    if (SameText(p->Name, name)) return p;
  }
  return nullptr;
}

const char* IntegerTypeName(bool isSigned, std::size_t size) {
  switch (size) {
    case 1:
      return isSigned ? "ShortInt" : "Byte";
    case 2:
      return isSigned ? "SmallInt" : "Word";
    case 4:
      return isSigned ? "Integer" : "Cardinal";
    default:
      return isSigned ? "Int64" : "UInt64";
  }
}

}  // namespace detail

const TPropList& GetPropList(TClass cls) { return cls->Published().Properties; }
const TPropList& GetPropList(const TObject* object) { return GetPropList(object->ClassType()); }

const TPropInfo* GetPropInfo(TClass cls, std::string_view name) {
  return detail::FindInheritedProperty(cls->Published(), name);
}

const TPropInfo* GetPropInfo(const TObject* object, std::string_view name) {
  return GetPropInfo(object->ClassType(), name);
}

// For callers that cannot go on without the property: raises where GetPropInfo answers null.
const TPropInfo& FindPropInfo(const TObject* object, std::string_view name) {
  const TPropInfo* prop = GetPropInfo(object, name);
  if (!prop) throw EPropertyError(Format(SUnknownProperty, {name}));
  return *prop;
}

// ---------------------------------------------------------------------------------------------
// Accessors

namespace {

// Turns a missing accessor into an EPropertyError. This is also how a property of the wrong kind
// is refused, for example when GetFloatProp gets one without GetFloat.
template <class F>
const F& Require(const F& accessor) {
  if (!accessor) throw EPropertyError(SInvalidPropertyValue);
  return accessor;
}

template <class F>
const F& RequireSetter(const TPropInfo& prop, const F& setter) {
  if (!setter) {
    // A property that is writable in another form was addressed with the wrong kind of value; only
    // one that is not writable at all is reported as read-only.
    if (prop.IsWritable()) throw EPropertyError(SInvalidPropertyValue);
    throw EPropertyError(SReadOnlyProperty);
  }
  return setter;
}

// Collects the bits that have an element: values 0, 1 and 2 give the mask 7, so
// IsOrdinalValueValid refuses a set value of 8.
UInt64 ElementMask(const TEnumInfo& element) {
  UInt64 mask = 0;
  for (Integer i = 0; i < element.Count(); ++i) {
    Int64 v = element.ValueAt(i);
    if (v >= 0 && v <= 63) mask |= UInt64(1) << v;
  }
  return mask;
}

bool IsOrdinalValueValid(const TPropInfo& prop, Int64 value) {
  switch (prop.Kind) {
    case tkEnumeration:
      return prop.EnumType->IsValue(value);
    case tkBoolean:
      return value == 0 || value == 1;
    case tkSet:
      return (UInt64(value) & ~ElementMask(*prop.EnumType)) == 0;
    case tkInteger:
    case tkInt64:
    case tkColor:
      // An empty IntegerType means that no range applies.
      return prop.IntegerType.empty() || (value >= prop.MinValue && value <= prop.MaxValue);
    default:
      return true;
  }
}

const TEnumInfo& BooleanIdents() {
  static const TEnumInfo info("Boolean", "False, True", {0, 1});
  return info;
}

// Checks the kind before EnumType is dereferenced; booleans use the fixed False and True table
// instead.
const TEnumInfo& NamesOf(const TPropInfo& prop) {
  if (prop.Kind == tkBoolean) return BooleanIdents();
  if (prop.Kind != tkEnumeration) throw EPropertyError(SInvalidPropertyValue);
  return *prop.EnumType;
}

const TEnumInfo& ElementsOf(const TPropInfo& prop) {
  if (prop.Kind != tkSet) throw EPropertyError(SInvalidPropertyValue);
  return *prop.EnumType;
}

}  // namespace

Int64 GetOrdProp(TObject* object, const TPropInfo& prop) { return Require(prop.GetOrd)(object); }

void SetOrdProp(TObject* object, const TPropInfo& prop, Int64 value) {
  // The setter is checked before the value, so a read-only property is reported as such even when
  // the value is bad too.
  const auto& setter = RequireSetter(prop, prop.SetOrd);
  if (!IsOrdinalValueValid(prop, value)) throw EPropertyError(SInvalidPropertyValue);
  setter(object, value);
}

double GetFloatProp(TObject* object, const TPropInfo& prop) {
  return Require(prop.GetFloat)(object);
}

void SetFloatProp(TObject* object, const TPropInfo& prop, double value) {
  RequireSetter(prop, prop.SetFloat)(object, value);
}

String GetStrProp(TObject* object, const TPropInfo& prop) { return Require(prop.GetStr)(object); }

void SetStrProp(TObject* object, const TPropInfo& prop, const String& value) {
  RequireSetter(prop, prop.SetStr)(object, value);
}

String GetEnumProp(TObject* object, const TPropInfo& prop) {
  // A value without a name gives an empty string, not an error.
  return GetEnumName(NamesOf(prop), GetOrdProp(object, prop));
}

void SetEnumProp(TObject* object, const TPropInfo& prop, std::string_view name) {
  Int64 value = 0;
  if (!NamesOf(prop).IdentToValue(name, value))
    throw EPropertyError(Format(SInvalidPropertyElement, {name}));
  SetOrdProp(object, prop, value);
}

String GetSetProp(TObject* object, const TPropInfo& prop, bool brackets) {
  return SetToString(ElementsOf(prop), UInt64(GetOrdProp(object, prop)), brackets);
}

void SetSetProp(TObject* object, const TPropInfo& prop, std::string_view text) {
  // The casts between Int64 and UInt64 keep the bit pattern, so an element with the value 63
  // survives although the number turns negative.
  SetOrdProp(object, prop, Int64(StringToSet(ElementsOf(prop), text)));
}

TObject* GetObjectProp(TObject* object, const TPropInfo& prop) {
  return Require(prop.GetObject)(object);
}

void SetObjectProp(TObject* object, const TPropInfo& prop, TObject* value) {
  const auto& setter = RequireSetter(prop, prop.SetObject);
  // Null passes without a class check, which lets a reference be cleared. Other objects must
  // descend from the property's class, as the setter is handed a plain TObject pointer.
  if (value && !value->InheritsFrom(prop.PropClass)) throw EPropertyError(SInvalidPropertyValue);
  setter(object, value);
}

const TEventBase& GetEventProp(TObject* object, const TPropInfo& prop) {
  return Require(prop.GetEvent)(object);
}

// ---------------------------------------------------------------------------------------------
// Methods

const TMethodList& GetMethodList(TClass cls) { return cls->Published().Methods; }

const TMethodEntry* FindMethod(TClass cls, std::string_view name) {
  for (const TMethodEntry* m : GetMethodList(cls)) {
    if (SameText(m->Name, name)) return m;
  }
  return nullptr;
}

// Connects an event to a published method of root, found by name. An empty name clears the event;
// a null root counts as method not found.
void SetMethodProp(TObject* object, const TPropInfo& prop, TObject* root,
                   std::string_view handler) {
  const auto& setter = RequireSetter(prop, prop.SetEvent);
  if (handler.empty()) {
    Require(prop.ClearEvent)(object);
    return;
  }
  const TMethodEntry* method = root ? FindMethod(root->ClassType(), handler) : nullptr;
  if (!method) throw EPropertyError(Format(SMethodNotFound, {handler}));
  // The signatures have to agree before binding, because a method found by name alone could take
  // other parameters than the event passes.
  if (*method->EventType != *prop.EventType)
    throw EPropertyError(Format(SMethodTypeMismatch, {handler, prop.Name}));
  method->Bind(root, [&](const TEventBase& event) { setter(object, event); });
}

// Hands over the bare name without looking up a method or checking its type, unlike SetMethodProp.
void KeepMethodName(TObject* object, const TPropInfo& prop, std::string_view handler) {
  Require(prop.NameEvent)(object, String(handler));
}

String GetMethodName(TObject* object, const TPropInfo& prop, TObject* root) {
  const TEventBase& event = GetEventProp(object, prop);
  // A name kept with the event takes precedence, even when the event is not assigned. Otherwise
  // the published methods of root are searched for the one that matches, and a handler not found
  // among them gives an empty string.
  if (!event.HandlerName().empty()) return event.HandlerName();
  if (!event.Assigned()) return String();
  if (!root) return String();
  for (const TMethodEntry* m : GetMethodList(root->ClassType())) {
    if (m->Matches(root, event)) return m->Name;
  }
  return String();
}

// ---------------------------------------------------------------------------------------------
// Stored and default

bool IsStoredProp(TObject* object, const TPropInfo& prop) {
  // Without a Stored function the property counts as stored.
  return !prop.Stored || prop.Stored(object);
}

bool IsDefaultPropValue(TObject* object, const TPropInfo& prop) {
  switch (prop.Kind) {
    case tkFloat: {
      // -0.0 is not the default 0, or it would be lost.
      const double value = GetFloatProp(object, prop);
      return value == prop.FloatDefault && std::signbit(value) == std::signbit(prop.FloatDefault);
    }
    case tkString:
      // With EmptyIsStored set, even an empty string counts as different from the default.
      return !prop.EmptyIsStored && GetStrProp(object, prop).empty();
    case tkClass:
    case tkComponent:
      return GetObjectProp(object, prop) == nullptr;
    case tkMethod: {
      const TEventBase& event = GetEventProp(object, prop);
      // An event that has only a kept name is not default, though nothing is assigned to it.
      return !event.Assigned() && event.HandlerName().empty();
    }
    default:
      // A property that declares no default is never equal to it, whatever its value, and the
      // getter is then not called.
      return prop.HasDefault && GetOrdProp(object, prop) == prop.Default;
  }
}

}  // namespace vcl
