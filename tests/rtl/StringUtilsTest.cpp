#include <gtest/gtest.h>

#include "platform/rtl/StringUtils.h"

namespace vcl {
namespace {

TEST(CaseConversion, AsciiFunctionsLeaveAccentsAloneAnsiOnesDoNot) {
  const String mixed =
      "Stra\xDF"
      "e \xC9t\xE9 \x8A\x9A \xFF\x9F #1";
  EXPECT_EQ(LowerCase(mixed),
            "stra\xDF"
            "e \xC9t\xE9 \x8A\x9A \xFF\x9F #1");
  EXPECT_EQ(UpperCase(mixed),
            "STRA\xDF"
            "E \xC9T\xE9 \x8A\x9A \xFF\x9F #1");
  EXPECT_EQ(AnsiLowerCase(mixed),
            "stra\xDF"
            "e \xE9t\xE9 \x9A\x9A \xFF\xFF #1");
  EXPECT_EQ(AnsiUpperCase(mixed),
            "STRA\xDF"
            "E \xC9T\xC9 \x8A\x8A \x9F\x9F #1");
  EXPECT_EQ(AnsiUpperCase("\xD7\xF7"), "\xD7\xF7");  // × and ÷ are no letters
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
  EXPECT_EQ(StringReplace("\xC9t\xE9", "\xE9", "e", {rfReplaceAll, rfIgnoreCase}), "ete");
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
