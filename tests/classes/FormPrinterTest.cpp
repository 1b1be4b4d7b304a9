/*
 * Ties the form text printer to the parser by sending text through both. Framework-shaped text
 * must survive parsing and printing character for character, and each printed float must parse
 * back to an equal double. String layout is checked on hand-built one-property objects, so the
 * parser plays no part there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/classes/FormParser.h"
#include "platform/classes/FormPrinter.h"
#include "platform/rtl/Exception.h"

namespace vcl {
namespace {

// Text in the shape the framework writes, with every kind of value and the odd layouts of long
// strings (the value starts on its own line), long list entries and multi-line binary data.
const char* const kFrameworkShapedText =
    "object MainForm: TMainForm\n"
    "  Left = 192\n"
    "  Top = -8\n"
    "  Caption = 'Don'#39't panic'#13#10'Line two'\n"
    "  Font.Name = 'Tahoma'\n"
    "  Font.Style = [fsBold, fsItalic]\n"
    "  Options = []\n"
    "  Ratio = 0.3333333333333333\n"
    "  Tiny = 1.5E-7\n"
    "  Huge = 1E20\n"
    "  Weight = 2.5s\n"
    "  Accent = #233't'#233' '#8364#937#1046#55357#56832\n"
    "  Hint = \n"
    "    'This is a rather long hint that has to be broken over several li' +\n"
    "    'nes because it is longer than sixty-four characters'\n"
    "  Data = {\n"
    "    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\n"
    "    2021}\n"
    "  Small = {0AFF}\n"
    "  Empty = {}\n"
    "  Lines.Strings = (\n"
    "    'first'\n"
    "    ''\n"
    "    \n"
    "      'a list entry that is longer than sixty-four characters, so it is' +\n"
    "      ' split')\n"
    "  NoLines = ()\n"
    "  Sections = <\n"
    "    item\n"
    "      Caption = 'One'\n"
    "    end\n"
    "    item [3]\n"
    "      Caption = 'Two'\n"
    "      Items = <>\n"
    "    end>\n"
    "  OnClick = MainFormClick\n"
    "  object Panel1: TPanel\n"
    "    Align = alTop\n"
    "    inherited Label1: TLabel [2]\n"
    "      Caption = #1\n"
    "    end\n"
    "    object TUnnamed\n"
    "    end\n"
    "  end\n"
    "end\n";

// The text goes in and out as a whole, so the tree between has to keep spellings that carry no
// value of their own, such as the s after 2.5, the [3] after item and the missing name of
// TUnnamed.
TEST(FormPrinter, PrintsParsedFrameworkTextUnchanged) {
  EXPECT_EQ(PrintFormFile(ParseFormFile(kFrameworkShapedText, "main.txt")), kFrameworkShapedText);
}

TEST(FormPrinter, ReadsCarriageReturnLineFeedAndWritesLineFeed) {
  TFormFileObject root = ParseFormFile("object A: TA\r\n  X = 'a' +\r\n    'b'\r\nend\r\n", "");
  // Positions count from 1: X is on the second line, behind two spaces, so its column is 3. The
  // carriage return before it doesn't add a line.
  EXPECT_EQ(root.Properties.at(0).Pos.Line, 2);
  EXPECT_EQ(root.Properties.at(0).Pos.Column, 3);
  EXPECT_EQ(PrintFormFile(root), "object A: TA\n  X = 'ab'\nend\n");
}

String PrintString(const String& text) {
  TFormFileObject root;
  root.Name = "A";
  root.ClassName = "TA";
  root.Properties.push_back({{}, "S", TFormFileValue::MakeString(text)});
  // 19 is the 13 characters of "object A: TA\n" plus the 6 of "  S = ". A value that starts on its
  // own line therefore comes back with a leading line feed.
  String printed = PrintFormFile(root);
  // Everything between "  S = " and the final "\nend\n".
  return printed.substr(19, printed.size() - 19 - 5);
}

TEST(FormPrinter, SplitsStringsIntoPiecesOfSixtyFourCharacters) {
  String exact(64, 'x');
  EXPECT_EQ(PrintString(exact), "'" + exact + "'");
  // One character over the limit moves the whole value to its own line; the 64 in the line above
  // still fit beside the name.
  EXPECT_EQ(PrintString(exact + "y"), "\n    '" + exact + "' +\n    'y'");
  // Character codes count as one character of the piece.
  String codes = String(63, 'x') + "\n\n";
  // 63 letters and the first #10 fill the piece, so the second #10 opens the next one. Quotes and
  // the digits of a code aren't counted.
  EXPECT_EQ(PrintString(codes), "\n    '" + String(63, 'x') + "'#10 +\n    #10");
  String twoPieces(128, 'z');
  EXPECT_EQ(PrintString(twoPieces),
            "\n    '" + String(64, 'z') + "' +\n    '" + String(64, 'z') + "'");
  // The length is passed because a plain literal would end at the zero character.
  EXPECT_EQ(PrintString(String("a\0b", 3)), "'a'#0'b'");
  EXPECT_EQ(PrintString("''"), "#39#39");
}

// The rows sit on both sides of the switch to an exponent: 1e-5 prints as 0.00001 but 1.5e-7 as
// 1.5E-7, and fifteen digits stay plain while 1e15 becomes 1E15.
TEST(FormPrinter, FormatsFloatsShortestAndReadableBack) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {1.5, "1.5"},
      {-2, "-2"},
      {0.1, "0.1"},
      {1e20, "1E20"},
      {1.5e-7, "1.5E-7"},
      {1e-5, "0.00001"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {-2.5e-300, "-2.5E-300"},
      {1.0 / 3, "0.3333333333333333"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFormFloat(c.value), c.text);
    TFormFileValue back =
        ParseFormFile(String("object A: TA\n X = ") + c.text + "\nend", "").Properties[0].Value;
    // Whole numbers such as -2 are printed without a point and may parse as integers, so both
    // kinds are accepted.
    double read =
        back.Kind == TFormFileValueKind::Float ? back.Float : static_cast<double>(back.Int);
    EXPECT_EQ(read, c.value) << c.text;
  }
  EXPECT_THROW(FormatFormFloat(std::nan("")), EWriteError);
  EXPECT_THROW(FormatFormFloat(std::numeric_limits<double>::infinity()), EWriteError);
}

}  // namespace
}  // namespace vcl
