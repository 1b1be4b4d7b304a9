/*
 * Writes a syntax tree back as form text in the notation the form parser reads. One printer walks
 * the tree recursively, appends to a single output string and tracks the indentation level.
 * Objects and properties indent and end their own lines, while values go on from the current line
 * and break it just for long or nested content. Methods that raise the level lower it again before
 * they return, since the indentation of what follows depends on it.
 */
#include "platform/classes/FormPrinter.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Utf8.h"

namespace vcl {

namespace {

// Counted in bytes of the string itself, without the quotes or the longer #nn forms.
constexpr std::size_t kStringPieceLength = 64;
constexpr std::size_t kBinaryBytesPerLine = 32;

class TFormPrinter {
 public:
  String Print(const TFormFileObject& root) {
    PrintObject(root);
    // Moves the text out, so a printer serves for one tree; PrintFormFile makes a new one per
    // call.
    return std::move(FOut);
  }

 private:
  void WriteIndent() { FOut.append(static_cast<std::size_t>(FLevel) * 2, ' '); }

  void NewLine() {
    FOut += '\n';
    WriteIndent();
  }

  void PrintObject(const TFormFileObject& object) {
    WriteIndent();
    switch (object.Kind) {
      case TFormFileObjectKind::Object:
        FOut += "object ";
        break;
      case TFormFileObjectKind::Inherited:
        FOut += "inherited ";
        break;
      case TFormFileObjectKind::Inline:
        FOut += "inline ";
        break;
    }
    if (!object.Name.empty()) FOut += object.Name + ": ";
    FOut += object.ClassName;
    // Tests whether a position is present, not its value, so position 0 is written as [0].
    if (object.ChildPos) FOut += " [" + std::to_string(*object.ChildPos) + "]";
    FOut += '\n';
    ++FLevel;
    for (const TFormFileProperty& property : object.Properties) PrintProperty(property);
    for (const TFormFileObject& child : object.Children) PrintObject(child);
    --FLevel;
    WriteIndent();
    FOut += "end\n";
  }

  void PrintProperty(const TFormFileProperty& property) {
    WriteIndent();
    FOut += property.Name + " = ";
    PrintValue(property.Value);
    FOut += '\n';
  }

  void PrintValue(const TFormFileValue& value) {
    switch (value.Kind) {
      case TFormFileValueKind::Integer:
        FOut += std::to_string(value.Int);
        break;
      case TFormFileValueKind::Float:
        FOut += FormatFormFloat(value.Float);
        if (value.FloatSuffix != 0) FOut += value.FloatSuffix;
        break;
      case TFormFileValueKind::String:
        PrintString(value.Text);
        break;
      case TFormFileValueKind::Identifier:
        FOut += value.Text;
        break;
      case TFormFileValueKind::Set:
        PrintSet(value);
        break;
      case TFormFileValueKind::Binary:
        PrintBinary(value);
        break;
      case TFormFileValueKind::List:
        PrintList(value);
        break;
      case TFormFileValueKind::Collection:
        PrintCollection(value);
        break;
    }
  }

  // A quote is not plain, so it is written by code rather than doubled: it's becomes 'it'#39's'.
  // Bytes of 0x80 and above fail the test whether char is signed or not.
  static bool IsPlain(char c) { return c >= ' ' && c < 0x7F && c != '\''; }

  // A character as the framework writes it: its code point, a character beyond U+FFFF as its two
  // UTF-16 halves. A byte that is not well-formed UTF-8 is written as its code page 1252
  // character, as it is shown.
  void PrintCharCode(char32_t code) {
    if (code < 0x10000) {
      FOut += '#' + std::to_string(code);
      return;
    }
    // U+1F600 minus 0x10000 is 0xF600. Its upper part is 61, giving 55357, and its low ten bits
    // are 512, giving 56832: #55357#56832, which the lexer joins again.
    code -= 0x10000;
    FOut += '#' + std::to_string(0xD800 + (code >> 10));
    FOut += '#' + std::to_string(0xDC00 + (code & 0x3FF));
  }

  // Runs of printable ASCII go between quotes, other characters as #nn; after every 64 bytes of
  // the string the text goes on in a new piece on the next line.
  void PrintString(const String& text) {
    if (text.empty()) {
      FOut += "''";
      return;
    }
    // Continuation lines are indented one level deeper than the property they belong to.
    ++FLevel;
    if (text.size() > kStringPieceLength) NewLine();
    std::size_t i = 0;
    std::size_t pieceStart = 0;
    while (i < text.size()) {
      if (IsPlain(text[i])) {
        std::size_t runStart = i;
        do {
          ++i;
        } while (i < text.size() && IsPlain(text[i]) && i - pieceStart < kStringPieceLength);
        FOut += '\'';
        FOut.append(text, runStart, i - runStart);
        FOut += '\'';
      } else {
        const TUtf8Char c = DecodeUtf8Char(text, i);
        PrintCharCode(c.Code);
        i += c.Length;
      }
      // A multi-byte character is not split, so a piece may pass the limit: three bytes starting
      // at byte 62 end it at 65. The second test prevents a '+' after the last piece.
      if (i - pieceStart >= kStringPieceLength && i < text.size()) {
        FOut += " +";
        NewLine();
        pieceStart = i;
      }
    }
    --FLevel;
  }

  void PrintSet(const TFormFileValue& value) {
    FOut += '[';
    for (std::size_t i = 0; i < value.Elements().size(); ++i) {
      if (i > 0) FOut += ", ";
      FOut += value.Elements()[i];
    }
    FOut += ']';
  }

  void PrintBinary(const TFormFileValue& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    FOut += '{';
    ++FLevel;
    // From 32 bytes on, the digits start on a line of their own below the brace; 31 bytes stay on
    // the line of the property.
    bool multiLine = value.Bytes().size() >= kBinaryBytesPerLine;
    for (std::size_t i = 0; i < value.Bytes().size(); ++i) {
      if (multiLine && i % kBinaryBytesPerLine == 0) NewLine();
      // The high half comes first, matching how the lexer puts a byte together: 0xAF is written
      // AF.
      FOut += kHex[value.Bytes()[i] >> 4];
      FOut += kHex[value.Bytes()[i] & 15];
    }
    --FLevel;
    FOut += '}';
  }

  void PrintList(const TFormFileValue& value) {
    FOut += '(';
    ++FLevel;
    for (const TFormFileValue& item : value.Items()) {
      NewLine();
      PrintValue(item);
    }
    --FLevel;
    // The bracket follows the last item on its line, so an empty list is simply ().
    FOut += ')';
  }

  void PrintCollection(const TFormFileValue& value) {
    FOut += '<';
    ++FLevel;
    for (const TFormFileItem& item : value.CollectionItems()) {
      NewLine();
      FOut += "item";
      if (item.Order) FOut += " [" + std::to_string(*item.Order) + "]";
      // A bare line feed, not NewLine, because PrintProperty and the closing WriteIndent add their
      // own indentation.
      FOut += '\n';
      ++FLevel;
      for (const TFormFileProperty& property : item.Properties) PrintProperty(property);
      --FLevel;
      WriteIndent();
      FOut += "end";
    }
    --FLevel;
    FOut += '>';
  }

  String FOut;
  int FLevel = 0;
};

// "1.5e-07" -> "1.5E-7", "1e+20" -> "1E20".
String PascalExponent(std::string_view scientific) {
  // The argument must contain an 'e', which the scientific format of to_chars always writes.
  std::size_t e = scientific.find('e');
  String result(scientific.substr(0, e));
  result += 'E';
  std::size_t digits = e + 1;
  if (scientific[digits] == '-') result += '-';
  if (scientific[digits] == '-' || scientific[digits] == '+') ++digits;
  while (digits + 1 < scientific.size() && scientific[digits] == '0') ++digits;
  result += scientific.substr(digits);
  return result;
}

}  // namespace

String FormatFormFloat(double value) {
  // Infinity and NaN have no notation in the lexer's numbers.
  if (!std::isfinite(value)) throw EWriteError("a float value must be finite to be written");
  // "-0" would read back as the integer 0.
  if (value == 0 && std::signbit(value)) return "-0.0";
  char buffer[64];
  double magnitude = std::fabs(value);
  // Zero is named apart because it lies below 1e-5 and would otherwise get an exponent. So 0.00001
  // is written in full, 0.000001 as 1E-6, and 1e15 as 1E15.
  bool fixed = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e15);
  auto format = fixed ? std::chars_format::fixed : std::chars_format::scientific;
  // Without a precision, to_chars gives the shortest digits that read back as the same double, at
  // most 17. With a sign, a point and a few zeros or an exponent they fit well within 64
  // characters, so just the end pointer is used.
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, format).ptr;
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  return fixed ? String(text) : PascalExponent(text);
}

String PrintFormFile(const TFormFileObject& root) { return TFormPrinter().Print(root); }

}  // namespace vcl
