/*
 * Checks the parser that turns the text of a form file into a tree of objects, properties and
 * typed values. Most tests run a table of short texts, through ParseValue when only one value
 * matters, and compare the kind, content and position of the result. The failing cases compare
 * messages, which carry the file name, line and column. The last test lowers every limit so that
 * small inputs can reach and cross it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/classes/FormParser.h"
#include "platform/rtl/Exception.h"

namespace vcl {
namespace {

using ::testing::HasSubstr;

TFormFileValue ParseValue(const String& valueText) {
  TFormFileObject root = ParseFormFile("object A: TA\n  P = " + valueText + "\nend\n", "t.txt");
  return root.Properties.at(0).Value;
}

TEST(FormParser, ReadsObjectsPropertiesAndChildrenWithPositions) {
  TFormFileObject root = ParseFormFile(
      "object Main: TMain\n"
      "  Font.Name = 'Arial'\n"
      "  OnClick = MainClick\n"
      "  object Panel1: TPanel\n"
      "    inherited Label1: TLabel [2]\n"
      "    end\n"
      "    inline TFrame\n"
      "    END\n"
      "  end\n"
      "end\n",
      "main.txt");
  EXPECT_EQ(root.Kind, TFormFileObjectKind::Object);
  EXPECT_EQ(root.Name, "Main");
  EXPECT_EQ(root.ClassName, "TMain");
  ASSERT_EQ(root.Properties.size(), 2u);
  // The dotted path stays one name; the parser does not split it into an object and its property.
  EXPECT_EQ(root.Properties[0].Name, "Font.Name");
  EXPECT_EQ(root.Properties[0].Pos.Line, 2);
  EXPECT_EQ(root.Properties[0].Pos.Column, 3);
  // Lines and columns count from 1: two spaces put the name at column 3, and its nine letters and
  // " = " put the quote at 15.
  EXPECT_EQ(root.Properties[0].Value.Pos.Column, 15);
  EXPECT_EQ(root.Properties[1].Value.Kind, TFormFileValueKind::Identifier);
  EXPECT_EQ(root.Properties[1].Value.Text, "MainClick");

  ASSERT_EQ(root.Children.size(), 1u);
  const TFormFileObject& panel = root.Children[0];
  EXPECT_EQ(panel.Name, "Panel1");
  ASSERT_EQ(panel.Children.size(), 2u);
  EXPECT_EQ(panel.Children[0].Kind, TFormFileObjectKind::Inherited);
  // The number in brackets after the class name.
  EXPECT_EQ(panel.Children[0].ChildPos, 2);
  EXPECT_EQ(panel.Children[1].Kind, TFormFileObjectKind::Inline);
  // A single word without a colon is the class name, and the object name stays empty. The
  // upper-case END that closes this object shows that keywords ignore case.
  EXPECT_EQ(panel.Children[1].Name, "");
  EXPECT_EQ(panel.Children[1].ClassName, "TFrame");
  EXPECT_EQ(panel.Children[1].Pos.Line, 7);
}

TEST(FormParser, DecodesStrings) {
  // Quoted parts and # codes that touch, or are joined by +, form one string. $ marks a
  // hexadecimal code: $41 is 65, the letter A. The halves 55357 and 56832 are D83D and DE00 in
  // hex, which combine to 10000 + 3D * 400 + 200 = 1F600.
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"''", ""},
      {"'Don''t'", "Don't"},
      {"'Don'#39't'", "Don't"},
      {"'a'#13#10'b'", "a\r\nb"},
      {"#$41#66", "AB"},
      {"'a' +\n    'b' + #67", "abC"},
      {"#233", "\u00E9"},  // codes are Unicode characters, read into UTF-8
      {"#8364#$416", "\u20AC\u0416"},
      {"#20013", "\u4E2D"},
      {"#55357#56832", "\U0001F600"},  // UTF-16 halves, as the framework writes them
      {"#55357'x'",
       "\uFFFD"
       "x"},  // a half without its partner
      {"#56832", "\uFFFD"},
      {"'Gr\u00FC\u00DFe \u03A9 \u0416'", "Gr\u00FC\u00DFe \u03A9 \u0416"},  // UTF-8 as it is
      {"'caf\xE9 \x80'", "caf\u00E9 \u20AC"},  // bytes that are no UTF-8 read as code page 1252
  };
  for (const Case& c : cases) {
    // The case marked as code page 1252 is one value: a byte that is no valid UTF-8 changes how it
    // is read instead of raising an error.
    TFormFileValue value = ParseValue(c.text);
    EXPECT_EQ(value.Kind, TFormFileValueKind::String) << c.text;
    EXPECT_EQ(value.Text, c.expected) << c.text;
  }
}

TEST(FormParser, SkipsAByteOrderMarkAndCountsPositionsAfterIt) {
  const TFormFileObject root =
      ParseFormFile("\xEF\xBB\xBFobject Form1: TForm\n  Caption = 'x'\nend\n", "bom.dfm");
  EXPECT_EQ(root.Name, "Form1");
  EXPECT_EQ(root.Pos.Line, 1);
  // The three bytes of the mark take up no columns, so "object" still starts at 1.
  EXPECT_EQ(root.Pos.Column, 1);
  try {
    // The same must hold for the position in an error message.
    ParseFormFile("\xEF\xBB\xBF@", "bom.dfm");
    FAIL() << "no error";
  } catch (const EParserError& e) {
    EXPECT_THAT(e.Message(), ::testing::StartsWith("bom.dfm:1:1: "));
  }
}

TEST(FormParser, ReadsNumbers) {
  struct Case {
    const char* text;
    TFormFileValueKind kind;
    Int64 integer;
    double floating;
    // In lower case whatever the text has, and 0 if there is none. A suffix makes the number a
    // float even without a point, so 3C is 3.0 with 'c'.
    char suffix;
  } cases[] = {
      {"42", TFormFileValueKind::Integer, 42, 0, 0},
      {"-7", TFormFileValueKind::Integer, -7, 0, 0},
      {"$00FF8000", TFormFileValueKind::Integer, 0xFF8000, 0, 0},
      {"-$10", TFormFileValueKind::Integer, -16, 0, 0},
      {"9223372036854775807", TFormFileValueKind::Integer, INT64_MAX, 0, 0},
      {"1.5", TFormFileValueKind::Float, 0, 1.5, 0},
      {"-0.25", TFormFileValueKind::Float, 0, -0.25, 0},
      {"2E-7", TFormFileValueKind::Float, 0, 2e-7, 0},
      {"1.5e+3", TFormFileValueKind::Float, 0, 1500, 0},
      {"2.5s", TFormFileValueKind::Float, 0, 2.5, 's'},
      {"3C", TFormFileValueKind::Float, 0, 3, 'c'},
  };
  for (const Case& c : cases) {
    TFormFileValue value = ParseValue(c.text);
    EXPECT_EQ(value.Kind, c.kind) << c.text;
    // Only the field that belongs to the kind is compared; the other one in the table is a filler.
    if (c.kind == TFormFileValueKind::Integer) {
      EXPECT_EQ(value.Int, c.integer) << c.text;
    } else {
      // An exact comparison, so the parser has to arrive at the same double as the compiler does
      // for 2e-7.
      EXPECT_EQ(value.Float, c.floating) << c.text;
    }
    EXPECT_EQ(value.FloatSuffix, c.suffix) << c.text;
  }
}

TEST(FormParser, ReadsCompositeValues) {
  TFormFileValue set = ParseValue("[fsBold, fsItalic]");
  EXPECT_EQ(set.Kind, TFormFileValueKind::Set);
  // Elements stay as names in the order written; the parser does not know the enumeration behind
  // them.
  EXPECT_EQ(set.Elements(), (std::vector<String>{"fsBold", "fsItalic"}));
  EXPECT_TRUE(ParseValue("[]").Elements().empty());

  // Line breaks between the digits are skipped and both letter cases count, so "0A1b" and "FF"
  // make three bytes.
  TFormFileValue binary = ParseValue("{\n    0A1b\n    FF}");
  EXPECT_EQ(binary.Kind, TFormFileValueKind::Binary);
  EXPECT_EQ(binary.Bytes(), (std::vector<Byte>{0x0A, 0x1B, 0xFF}));
  EXPECT_TRUE(ParseValue("{}").Bytes().empty());

  // Elements are separated by blanks alone, may differ in kind and may be lists themselves.
  TFormFileValue list = ParseValue("(\n 'a'\n 1\n (x))");
  EXPECT_EQ(list.Kind, TFormFileValueKind::List);
  ASSERT_EQ(list.Items().size(), 3u);
  EXPECT_EQ(list.Items()[0].Text, "a");
  EXPECT_EQ(list.Items()[1].Int, 1);
  EXPECT_EQ(list.Items()[2].Items().at(0).Text, "x");

  TFormFileValue collection = ParseValue(
      "<\n"
      "    item\n"
      "      Caption = 'One'\n"
      "      Items = <>\n"
      "    end\n"
      "    item [3]\n"
      "    end>");
  EXPECT_EQ(collection.Kind, TFormFileValueKind::Collection);
  ASSERT_EQ(collection.CollectionItems().size(), 2u);
  const TFormFileItem& first = collection.CollectionItems()[0];
  // Without a number in brackets the order is absent, which is not the same as 0.
  EXPECT_FALSE(first.Order.has_value());
  ASSERT_EQ(first.Properties.size(), 2u);
  EXPECT_EQ(first.Properties[0].Value.Text, "One");
  EXPECT_TRUE(first.Properties[1].Value.CollectionItems().empty());
  // The number is kept as written: this is the second item, yet its order is 3.
  EXPECT_EQ(collection.CollectionItems()[1].Order, 3);
}

TEST(FormParser, MalformedTextNamesPlaceAndExpectation) {
  // The position is that of the token that does not fit: in "  X 1" the number stands at column 5.
  // Unterminated strings and bad numbers are reported where they start, a binary value at the bad
  // digit, which for {0A1} is the unpaired 1 at column 10. At the end of the file the message also
  // names the innermost object or item still open, so a missing end can be traced to its opening
  // line.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "f.txt:1:1: 'object' expected but end of file found"},
      {"object A: TA\n  X 1\nend", "f.txt:2:5: '=' expected but number found"},
      {"object A: TA\n  X = \nend", "f.txt:3:1: value expected but 'end' found"},
      {"object A: TA\n  X = 1\n",
       "f.txt:3:1: 'end' expected but end of file found: A (opened at line 1) is not closed"},
      {"object A: TA\n  object B: TB\n    X = 1\nend\n",
       "f.txt:5:1: 'end' expected but end of file found: A (opened at line 1) is not closed"},
      {"object A: TA\n  object TB\n",
       "f.txt:3:1: 'end' expected but end of file found: TB (opened at line 2) is not closed"},
      {"object A: TA\n  Items = <\n    item\n      X = 1\n",
       "f.txt:5:1: 'end' expected but end of file found: the item opened at line 3 is not closed"},
      {"object A: TA\n  X = 'abc\nend", "f.txt:2:7: unterminated string"},
      {"object A: TA\n  X = 'a' + 1\nend", "f.txt:2:13: string expected but number found"},
      {"object A: TA\n  X = {0A1}\nend", "f.txt:2:10: invalid binary value"},
      {"object A: TA\n  X = {0AZZ}\nend", "f.txt:2:10: invalid binary value"},
      {"object A: TA\n  X = {0A", "f.txt:2:10: '}' expected but end of file found"},
      {"object A: TA\n  X = [a b]\nend", "f.txt:2:10: ',' or ']' expected but 'b' found"},
      {"object A: TA\n  X = [a, 1]\nend", "f.txt:2:11: set element expected but number found"},
      {"object A: TA\n  X = <\n  Y = 1>\nend", "f.txt:3:3: 'item' or '>' expected but 'Y'"},
      {"object A: TA\n  X = <item Y = 1>\nend", "f.txt:2:18: property or 'end' expected but '>'"},
      {"object A: TA\n  X = 99999999999999999999\nend", "f.txt:2:7: integer value out of range"},
      {"object A: TA\n  X = 12ab\nend", "f.txt:2:7: invalid number"},
      {"object A: TA\n  X = #\nend", "f.txt:2:7: invalid character code"},
      {"object A: TA\n  X = Font.\nend", "f.txt:2:12: identifier expected after '.'"},
      {"object A: TA\n  object B: TB\n  end\n  X = 1\nend",
       "f.txt:4:3: 'object' or 'end' expected but 'X'"},
      {"object A: TA\nend\nobject B: TB\nend", "f.txt:3:1: end of file expected but 'object'"},
      {"object A: T.A\nend", "f.txt:1:11: class name expected but 'T.A' found"},
      {"object A TA\nend", "f.txt:2:1: '=' expected but 'end' found"},
      {"object A: TA\n  X = \x01\nend", "f.txt:2:7: value expected but character #1 found"},
  };
  for (const Case& c : cases) {
    try {
      ParseFormFile(c.text, "f.txt");
      // Unlike FAIL this does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const EParserError& e) {
      // A substring match, so an entry may stop before the end of the full message.
      EXPECT_THAT(e.Message(), HasSubstr(c.message)) << c.text;
    }
  }
}

TEST(FormParser, LimitsRaiseParserErrors) {
  TFormFileLimits limits;
  // Objects and lists share one count. Object A is level 1, so in ((())) the third parenthesis, at
  // column 8, is level 4 and fails.
  limits.MaxDepth = 3;
  // Counts the joined string, not its parts: 'abc' + 'de' has 5 bytes and is reported at the start
  // of the value.
  limits.MaxStringLength = 4;
  limits.MaxBinaryLength = 2;
  // Applies to lists and sets alike; the error points to the opening bracket, not to the element
  // that is too many.
  limits.MaxListLength = 2;
  // Counted per object and also per collection item, where the third property is the one reported.
  limits.MaxProperties = 2;
  limits.MaxChildren = 1;
  // Concerns the whole text. The last case would be a valid form without its trailing blanks, and
  // its error points to 1:1.
  limits.MaxFileSize = 200;
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"object A: TA\n object B: TB\n  object C: TC\n   object D: TD\n   end\n  end\n end\nend",
       "f.txt:4:4: nesting deeper than 3 levels"},
      {"object A: TA\n X = ((()))\nend", "f.txt:2:8: nesting deeper than 3 levels"},
      {"object A: TA\n X = 'abcde'\nend", "f.txt:2:6: string longer than 4 bytes"},
      {"object A: TA\n X = 'abc' + 'de'\nend", "f.txt:2:6: string longer than 4 bytes"},
      {"object A: TA\n X = {010203}\nend", "f.txt:2:6: binary value longer than 2 bytes"},
      {"object A: TA\n X = (1 2 3)\nend", "f.txt:2:6: more than 2 elements"},
      {"object A: TA\n X = [a, b, c]\nend", "f.txt:2:6: more than 2 elements"},
      {"object A: TA\n X = 1\n Y = 2\n Z = 3\nend", "f.txt:4:2: more than 2 properties in one object"},
      {"object A: TA\n Items = <item X = 1 Y = 2 Z = 3 end>\nend",
       "f.txt:2:28: more than 2 properties in one object"},
      {"object A: TA\n object B: TB\n end\n object C: TC\n end\nend",
       "f.txt:4:2: more than 1 objects inside one object"},
      {"object A: TA\n X = 'abc'\nend\n                                                        "
       "                                                                                   "
       "                                                                                   ",
       "f.txt:1:1: the form file of 250 bytes is over the limit of 200 bytes"},
  };
  for (const Case& c : cases) {
    EXPECT_THAT([&] { ParseFormFile(c.text, "f.txt", limits); },
                ::testing::ThrowsMessage<EParserError>(HasSubstr(c.message)))
        << c.text;
  }
  // Right at the limits everything is accepted.
  TFormFileObject root = ParseFormFile(
      "object A: TA\n X = (('abcd' {0102}))\n Y = [a, b]\n object B: TB\n end\nend", "f.txt",
      limits);
  // The input meets each nesting and count limit exactly: object and two lists make 3 levels,
  // 'abcd' has 4 bytes, {0102} has 2, the inner list and the set have 2 elements, and A has 2
  // properties and 1 child.
  EXPECT_EQ(root.Properties[0].Value.Items()[0].Items()[0].Text, "abcd");
}

}  // namespace
}  // namespace vcl
