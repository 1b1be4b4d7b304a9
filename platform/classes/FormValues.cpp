/*
 * Converts between form-file values and the ordinals, doubles and strings that properties hold.
 * The property's kind picks the conversion in both directions, and whatever falls outside the
 * special cases is handled as an integer. A mismatch found while reading ends in InvalidValue,
 * which throws, so a reader that returns has accepted the value. Sets pass through an Int64 as a
 * bit mask, one bit per element ordinal.
 */
#include "platform/classes/FormValues.h"

#include <limits>

#include "platform/rtl/Exception.h"
#include "platform/rtl/RtlConsts.h"
#include "platform/rtl/StringUtils.h"

namespace vcl {

namespace {

// There is no default label, so a compiler can warn when a new kind is not handled. Collection
// leaves the switch to reach the final return, which gives the function a result on every path.
const char* KindName(TFormFileValueKind kind) {
  switch (kind) {
    case TFormFileValueKind::Integer:
      return "integer";
    case TFormFileValueKind::Float:
      return "float";
    case TFormFileValueKind::String:
      return "string";
    case TFormFileValueKind::Identifier:
      return "identifier";
    case TFormFileValueKind::Set:
      return "set";
    case TFormFileValueKind::Binary:
      return "binary value";
    case TFormFileValueKind::List:
      return "list";
    case TFormFileValueKind::Collection:
      break;
  }
  return "collection";
}

[[noreturn]] void InvalidValue(const String& detail) {
  throw EReadError(String(SInvalidPropertyValue) + ": " + detail);
}

// Each integer property takes the values of its type; a colour its 32 bits signed or unsigned.
Int64 CheckedInteger(const TPropInfo& prop, Int64 value) {
  // An empty IntegerType means there is no range to check, and MinValue and MaxValue are then
  // ignored. Otherwise both bounds are included: with 0..255, 255 passes and 256 raises.
  if (prop.IntegerType.empty() || (value >= prop.MinValue && value <= prop.MaxValue)) {
    return value;
  }
  InvalidValue(std::to_string(value) + " is outside the range of " + prop.IntegerType + " (" +
               std::to_string(prop.MinValue) + ".." + std::to_string(prop.MaxValue) + ")");
}

Int64 ReadInteger(const TPropInfo& prop, const TFormFileValue& value) {
  if (value.Kind == TFormFileValueKind::Integer) return CheckedInteger(prop, value.Int);
  // A name is looked up only if the property has an IdentType, and the number found must still
  // pass the range check.
  if (value.Kind == TFormFileValueKind::Identifier && !prop.IdentType.empty()) {
    Int64 result = 0;
    if (IdentToInt(prop.IdentType, value.Text, result)) return CheckedInteger(prop, result);
    InvalidValue("'" + value.Text + "' is not a " + prop.IdentType + " value");
  }
  FormValueExpected("integer", value);
}

Int64 ReadChar(const TFormFileValue& value) {
  if (value.Kind == TFormFileValueKind::String && value.Text.size() == 1) {
    // Going through unsigned char keeps high bytes positive: byte 0xE9 gives 233, not -23.
    return static_cast<unsigned char>(value.Text[0]);
  }
  if (value.Kind == TFormFileValueKind::Integer && value.Int >= 0 && value.Int <= 255) {
    return value.Int;
  }
  FormValueExpected("character", value);
}

Int64 ReadBoolean(const TFormFileValue& value) {
  // Only identifiers count here; the string 'True' and the integer 1 are both refused.
  if (value.Kind == TFormFileValueKind::Identifier) {
    if (SameText(value.Text, "True")) return 1;
    if (SameText(value.Text, "False")) return 0;
  }
  FormValueExpected("True or False", value);
}

Int64 ReadEnumeration(const TEnumInfo& type, const String& name) {
  Int64 result = 0;
  if (!type.IdentToValue(name, result))
    InvalidValue("'" + name + "' is not a " + type.Name() + " value");
  return result;
}

Int64 ReadSet(const TEnumInfo& element, const TFormFileValue& value) {
  if (value.Kind != TFormFileValueKind::Set) FormValueExpected("set", value);
  // Ordinals 0 and 2 give 1 + 4 = 5. A repeated name sets the same bit again, and an empty set
  // gives 0.
  UInt64 bits = 0;
  for (const String& name : value.Elements()) {
    Int64 ordinal = ReadEnumeration(element, name);
    // Checked before the shift, because shifting a 64-bit value by a negative count or by 64 and
    // more is undefined.
    if (ordinal < 0 || ordinal > 63) InvalidValue("'" + name + "' cannot be a set element");
    bits |= UInt64(1) << ordinal;
  }
  return static_cast<Int64>(bits);
}

TFormFileValue WriteSet(const TEnumInfo& element, UInt64 bits) {
  std::vector<String> names;
  // i is the position in the type and ordinal the value at it, which need not be equal. Names come
  // out in the type's order, whatever order they were read in.
  for (Integer i = 0; i < element.Count(); ++i) {
    Int64 ordinal = element.ValueAt(i);
    if (ordinal >= 0 && ordinal <= 63 && (bits & (UInt64(1) << ordinal)) != 0) {
      names.push_back(element.NameAt(i));
    }
  }
  return TFormFileValue::MakeSet(std::move(names));
}

}  // namespace

void FormValueExpected(const String& what, const TFormFileValue& found) {
  InvalidValue(what + " expected but " + KindName(found.Kind) + " found");
}

Int64 FormValueToOrdinal(const TPropInfo& prop, const TFormFileValue& value) {
  switch (prop.Kind) {
    case tkChar:
      return ReadChar(value);
    case tkBoolean:
      return ReadBoolean(value);
    case tkEnumeration:
      // An integer is refused even if it is a valid ordinal of the type.
      if (value.Kind != TFormFileValueKind::Identifier) FormValueExpected("identifier", value);
      return ReadEnumeration(*prop.EnumType, value.Text);
    case tkSet:
      return ReadSet(*prop.EnumType, value);
    default:
      return ReadInteger(prop, value);
  }
}

double FormValueToFloat(const TFormFileValue& value) {
  if (value.Kind == TFormFileValueKind::Float) return value.Float;
  // A whole number may stand for a float, so 12 reads as 12.0; beyond 2^53 the result can be
  // rounded.
  if (value.Kind == TFormFileValueKind::Integer) return static_cast<double>(value.Int);
  FormValueExpected("number", value);
}

// The result refers into the value passed in, so it must not be used after that value is gone.
const String& FormValueToString(const TFormFileValue& value) {
  if (value.Kind != TFormFileValueKind::String) FormValueExpected("string", value);
  return value.Text;
}

TFormFileValue OrdinalToFormValue(const TPropInfo& prop, Int64 value) {
  switch (prop.Kind) {
    case tkChar:
      return TFormFileValue::MakeString(String(1, static_cast<char>(value)));
    case tkBoolean:
      // Any nonzero ordinal is written as True and therefore reads back as 1.
      return TFormFileValue::MakeIdentifier(value != 0 ? "True" : "False");
    case tkEnumeration:
      if (const String* name = prop.EnumType->ValueToIdent(value)) {
        return TFormFileValue::MakeIdentifier(*name);
      }
      throw EWriteError("Value " + std::to_string(value) + " of " + prop.Name + " is not a " +
                        prop.EnumType->Name() + " value");
    case tkSet:
      return WriteSet(*prop.EnumType, static_cast<UInt64>(value));
    default: {
      String ident;
      // A name is preferred and the plain number is the fallback; ReadInteger accepts either form.
      if (!prop.IdentType.empty() && IntToIdent(prop.IdentType, value, ident)) {
        return TFormFileValue::MakeIdentifier(ident);
      }
      return TFormFileValue::MakeInteger(value);
    }
  }
}

}  // namespace vcl
