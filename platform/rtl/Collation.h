#pragma once
// Locale-like string comparison: the Unicode Collation Algorithm with the root locale's order
// (ICU), a deterministic stand-in for the platform's user-locale collation that does not depend
// on the locales a machine has installed. Strings are compared level by level; a later level only
// decides when every earlier one found the strings equal:
//   1. letters by alphabet, ignoring case and accents (À = a, Æ = "ae", ß = "ss", Þ after z, Greek
//      and Cyrillic after Latin); blanks and symbols sort before digits, digits before letters;
//      hyphen, apostrophe and soft hyphen are skipped ("co-op" sorts with "coop");
//   2. accents: unaccented before acute, grave, circumflex, diaeresis and the rest;
//   3. case: lower case before upper case ("a" < "A" < "b");
//   4. the skipped characters: fewer of them sorts first;
//   5. the bytes themselves, so only identical strings compare equal.
// AnsiCompareText leaves out level 3 and compares level 5 with case folded.
// A byte that is not well-formed UTF-8 compares as its code page 1252 character. Results are
// -1, 0 or 1.

#include <string_view>

#include "platform/rtl/Types.h"

namespace vcl {

Integer AnsiCompareStr(std::string_view a, std::string_view b);
Integer AnsiCompareText(std::string_view a, std::string_view b);
bool AnsiSameStr(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);

}  // namespace vcl
