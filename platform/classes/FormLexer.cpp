#include "platform/classes/FormLexer.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/rtl/Exception.h"
#include "platform/rtl/StringUtils.h"

namespace vcl {

namespace {

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

constexpr std::uint32_t kMaxCodePoint = 0x10FFFF;

}  // namespace

char UnicodeToCodePage1252(std::uint32_t codePoint) {
  // Code page 1252 is Latin-1 except for 0x80..0x9F, which hold these characters.
  static constexpr std::uint16_t kHighControls[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<char>(codePoint);
  }
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] != 0 && kHighControls[i] == codePoint) return static_cast<char>(0x80 + i);
  }
  return '?';
}

String DescribeFormToken(const TFormToken& token) {
  switch (token.Kind) {
    case TFormTokenKind::Symbol:
      return "'" + token.Text + "'";
    case TFormTokenKind::Integer:
    case TFormTokenKind::Float:
      return "number";
    case TFormTokenKind::String:
      return "string";
    case TFormTokenKind::Binary:
      return "binary value";
    case TFormTokenKind::Char: {
      auto code = static_cast<unsigned char>(token.Char);
      if (code < 0x20 || code >= 0x7F) return "character #" + std::to_string(code);
      return "'" + String(1, token.Char) + "'";
    }
    case TFormTokenKind::End:
      break;
  }
  return "end of file";
}

TFormLexer::TFormLexer(std::string_view text, const String& fileName, const TFormFileLimits& limits)
    : FText(text), FFileName(fileName), FLimits(limits) {
  Next();
}

bool TFormLexer::IsKeyword(std::string_view keyword) const {
  return FToken.Kind == TFormTokenKind::Symbol && SameText(FToken.Text, keyword);
}

void TFormLexer::Error(TFormFilePos pos, const String& message) const {
  throw EParserError(FormFileMessage(FFileName, pos, message));
}

void TFormLexer::Expected(const String& what) const {
  Error(FToken.Pos, what + " expected but " + DescribeFormToken(FToken) + " found");
}

char TFormLexer::Peek(std::size_t ahead) const {
  std::size_t at = FOffset + ahead;
  return at < FText.size() ? FText[at] : '\0';
}

void TFormLexer::Advance() {
  if (FText[FOffset] == '\n') {
    ++FLine;
    FLineStart = FOffset + 1;
  }
  ++FOffset;
}

void TFormLexer::SkipBlanks() {
  while (FOffset < FText.size() && IsBlank(FText[FOffset])) Advance();
}

TFormToken TFormLexer::TakeToken() {
  TFormToken token = std::move(FToken);
  Next();
  return token;
}

void TFormLexer::Next() {
  SkipBlanks();
  FToken = TFormToken();
  FToken.Pos = Here();
  if (FOffset >= FText.size()) return;
  char c = FText[FOffset];
  if (IsIdentStart(c)) {
    ReadSymbol();
  } else if (IsDigit(c) || c == '$' || (c == '-' && (IsDigit(Peek(1)) || Peek(1) == '$'))) {
    ReadNumber();
  } else if (c == '\'' || c == '#') {
    ReadString();
  } else if (c == '{') {
    ReadBinary();
  } else {
    FToken.Kind = TFormTokenKind::Char;
    FToken.Char = c;
    Advance();
  }
}

void TFormLexer::ReadSymbol() {
  FToken.Kind = TFormTokenKind::Symbol;
  std::size_t start = FOffset;
  while (true) {
    while (IsIdentChar(Peek())) Advance();
    if (Peek() != '.') break;
    Advance();
    if (!IsIdentStart(Peek())) Error(Here(), "identifier expected after '.'");
  }
  FToken.Text.assign(FText.substr(start, FOffset - start));
}

void TFormLexer::ReadNumber() {
  bool negative = Peek() == '-';
  if (negative) Advance();
  if (Peek() == '$') return ReadHexInteger(negative);

  std::size_t start = FOffset - (negative ? 1 : 0);
  bool isFloat = false;
  while (IsDigit(Peek())) Advance();
  if (Peek() == '.' && IsDigit(Peek(1))) {
    isFloat = true;
    Advance();
    while (IsDigit(Peek())) Advance();
  }
  if ((Peek() == 'e' || Peek() == 'E') &&
      (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
    isFloat = true;
    Advance();
    if (Peek() == '+' || Peek() == '-') Advance();
    while (IsDigit(Peek())) Advance();
  }
  std::string_view digits = FText.substr(start, FOffset - start);
  char suffix = Peek();
  if (suffix == 's' || suffix == 'S' || suffix == 'c' || suffix == 'C' || suffix == 'd' ||
      suffix == 'D') {
    if (!IsIdentChar(Peek(1))) {
      isFloat = true;
      FToken.FloatSuffix = static_cast<char>(suffix | 0x20);
      Advance();
    }
  }
  if (IsIdentChar(Peek()) || Peek() == '.') Error(FToken.Pos, "invalid number");

  // from_chars takes no leading '+' and no exponent '+', both of which were accepted above.
  String text(digits);
  if (auto plus = text.find("e+"); plus != String::npos) text.erase(plus + 1, 1);
  if (auto plus = text.find("E+"); plus != String::npos) text.erase(plus + 1, 1);
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (isFloat) {
    FToken.Kind = TFormTokenKind::Float;
    auto [end, error] = std::from_chars(first, last, FToken.Float);
    if (error != std::errc() || end != last) Error(FToken.Pos, "float value out of range");
  } else {
    FToken.Kind = TFormTokenKind::Integer;
    auto [end, error] = std::from_chars(first, last, FToken.Int);
    if (error != std::errc() || end != last) Error(FToken.Pos, "integer value out of range");
  }
}

void TFormLexer::ReadHexInteger(bool negative) {
  Advance();  // '$'
  if (HexDigit(Peek()) < 0) Error(FToken.Pos, "invalid number");
  std::uint64_t value = 0;
  int digits = 0;
  while (HexDigit(Peek()) >= 0) {
    // Leading zeros are free: colours are often written $00FF8000.
    if (value != 0 || HexDigit(Peek()) != 0) ++digits;
    if (digits > 16) Error(FToken.Pos, "integer value out of range");
    value = value * 16 + static_cast<std::uint64_t>(HexDigit(Peek()));
    Advance();
  }
  if (IsIdentChar(Peek()) || Peek() == '.') Error(FToken.Pos, "invalid number");
  FToken.Kind = TFormTokenKind::Integer;
  // Sixteen hex digits are a bit pattern, as in Pascal: $FFFFFFFFFFFFFFFF is -1.
  FToken.Int = static_cast<Int64>(value);
  if (negative) FToken.Int = static_cast<Int64>(0 - value);
}

void TFormLexer::ReadString() {
  FToken.Kind = TFormTokenKind::String;
  while (Peek() == '\'' || Peek() == '#') {
    if (Peek() == '\'') {
      ReadQuoted(FToken.Text);
    } else {
      ReadCharCode(FToken.Text);
    }
    CheckStringLength(FToken.Text, FToken.Pos);
  }
}

void TFormLexer::ReadQuoted(String& text) {
  TFormFilePos start = Here();
  Advance();  // opening quote
  while (true) {
    char c = Peek();
    if (FOffset >= FText.size() || c == '\n' || c == '\r') Error(start, "unterminated string");
    Advance();
    if (c == '\'') {
      if (Peek() != '\'') return;
      Advance();
    }
    text += c;
  }
}

void TFormLexer::ReadCharCode(String& text) {
  TFormFilePos start = Here();
  Advance();  // '#'
  bool hex = Peek() == '$';
  if (hex) Advance();
  int base = hex ? 16 : 10;
  auto digit = [&](char c) { return hex ? HexDigit(c) : (IsDigit(c) ? c - '0' : -1); };
  if (digit(Peek()) < 0) Error(start, "invalid character code");
  std::uint32_t code = 0;
  while (digit(Peek()) >= 0) {
    code = code * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit(Peek()));
    if (code > kMaxCodePoint) Error(start, "invalid character code");
    Advance();
  }
  // Codes up to 255 are the code page's own bytes; larger ones are Unicode characters.
  text += code <= 0xFF ? static_cast<char>(code) : UnicodeToCodePage1252(code);
}

void TFormLexer::CheckStringLength(const String& text, TFormFilePos start) const {
  if (text.size() > FLimits.MaxStringLength) {
    Error(start, "string longer than " + std::to_string(FLimits.MaxStringLength) + " bytes");
  }
}

void TFormLexer::ReadBinary() {
  FToken.Kind = TFormTokenKind::Binary;
  Advance();  // '{'
  while (true) {
    SkipBlanks();
    if (Peek() == '}') break;
    if (FOffset >= FText.size()) Error(Here(), "'}' expected but end of file found");
    int high = HexDigit(Peek());
    int low = HexDigit(Peek(1));
    if (high < 0 || low < 0) Error(Here(), "invalid binary value");
    if (FToken.Bytes.size() >= FLimits.MaxBinaryLength) {
      Error(FToken.Pos,
            "binary value longer than " + std::to_string(FLimits.MaxBinaryLength) + " bytes");
    }
    FToken.Bytes.push_back(static_cast<Byte>(high * 16 + low));
    Advance();
    Advance();
  }
  Advance();  // '}'
}

}  // namespace vcl
