#include "platform/rtl/StringUtils.h"

#include "platform/rtl/CodePage1252.h"

namespace vcl {
namespace {

template <typename Map>
String Mapped(std::string_view s, Map map) {
  String result(s);
  for (char& c : result) c = static_cast<char>(map(static_cast<unsigned char>(c)));
  return result;
}

unsigned char AsciiUpper(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }
unsigned char AsciiLower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

Integer Sign(int difference) { return difference < 0 ? -1 : difference > 0 ? 1 : 0; }

}  // namespace

String LowerCase(std::string_view s) { return Mapped(s, AsciiLower); }
String UpperCase(std::string_view s) { return Mapped(s, AsciiUpper); }
String AnsiLowerCase(std::string_view s) { return Mapped(s, cp1252::ToLower); }
String AnsiUpperCase(std::string_view s) { return Mapped(s, cp1252::ToUpper); }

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
  return String(s.substr(first, end - first));
}

Integer CompareStr(std::string_view a, std::string_view b) { return Sign(a.compare(b)); }

Integer CompareText(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    int difference =
        AsciiUpper(static_cast<unsigned char>(a[i])) - AsciiUpper(static_cast<unsigned char>(b[i]));
    if (difference != 0) return Sign(difference);
  }
  return Sign(static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size()));
}

bool SameText(std::string_view a, std::string_view b) {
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
    if (i + 1 < s.size() && s[i + 1] == partner) ++i;
    result += "\r\n";
  }
  return result;
}

String QuotedStr(std::string_view s) {
  String result = "'";
  for (char c : s) {
    result += c;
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
  if (oldPattern.empty()) return String(s);
  // Upper-casing keeps every byte in place, so positions found in the folded copy hold in s.
  const String foldedText = flags.IgnoreCase ? AnsiUpperCase(s) : String();
  const String foldedPattern = flags.IgnoreCase ? AnsiUpperCase(oldPattern) : String();
  const std::string_view text = flags.IgnoreCase ? std::string_view(foldedText) : s;
  const std::string_view pattern = flags.IgnoreCase ? std::string_view(foldedPattern) : oldPattern;
  String result;
  size_t from = 0;
  while (from <= s.size()) {
    size_t at = text.find(pattern, from);
    if (at == std::string_view::npos) break;
    result.append(s.substr(from, at - from));
    result.append(newPattern);
    from = at + pattern.size();
    if (!flags.ReplaceAll) break;
  }
  result.append(s.substr(from));
  return result;
}

Integer PosEx(std::string_view sub, std::string_view s, Integer offset) {
  if (sub.empty() || offset < 1 || static_cast<size_t>(offset) > s.size()) return 0;
  size_t at = s.find(sub, offset - 1);
  return at == std::string_view::npos ? 0 : static_cast<Integer>(at) + 1;
}

Integer Pos(std::string_view sub, std::string_view s) { return PosEx(sub, s, 1); }

String Copy(std::string_view s, Integer index, Integer count) {
  if (index < 1) index = 1;
  if (count <= 0 || static_cast<size_t>(index) > s.size()) return {};
  return String(s.substr(index - 1, count));
}

}  // namespace vcl
