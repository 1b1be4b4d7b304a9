#include "platform/rtl/Collation.h"

#include <array>

#include "platform/rtl/CodePage1252.h"

namespace vcl {
namespace {

enum TAccent : Byte {
  acNone,
  acAcute,
  acGrave,
  acCircumflex,
  acDiaeresis,
  acTilde,
  acRing,
  acCedilla,
  acCaron,
  acStroke,
  acOther
};

struct TWeight {
  Word Primary[2] = {0, 0};  // the second is nonzero for letters that expand to two
  Byte Accent = acNone;
  bool Upper = false;
  bool Skipped = false;
};

constexpr Word kSymbolBase = 0x100;
constexpr Word kDigitBase = 0x300;
constexpr Word kLetterBase = 0x400;

constexpr Word Letter(char lower) { return kLetterBase + (lower - 'a'); }

constexpr void SetLetter(std::array<TWeight, 256>& table, unsigned char c, const char* base,
                         TAccent accent, bool upper) {
  TWeight& w = table[c];
  w.Primary[0] = base[0] == '~' ? Letter('z') + 1 : Letter(base[0]);
  w.Primary[1] = base[1] ? Letter(base[1]) : 0;
  w.Accent = accent;
  w.Upper = upper;
}

// An accented letter in its upper-case byte; the lower-case byte is 0x20 above it.
constexpr void SetLetterPair(std::array<TWeight, 256>& table, unsigned char upper, const char* base,
                             TAccent accent) {
  SetLetter(table, upper, base, accent, true);
  SetLetter(table, upper + 0x20, base, accent, false);
}

constexpr std::array<TWeight, 256> BuildTable() {
  std::array<TWeight, 256> table{};
  for (int c = 0; c < 256; ++c) table[c].Primary[0] = kSymbolBase + c;
  for (int c = '0'; c <= '9'; ++c) table[c].Primary[0] = kDigitBase + (c - '0');
  for (int c = 'a'; c <= 'z'; ++c) {
    const char base[2] = {static_cast<char>(c), 0};
    SetLetter(table, c - 32, base, acNone, true);
    SetLetter(table, c, base, acNone, false);
  }
  for (unsigned char c : {'-', '\'', '\xAD'}) table[c].Skipped = true;
  table[0xB9].Primary[0] = kDigitBase + 1;
  table[0xB2].Primary[0] = kDigitBase + 2;
  table[0xB3].Primary[0] = kDigitBase + 3;
  for (unsigned char c : {0xB9, 0xB2, 0xB3}) table[c].Accent = acOther;
  SetLetter(table, 0x83, "f", acOther, false);
  SetLetter(table, 0xAA, "a", acOther, false);
  SetLetter(table, 0xBA, "o", acOther, false);
  SetLetter(table, 0x8A, "s", acCaron, true);
  SetLetter(table, 0x9A, "s", acCaron, false);
  SetLetter(table, 0x8C, "oe", acOther, true);
  SetLetter(table, 0x9C, "oe", acOther, false);
  SetLetter(table, 0x8E, "z", acCaron, true);
  SetLetter(table, 0x9E, "z", acCaron, false);
  SetLetter(table, 0x9F, "y", acDiaeresis, true);
  SetLetter(table, 0xFF, "y", acDiaeresis, false);
  const TAccent aVowel[] = {acGrave, acAcute, acCircumflex, acTilde, acDiaeresis, acRing};
  for (int i = 0; i < 6; ++i) SetLetterPair(table, 0xC0 + i, "a", aVowel[i]);
  SetLetterPair(table, 0xC6, "ae", acOther);
  SetLetterPair(table, 0xC7, "c", acCedilla);
  const TAccent eVowel[] = {acGrave, acAcute, acCircumflex, acDiaeresis};
  for (int i = 0; i < 4; ++i) {
    SetLetterPair(table, 0xC8 + i, "e", eVowel[i]);
    SetLetterPair(table, 0xCC + i, "i", eVowel[i]);
    SetLetterPair(table, 0xD9 + i, "u", eVowel[i]);
  }
  SetLetterPair(table, 0xD0, "d", acOther);
  SetLetterPair(table, 0xD1, "n", acTilde);
  const TAccent oVowel[] = {acGrave, acAcute, acCircumflex, acTilde, acDiaeresis};
  for (int i = 0; i < 5; ++i) SetLetterPair(table, 0xD2 + i, "o", oVowel[i]);
  SetLetterPair(table, 0xD8, "o", acStroke);
  SetLetterPair(table, 0xDD, "y", acAcute);
  SetLetterPair(table, 0xDE, "~", acNone);
  SetLetter(table, 0xDF, "ss", acOther, false);
  return table;
}

constexpr std::array<TWeight, 256> kWeights = BuildTable();

const TWeight& WeightOf(char c) { return kWeights[static_cast<unsigned char>(c)]; }

Integer Sign(int difference) { return difference < 0 ? -1 : difference > 0 ? 1 : 0; }

// Walks the primary weights of a string, expansions included, skipping skipped characters.
class TPrimaryCursor {
 public:
  explicit TPrimaryCursor(std::string_view s) : FText(s) {}

  // 0 at the end.
  Word Next() {
    while (FIndex < FText.size()) {
      const TWeight& w = WeightOf(FText[FIndex]);
      if (w.Skipped) {
        ++FIndex;
        continue;
      }
      Word weight = w.Primary[FSecondHalf ? 1 : 0];
      if (!FSecondHalf && w.Primary[1] != 0) {
        FSecondHalf = true;
      } else {
        FSecondHalf = false;
        ++FIndex;
      }
      return weight;
    }
    return 0;
  }

 private:
  std::string_view FText;
  size_t FIndex = 0;
  bool FSecondHalf = false;
};

Integer ComparePrimary(std::string_view a, std::string_view b) {
  TPrimaryCursor left(a), right(b);
  for (;;) {
    Word x = left.Next(), y = right.Next();
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

// Compares a per-character property over the characters that are not skipped.
template <typename Property>
Integer CompareUnskipped(std::string_view a, std::string_view b, Property property) {
  size_t i = 0, j = 0;
  for (;;) {
    while (i < a.size() && WeightOf(a[i]).Skipped) ++i;
    while (j < b.size() && WeightOf(b[j]).Skipped) ++j;
    if (i == a.size() || j == b.size()) return Sign((i < a.size()) - (j < b.size()));
    int x = property(WeightOf(a[i++])), y = property(WeightOf(b[j++]));
    if (x != y) return x < y ? -1 : 1;
  }
}

Integer CompareSkippedCount(std::string_view a, std::string_view b) {
  int x = 0, y = 0;
  for (char c : a) x += WeightOf(c).Skipped;
  for (char c : b) y += WeightOf(c).Skipped;
  return Sign(x - y);
}

Integer CompareBytes(std::string_view a, std::string_view b, bool ignoreCase) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = a[i], y = b[i];
    if (ignoreCase) {
      x = cp1252::ToUpper(x);
      y = cp1252::ToUpper(y);
    }
    if (x != y) return x < y ? -1 : 1;
  }
  return Sign((a.size() > n) - (b.size() > n));
}

Integer Collate(std::string_view a, std::string_view b, bool ignoreCase) {
  if (Integer r = ComparePrimary(a, b)) return r;
  if (Integer r = CompareUnskipped(a, b, [](const TWeight& w) { return int{w.Accent}; })) return r;
  if (!ignoreCase) {
    if (Integer r = CompareUnskipped(a, b, [](const TWeight& w) { return int{w.Upper}; })) return r;
  }
  if (Integer r = CompareSkippedCount(a, b)) return r;
  return CompareBytes(a, b, ignoreCase);
}

}  // namespace

Integer AnsiCompareStr(std::string_view a, std::string_view b) { return Collate(a, b, false); }
Integer AnsiCompareText(std::string_view a, std::string_view b) { return Collate(a, b, true); }
bool AnsiSameStr(std::string_view a, std::string_view b) { return a == b; }
bool AnsiSameText(std::string_view a, std::string_view b) { return Collate(a, b, true) == 0; }

}  // namespace vcl
