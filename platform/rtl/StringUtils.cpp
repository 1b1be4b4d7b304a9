/*
 * Provides case conversion, trimming, comparison, search and replacement on byte strings that hold
 * UTF-8. The plain case and comparison functions touch ASCII letters only, while the Ansi forms
 * and case-blind replacement decode whole characters. Indexes and counts in PosEx, Pos and Copy
 * are in bytes and start at 1, with 0 meaning not found.
 */
#include "platform/rtl/StringUtils.h"

#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/Utf8.h"

namespace vcl {
namespace {

template <typename Map>
String Mapped(std::string_view s, Map map) {
  String result(s);
  for (char& c : result) c = static_cast<char>(map(static_cast<unsigned char>(c)));
  return result;
}

// Every character mapped; bytes that are not well-formed UTF-8 are kept as they are.
template <typename Map>
String MappedChars(std::string_view s, Map map) {
  String result;
  result.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const TUtf8Char c = DecodeUtf8Char(s, i);
    // A well-formed character of one byte is below 0x80, so this is a stray byte. It is copied
    // raw, because encoding it as a character would change the data.
    if (c.Length == 1 && static_cast<unsigned char>(s[i]) >= 0x80) {
      result += s[i];
    } else {
      AppendUtf8(result, map(c.Code));
    }
    i += c.Length;
  }
  return result;
}

// The length in bytes of the prefix of s at i that matches pattern with case folded, or npos.
size_t FoldedMatchAt(std::string_view s, size_t i, std::string_view pattern) {
  size_t j = 0;
  const size_t start = i;
  while (j < pattern.size()) {
    if (i >= s.size()) return std::string_view::npos;
    // Each side advances by its own length, since characters that fold alike may take different
    // numbers of bytes. The result therefore counts bytes of s, not of pattern.
    const TUtf8Char x = DecodeUtf8Char(s, i), y = DecodeUtf8Char(pattern, j);
    if (FoldCase(x.Code) != FoldCase(y.Code)) return std::string_view::npos;
    i += x.Length;
    j += y.Length;
  }
  return i - start;
}

// Bytes from 0x80 up pass through unchanged, so multi-byte characters stay intact.
unsigned char AsciiUpper(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }
unsigned char AsciiLower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

// Control characters count as blank too. Without the cast, bytes from 0x80 up would be negative
// where char is signed, and trimming would eat into UTF-8 text.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

Integer Sign(int difference) { return difference < 0 ? -1 : difference > 0 ? 1 : 0; }

}  // namespace

String LowerCase(std::string_view s) { return Mapped(s, AsciiLower); }
String UpperCase(std::string_view s) { return Mapped(s, AsciiUpper); }
String AnsiLowerCase(std::string_view s) {
  // Pure ASCII text skips decoding and is mapped byte by byte.
  return IsAscii(s) ? Mapped(s, AsciiLower) : MappedChars(s, ToLowerChar);
}
String AnsiUpperCase(std::string_view s) {
  return IsAscii(s) ? Mapped(s, AsciiUpper) : MappedChars(s, ToUpperChar);
}

String TrimLeft(std::string_view s) {
  size_t first = 0;
  while (first < s.size() && IsBlank(s[first])) ++first;
  return String(s.substr(first));
}

String TrimRight(std::string_view s) {
  size_t end = s.size();
  while (end > 0 && IsBlank(s[end - 1])) --end;
  return String(s.substr(0, end));
}

String Trim(std::string_view s) {
  size_t first = 0, end = s.size();
  while (first < end && IsBlank(s[first])) ++first;
  while (end > first && IsBlank(s[end - 1])) --end;
  // The second loop stops at first, so all-blank text gives length 0 and the subtraction cannot
  // wrap.
  return String(s.substr(first, end - first));
}

// compare may return any magnitude, so it is reduced to -1, 0 or 1.
Integer CompareStr(std::string_view a, std::string_view b) { return Sign(a.compare(b)); }

Integer CompareText(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // Folding to upper case decides where the characters between 'Z' and 'a' sort: '_' (95) comes
    // after 'B' (66), so "a_" is greater than "ab".
    int difference =
        AsciiUpper(static_cast<unsigned char>(a[i])) - AsciiUpper(static_cast<unsigned char>(b[i]));
    if (difference != 0) return Sign(difference);
  }
  // With a common prefix the shorter text comes first. Comparing the sizes avoids narrowing their
  // difference to int.
  return Sign(static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size()));
}

bool SameText(std::string_view a, std::string_view b) {
  // Unequal sizes can be refused at once because ASCII folding never changes the length.
  return a.size() == b.size() && CompareText(a, b) == 0;
}

String AdjustLineBreaks(std::string_view s) {
  String result;
  result.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c != '\r' && c != '\n') {
      result += c;
      continue;
    }
    char partner = c == '\r' ? '\n' : '\r';
    // Either order of the pair counts as one break, but a repeated character does not: "a\n\nb"
    // keeps two breaks.
    if (i + 1 < s.size() && s[i + 1] == partner) ++i;
    result += "\r\n";
  }
  return result;
}

String QuotedStr(std::string_view s) {
  String result = "'";
  for (char c : s) {
    result += c;
    // Embedded quotes are doubled: it's becomes 'it''s'.
    if (c == '\'') result += c;
  }
  return result + "'";
}

TReplaceFlags::TReplaceFlags(std::initializer_list<TReplaceFlag> flags) {
  for (TReplaceFlag flag : flags) {
    if (flag == rfReplaceAll) ReplaceAll = true;
    if (flag == rfIgnoreCase) IgnoreCase = true;
  }
}

String StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                     TReplaceFlags flags) {
  // An empty pattern would match everywhere with length 0, and replacing all would never advance.
  if (oldPattern.empty()) return String(s);
  String result;
  size_t from = 0;
  for (size_t at = 0; at < s.size();) {
    const size_t matched = flags.IgnoreCase ? FoldedMatchAt(s, at, oldPattern)
                           : s.compare(at, oldPattern.size(), oldPattern) == 0
                               ? oldPattern.size()
                               : std::string_view::npos;
    if (matched == std::string_view::npos) {
      // Steps by a whole character so that no match is tried from the middle of one.
      at = NextCharIndex(s, at);
      continue;
    }
    result.append(s.substr(from, at - from));
    result.append(newPattern);
    // The search goes on in s after the match, so inserted text is not searched again and matches
    // do not overlap: replacing all "aa" in "aaa" with "b" gives "ba".
    at += matched;
    from = at;
    if (!flags.ReplaceAll) break;
  }
  result.append(s.substr(from));
  return result;
}

Integer PosEx(std::string_view sub, std::string_view s, Integer offset) {
  // The sign is tested before the cast, which would turn a negative offset into a huge one.
  if (sub.empty() || offset < 1 || static_cast<size_t>(offset) > s.size()) return 0;
  size_t at = s.find(sub, offset - 1);
  return at == std::string_view::npos ? 0 : static_cast<Integer>(at) + 1;
}

Integer Pos(std::string_view sub, std::string_view s) { return PosEx(sub, s, 1); }

String Copy(std::string_view s, Integer index, Integer count) {
  // Raising the index does not shorten the count: Copy("hello", -2, 3) gives "hel".
  if (index < 1) index = 1;
  if (count <= 0 || static_cast<size_t>(index) > s.size()) return {};
  // substr cuts a count that runs past the end.
  return String(s.substr(index - 1, count));
}

}  // namespace vcl
