#pragma once
// String helpers. Strings are UTF-8 (platform/rtl/Utf8.h); positions and counts are bytes,
// 1-based as in the framework.

#include <initializer_list>
#include <string_view>

#include "platform/rtl/Types.h"

namespace vcl {

// A-Z / a-z only; every other byte is kept.
String LowerCase(std::string_view s);
String UpperCase(std::string_view s);
// Every letter of Unicode with a simple case mapping (CaseMapping.h).
String AnsiLowerCase(std::string_view s);
String AnsiUpperCase(std::string_view s);

// Remove leading and/or trailing blanks and control characters (every byte up to ' ').
String Trim(std::string_view s);
String TrimLeft(std::string_view s);
String TrimRight(std::string_view s);

// Ordinal comparisons; CompareText and SameText ignore the case of A-Z only. Results are -1, 0, 1.
Integer CompareStr(std::string_view a, std::string_view b);
Integer CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

// Every CR, LF, CR LF and LF CR becomes one CR LF.
String AdjustLineBreaks(std::string_view s);
// 'text' with each quote doubled.
String QuotedStr(std::string_view s);

enum TReplaceFlag { rfReplaceAll, rfIgnoreCase };
struct TReplaceFlags {
  bool ReplaceAll = false;
  bool IgnoreCase = false;
  TReplaceFlags() = default;
  TReplaceFlags(std::initializer_list<TReplaceFlag> flags);
};
// Replaces the first (or with rfReplaceAll every) occurrence; matches start on character
// boundaries, and rfIgnoreCase compares characters with case folded. An empty pattern replaces
// nothing.
String StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                     TReplaceFlags flags = {});

// 1-based position of the first occurrence of sub in s at or after offset; 0 when absent or when
// sub is empty.
Integer Pos(std::string_view sub, std::string_view s);
Integer PosEx(std::string_view sub, std::string_view s, Integer offset = 1);
// Up to count characters from the 1-based index; an index below 1 counts from 1, and whatever
// lies outside the string is left out.
String Copy(std::string_view s, Integer index, Integer count);

}  // namespace vcl
