#pragma once
// Converts between the values of published properties and form-file values, for the ordinal,
// float and string kinds: integers (or their idents, clRed), chars, Booleans, enumerations by
// name, sets by element names, floats, strings.

#include "platform/classes/FormTree.h"
#include "platform/classes/TypInfo.h"

namespace vcl {

// The value for SetOrdProp. Raises EReadError "Invalid property value: ..." for a value of
// another shape, an unknown name or an integer out of the property's range.
Int64 FormValueToOrdinal(const TPropInfo& prop, const TFormFileValue& value);
double FormValueToFloat(const TFormFileValue& value);
const String& FormValueToString(const TFormFileValue& value);

// The form-file value of an ordinal property. Raises EWriteError for an enumeration value that
// has no name.
TFormFileValue OrdinalToFormValue(const TPropInfo& prop, Int64 value);

// Raises EReadError "Invalid property value: <what> expected but <kind of value> found".
[[noreturn]] void FormValueExpected(const String& what, const TFormFileValue& found);

}  // namespace vcl
