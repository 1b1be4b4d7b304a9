/*
 * Holds the texts of the runtime's error messages as constants, grouped by the area that raises
 * them. Being inline, each is a single object shared by all sources that include the header. The
 * type is a plain pointer, so the compiler does not check arguments against placeholders: whoever
 * changes the number, order or kind of placeholders in a text must change its callers too.
 */
#pragma once
// The framework's standard messages. Messages with a placeholder are Format strings: pass user
// text as an argument, never as the format.

namespace vcl {

// Conversions
inline constexpr const char* SInvalidInteger = "'%s' is not a valid integer value";
inline constexpr const char* SInvalidFloat = "'%s' is not a valid floating point value";
inline constexpr const char* SInvalidDate = "'%s' is not a valid date";
inline constexpr const char* SInvalidTime = "'%s' is not a valid time";
inline constexpr const char* SInvalidDateTime = "'%s' is not a valid date and time";
// This and the next text have no placeholder, so the rejected values do not appear in the message.
inline constexpr const char* SDateEncodeError = "Invalid argument to date encode";
inline constexpr const char* STimeEncodeError = "Invalid argument to time encode";
// The rejected format is itself passed as an argument, so percent signs inside it are not
// interpreted again.
inline constexpr const char* SInvalidFormat = "Format '%s' invalid or incompatible with argument";
inline constexpr const char* SArgumentMissing = "No argument for format '%s'";

// Lists and strings
inline constexpr const char* SListIndexError = "List index out of bounds (%d)";
// The list messages with %d take an integer argument, not text.
inline constexpr const char* SListCapacityError = "List capacity out of bounds (%d)";
inline constexpr const char* SListCountError = "List count out of bounds (%d)";
inline constexpr const char* SDuplicateString = "String list does not allow duplicates";
inline constexpr const char* SSortedListError = "Operation not allowed on sorted string list";
// The "$0" is literal and only %x is replaced, so the argument is an integer: 4096 shows as
// "($01000)".
inline constexpr const char* SDuplicateItem = "List does not allow duplicates ($0%x)";

// Objects, components and properties
inline constexpr const char* SAssignError = "Cannot assign a %s to a %s";
inline constexpr const char* SClassNotFound = "Class %s not found";
inline constexpr const char* SDuplicateClass = "A class named %s already exists";
inline constexpr const char* SDuplicateName = "A component named %s already exists";
inline constexpr const char* SInvalidName = "'%s' is not a valid component name";
inline constexpr const char* SInvalidProperty = "Invalid property value";
// Same wording as SInvalidProperty but a separate constant; a change to one does not reach the
// other, and the shown text cannot tell them apart.
inline constexpr const char* SInvalidPropertyValue = "Invalid property value";
inline constexpr const char* SInvalidPropertyPath = "Invalid property path";
inline constexpr const char* SUnknownProperty = "Property %s does not exist";
inline constexpr const char* SReadOnlyProperty = "Property is read-only";
// Takes four texts, the first three joined with nothing between them, so any separator must be an
// argument: "Button1", ".", "Caption" and "Bad value" give "Error reading Button1.Caption: Bad
// value".
inline constexpr const char* SPropertyException = "Error reading %s%s%s: %s";

// Streams, files and resources
inline constexpr const char* SReadError = "Stream read error";
inline constexpr const char* SWriteError = "Stream write error";
// This and SStreamWrite are second names for the two messages above and follow any change to them.
inline constexpr const char* SStreamRead = SReadError;
inline constexpr const char* SStreamWrite = SWriteError;
inline constexpr const char* SFCreateError = "Cannot create file %s";
inline constexpr const char* SFOpenError = "Cannot open file %s";
inline constexpr const char* SInvalidStreamPosition = "Invalid stream position";
inline constexpr const char* SStreamSetSizeError = "Stream size cannot be changed";
inline constexpr const char* SFSetSizeError = "Cannot change the size of file %s";
inline constexpr const char* SMemoryStreamError = "Out of memory while expanding memory stream";
inline constexpr const char* SCantWriteResourceStreamError =
    "Can't write to a read-only resource stream";
inline constexpr const char* SResNotFound = "Resource %s not found";

// Form files
inline constexpr const char* SParseError = "%s on line %d";
inline constexpr const char* SIdentifierExpected = "Identifier expected";
inline constexpr const char* SStringExpected = "String expected";
inline constexpr const char* SNumberExpected = "Number expected";
// Puts quotes around its argument, unlike SSymbolExpected. The placeholder is %s, so a single
// character is passed as text, not as a number.
inline constexpr const char* SCharExpected = "'%s' expected";
inline constexpr const char* SSymbolExpected = "%s expected";
inline constexpr const char* SInvalidBinary = "Invalid binary value";
inline constexpr const char* SInvalidString = "Invalid string constant";
inline constexpr const char* SLineTooLong = "Line too long";
inline constexpr const char* SInvalidImage = "Invalid stream format";

// Resources of the operating system
inline constexpr const char* SOutOfResources = "Out of system resources";
inline constexpr const char* SNoTimers = "Not enough timers available";

}  // namespace vcl
