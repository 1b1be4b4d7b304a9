/*
 * Compares strings in linguistic order, with ICU doing the main work. Collate asks the collator
 * first, then counts the characters the collator ignores, and finally compares the strings
 * directly, so each step only settles what the one before left equal. The public functions choose
 * whether case matters; AnsiSameStr alone skips all this and compares bytes.
 */
#include "platform/rtl/Collation.h"

#include <unicode/ucol.h>

#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/Utf8.h"

namespace vcl {
namespace {

// Hyphen and apostrophe become ignorable on the first three levels; the soft hyphen already is.
constexpr char16_t kSkippedRules[] = u"&[last tertiary ignorable]='-'=''";

// Must name the same characters that the collator ignores, because SkippedCount stands in for the
// difference it cannot see.
bool IsSkipped(char32_t c) { return c == '-' || c == '\'' || c == 0xAD; }

// One collator per strength, opened once and closed at exit, so that leak checkers see ICU's
// memory freed.
class TCollators {
 public:
  // Case is a third-level difference in ICU, so stopping at the second level ignores case but
  // still tells accents apart.
  TCollators() : FCaseSensitive(Open(UCOL_TERTIARY)), FCaseInsensitive(Open(UCOL_SECONDARY)) {}
  ~TCollators() {
    ucol_close(FCaseSensitive);
    ucol_close(FCaseInsensitive);
  }
  TCollators(const TCollators&) = delete;
  TCollators& operator=(const TCollators&) = delete;

  const UCollator* For(bool IgnoreCase) const {
    return IgnoreCase ? FCaseInsensitive : FCaseSensitive;
  }

 private:
  static UCollator* Open(UCollationStrength Strength) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where;
    return ucol_openRules(reinterpret_cast<const UChar*>(kSkippedRules), -1, UCOL_DEFAULT, Strength,
                          &where, &status);
  }

  UCollator* FCaseSensitive;
  UCollator* FCaseInsensitive;
};

const UCollator* CollatorFor(bool IgnoreCase) {
  static const TCollators collators;
  return collators.For(IgnoreCase);
}

Integer Sign(int difference) { return difference < 0 ? -1 : difference > 0 ? 1 : 0; }

// Levels 1 to 3 (1 and 2 when case is ignored). ICU reads an ill-formed byte as U+FFFD, so such
// text is handed over with its bytes read as code page 1252 first.
Integer CompareByCollator(std::string_view a, std::string_view b, bool IgnoreCase) {
  const UCollator* collator = CollatorFor(IgnoreCase);
  // If the collator could not be opened, the strings count as equal here and the later steps of
  // Collate decide.
  if (!collator) return 0;
  const String repairedA = IsValidUtf8(a) ? String() : EncodeUtf8(DecodeUtf8(a));
  const String repairedB = IsValidUtf8(b) ? String() : EncodeUtf8(DecodeUtf8(b));
  // An empty repaired string means that the original is used; ill-formed text is never empty, so
  // its repair is not either. The views point into the strings above, which must outlive the
  // comparison.
  const std::string_view x = repairedA.empty() ? a : std::string_view(repairedA);
  const std::string_view y = repairedB.empty() ? b : std::string_view(repairedB);
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result =
      ucol_strcollUTF8(collator, x.data(), int32_t(x.size()), y.data(), int32_t(y.size()), &status);
  return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

int SkippedCount(std::string_view s) {
  int count = 0;
  for (std::size_t i = 0; i < s.size();) {
    const TUtf8Char c = DecodeUtf8Char(s, i);
    count += IsSkipped(c.Code);
    i += c.Length;
  }
  return count;
}

Integer CompareFolded(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const TUtf8Char x = DecodeUtf8Char(a, i), y = DecodeUtf8Char(b, j);
    const char32_t fx = FoldCase(x.Code), fy = FoldCase(y.Code);
    if (fx != fy) return fx < fy ? -1 : 1;
    i += x.Length;
    j += y.Length;
  }
  // Here at least one string is used up, and the shorter one sorts first: "ab" against "abc" gives
  // 0 - 1 = -1.
  return Sign(int(i < a.size()) - int(j < b.size()));
}

Integer Collate(std::string_view a, std::string_view b, bool IgnoreCase) {
  if (Integer r = CompareByCollator(a, b, IgnoreCase)) return r;
  // "coop" and "co-op" are equal to the collator; the counts 0 and 1 then put "coop" first.
  if (Integer r = Sign(SkippedCount(a) - SkippedCount(b))) return r;
  // With case respected the bytes decide last, so 0 means identical strings, in agreement with
  // AnsiSameStr.
  return IgnoreCase ? CompareFolded(a, b) : Sign(a.compare(b));
}

}  // namespace

Integer AnsiCompareStr(std::string_view a, std::string_view b) { return Collate(a, b, false); }
Integer AnsiCompareText(std::string_view a, std::string_view b) { return Collate(a, b, true); }
bool AnsiSameStr(std::string_view a, std::string_view b) { return a == b; }
bool AnsiSameText(std::string_view a, std::string_view b) { return Collate(a, b, true) == 0; }

}  // namespace vcl
