#include <gtest/gtest.h>

#include "platform/rtl/StringUtils.h"

namespace vcl {
namespace {

TEST(CaseConversion, AsciiFunctionsLeaveAccentsAloneAnsiOnesDoNot) {
  const String mixed = "Stra\u00DFe \u00C9t\u00E9 \u0160\u0161 \u03A3\u03C3 \u0416\u0436 #1";
  EXPECT_EQ(LowerCase(mixed),
            "stra\u00DFe \u00C9t\u00E9 \u0160\u0161 \u03A3\u03C3 \u0416\u0436 #1");
  EXPECT_EQ(UpperCase(mixed),
            "STRA\u00DFE \u00C9T\u00E9 \u0160\u0161 \u03A3\u03C3 \u0416\u0436 #1");
  EXPECT_EQ(AnsiLowerCase(mixed),
            "stra\u00DFe \u00E9t\u00E9 \u0161\u0161 \u03C3\u03C3 \u0436\u0436 #1");
  // Simple mappings: ß has no one-character upper case and stays.
  EXPECT_EQ(AnsiUpperCase(mixed),
            "STRA\u00DFE \u00C9T\u00C9 \u0160\u0160 \u03A3\u03A3 \u0416\u0416 #1");
  EXPECT_EQ(AnsiUpperCase("\u00D7\u00F7"), "\u00D7\u00F7");  // × and ÷ are no letters
  // A length that changes in bytes: dotless i (2 bytes) upper-cases to I (1 byte).
  EXPECT_EQ(AnsiUpperCase("\u0131x"), "IX");
  // Bytes that are no UTF-8 are kept as they are, never split or rewritten.
  EXPECT_EQ(AnsiUpperCase("a\xE9"
                          "b\xC3"),
            "A\xE9"
            "B\xC3");
}

TEST(Trim, RemovesBlanksAndControlCharacters) {
  EXPECT_EQ(Trim(" \t\r\n a b \x01"), "a b");
  EXPECT_EQ(TrimLeft("  a  "), "a  ");
  EXPECT_EQ(TrimRight("  a  "), "  a");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");  // a no-break space is no blank here
}

TEST(CompareText, IgnoresAsciiCaseOnlyAndAnswersWithASign) {
  EXPECT_EQ(CompareStr("a", "b"), -1);
  EXPECT_EQ(CompareStr("b", "a"), 1);
  EXPECT_EQ(CompareStr("B", "a"), -1);  // ordinal
  EXPECT_EQ(CompareStr("ab", "a"), 1);
  EXPECT_EQ(CompareText("HeLLo", "hello"), 0);
  EXPECT_EQ(CompareText("a", "B"), -1);
  EXPECT_EQ(CompareText("abc", "ab"), 1);
  EXPECT_EQ(CompareText("\xC9", "\xE9"), -1);
  EXPECT_TRUE(SameText("Form1", "FORM1"));
  EXPECT_FALSE(SameText("Form1", "Form10"));
}

TEST(AdjustLineBreaks, TurnsEveryKindOfLineEndIntoCrLf) {
  EXPECT_EQ(AdjustLineBreaks("a\nb\rc\r\nd\n\re"), "a\r\nb\r\nc\r\nd\r\ne");
  EXPECT_EQ(AdjustLineBreaks("\n\n"), "\r\n\r\n");
  EXPECT_EQ(AdjustLineBreaks("\r\n\r\n"), "\r\n\r\n");
  EXPECT_EQ(AdjustLineBreaks("\r\r\n"), "\r\n\r\n");
  EXPECT_EQ(AdjustLineBreaks("no breaks"), "no breaks");
}

TEST(StringReplace, ReplacesFirstOrAllWithOrWithoutCase) {
  EXPECT_EQ(StringReplace("a-b-c", "-", "+"), "a+b-c");
  EXPECT_EQ(StringReplace("a-b-c", "-", "+", {rfReplaceAll}), "a+b+c");
  EXPECT_EQ(StringReplace("Abc abc", "ABC", "x", {rfReplaceAll}), "Abc abc");
  EXPECT_EQ(StringReplace("Abc abc", "ABC", "x", {rfReplaceAll, rfIgnoreCase}), "x x");
  EXPECT_EQ(StringReplace("\u00C9t\u00E9", "\u00E9", "e", {rfReplaceAll, rfIgnoreCase}), "ete");
  EXPECT_EQ(StringReplace("\u03A3\u03C3\u03C2", "\u03C3", "s", {rfReplaceAll, rfIgnoreCase}),
            "sss");
  // Matches start on character boundaries: the second byte of é is no match for a stray byte.
  EXPECT_EQ(StringReplace("\u00E9", "\xA9", "x", {rfReplaceAll}), "\u00E9");
  EXPECT_EQ(StringReplace("aaa", "aa", "a", {rfReplaceAll}), "aa");  // no rescan of output
  EXPECT_EQ(StringReplace("abc", "", "x", {rfReplaceAll}), "abc");
  EXPECT_EQ(StringReplace("<br><br>", "<br>", "\r\n", {rfReplaceAll}), "\r\n\r\n");
}

TEST(PosAndCopy, AreOneBasedAndClamped) {
  EXPECT_EQ(Pos(".", "Form1.Panel1"), 6);
  EXPECT_EQ(Pos("x", "abc"), 0);
  EXPECT_EQ(Pos("", "abc"), 0);
  EXPECT_EQ(PosEx("a", "banana", 3), 4);
  EXPECT_EQ(PosEx("a", "banana", 7), 0);
  EXPECT_EQ(PosEx("a", "banana", 0), 0);
  EXPECT_EQ(Copy("Form1.Panel1", 7, 100), "Panel1");
  EXPECT_EQ(Copy("abc", 0, 2), "ab");
  EXPECT_EQ(Copy("abc", 2, 1), "b");
  EXPECT_EQ(Copy("abc", 4, 1), "");
  EXPECT_EQ(Copy("abc", 1, -1), "");
}

TEST(QuotedStr, DoublesEmbeddedQuotes) {
  EXPECT_EQ(QuotedStr("it's"), "'it''s'");
  EXPECT_EQ(QuotedStr(""), "''");
}

}  // namespace
}  // namespace vcl
