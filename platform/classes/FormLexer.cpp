/*
 * Turns form text into tokens, holding one current token at a time. Next skips blanks and picks a
 * reader by the first character; the reader fills the current token and leaves the offset just
 * past it. Advance keeps the line count and line start up to date, from which token and error
 * positions are worked out. Strings are decoded to UTF-8 and binary values to bytes on the way,
 * with their size limits checked as they grow. Malformed input ends the scan with EParserError.
 */
#include "platform/classes/FormLexer.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/rtl/Exception.h"
#include "platform/rtl/StringUtils.h"
#include "platform/rtl/Utf8.h"

namespace vcl {

namespace {

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The value of each byte as a hex digit, -1 for the others.
constexpr std::array<signed char, 256> kHexDigits = [] {
  std::array<signed char, 256> digits{};
  for (int c = 0; c < 256; ++c) {
    digits[std::size_t(c)] = c >= '0' && c <= '9'   ? static_cast<signed char>(c - '0')
                             : c >= 'A' && c <= 'F' ? static_cast<signed char>(c - 'A' + 10)
                             : c >= 'a' && c <= 'f' ? static_cast<signed char>(c - 'a' + 10)
                                                    : static_cast<signed char>(-1);
  }
  return digits;
}();

// The cast matters: where char is signed, a byte of 0x80 or more is negative and would index
// before the table.
int HexDigit(char c) { return kHexDigits[static_cast<unsigned char>(c)]; }

constexpr std::uint32_t kMaxCodePoint = 0x10FFFF;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsHighSurrogate(std::uint32_t code) { return code >= 0xD800 && code <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t code) { return code >= 0xDC00 && code <= 0xDFFF; }

}  // namespace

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
      // A control or non-ASCII byte is named by its number, so that the message stays printable:
      // byte 7 reads as character #7.
      if (code < 0x20 || code >= 0x7F) return String("character #").append(std::to_string(code));
      return String("'").append(1, token.Char).append("'");
    }
    case TFormTokenKind::End:
      break;
  }
  return "end of file";
}

TFormLexer::TFormLexer(std::string_view text, const String& fileName, const TFormFileLimits& limits)
    : FText(text), FFileName(fileName), FLimits(limits) {
  // Editors may start a UTF-8 file with a byte-order mark; positions count from after it.
  if (FText.starts_with(kByteOrderMark)) FText.remove_prefix(kByteOrderMark.size());
  // Loads the first token, so Token() is valid once the constructor returns; malformed text at the
  // start throws from here.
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

// Gives '\0' past the end of the text, which lets the readers look ahead without a length test. A
// NUL byte in the text looks the same, so loops that must tell the two apart also compare FOffset
// with the size.
char TFormLexer::Peek(std::size_t ahead) const {
  std::size_t at = FOffset + ahead;
  return at < FText.size() ? FText[at] : '\0';
}

// Needs FOffset to be inside the text, as it reads the byte there. With a line feed at offset 4
// the next line starts at 5, so the byte at 5 gets column 1; columns count bytes, not characters.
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

// References got from Token() point at FToken, so after this call they show the following token.
TFormToken TFormLexer::TakeToken() {
  TFormToken token = std::move(FToken);
  Next();
  return token;
}

void TFormLexer::Next() {
  SkipBlanks();
  // A default token has the kind End, so returning at the end of the text needs no further step,
  // and calling Next again there gives End again.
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

// Next has already checked the first character. A dot must be followed by the start of another
// identifier, so Font.Name is one symbol while Font.1 is an error.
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

  // The minus sign stays in the converted text, so the lowest value, -9223372036854775808, is
  // accepted although its magnitude alone would not fit.
  std::size_t start = FOffset - (negative ? 1 : 0);
  bool isFloat = false;
  while (IsDigit(Peek())) Advance();
  // A dot counts as a decimal point just when a digit follows; the dot of "1." is left unread and
  // fails the check for trailing characters below.
  if (Peek() == '.' && IsDigit(Peek(1))) {
    isFloat = true;
    Advance();
    while (IsDigit(Peek())) Advance();
  }
  // Looks up to two characters ahead before taking the 'e', so that "1e" or "1e+" is not read as a
  // number with an empty exponent but refused below.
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
    // The letter is a suffix when the word ends there: 12s is the float 12 with suffix 's', while
    // 12days is an invalid number. The digits were cut out before this, so the conversion does not
    // see the suffix.
    if (!IsIdentChar(Peek(1))) {
      isFloat = true;
      // Setting bit 0x20 turns the ASCII letter to lower case, so S and s are stored alike.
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
    // The scan above let through well-formed numbers, so what fails here is the range, as with
    // 1e999.
    if (error != std::errc() || end != last) Error(FToken.Pos, "float value out of range");
  } else {
    FToken.Kind = TFormTokenKind::Integer;
    auto [end, error] = std::from_chars(first, last, FToken.Int);
    if (error != std::errc() || end != last) Error(FToken.Pos, "integer value out of range");
  }
}

// Starts at the '$', with a minus sign already taken by ReadNumber.
void TFormLexer::ReadHexInteger(bool negative) {
  Advance();  // '$'
  if (HexDigit(Peek()) < 0) Error(FToken.Pos, "invalid number");
  std::uint64_t value = 0;
  int digits = 0;
  while (HexDigit(Peek()) >= 0) {
    // Leading zeros are free: colours are often written $00FF8000.
    if (value != 0 || HexDigit(Peek()) != 0) ++digits;
    // Counted from the first nonzero digit, $00FF8000 has six digits. Stopping at the seventeenth,
    // before it is multiplied in, keeps the value within 64 bits.
    if (digits > 16) Error(FToken.Pos, "integer value out of range");
    value = value * 16 + static_cast<std::uint64_t>(HexDigit(Peek()));
    Advance();
  }
  if (IsIdentChar(Peek()) || Peek() == '.') Error(FToken.Pos, "invalid number");
  FToken.Kind = TFormTokenKind::Integer;
  // Sixteen hex digits are a bit pattern, as in Pascal: $FFFFFFFFFFFFFFFF is -1.
  FToken.Int = static_cast<Int64>(value);
  // Subtracting as unsigned avoids signed overflow: -$10 gives -16, and -$8000000000000000 gives
  // the lowest Int64.
  if (negative) FToken.Int = static_cast<Int64>(0 - value);
}

void TFormLexer::ReadString() {
  FToken.Kind = TFormTokenKind::String;
  // The framework writes a character beyond U+FFFF as the two UTF-16 halves, #55357#56832; a
  // half without its partner becomes U+FFFD.
  std::uint32_t pendingHigh = 0;
  auto flushPending = [&] {
    if (pendingHigh != 0) AppendUtf8(FToken.Text, pendingHigh);
    pendingHigh = 0;
  };
  while (Peek() == '\'' || Peek() == '#') {
    if (Peek() == '\'') {
      // A quoted piece ends the wait for a low half, and the waiting half must be written before
      // the new text to keep the order.
      flushPending();
      ReadQuoted(FToken.Text);
    } else {
      const std::uint32_t code = ReadCharCode();
      if (IsLowSurrogate(code) && pendingHigh != 0) {
        // For #55357#56832: 55357 - 0xD800 is 61, shifted it is 62464; 56832 - 0xDC00 is 512; with
        // 0x10000 added the sum is 128512, or U+1F600.
        AppendUtf8(FToken.Text, 0x10000 + ((pendingHigh - 0xD800) << 10) + (code - 0xDC00));
        pendingHigh = 0;
      } else {
        flushPending();
        if (IsHighSurrogate(code)) {
          pendingHigh = code;
        } else {
          AppendUtf8(FToken.Text, code);
        }
      }
    }
    // Checked after each piece, in UTF-8 bytes, so a long run of pieces stops soon after it passes
    // the limit.
    CheckStringLength(FToken.Text, FToken.Pos);
  }
  // The string may end on a high half that still waits for its partner.
  flushPending();
}

// The text is UTF-8; a byte that is not well-formed UTF-8 is read as its code page 1252
// character, so files saved by older single-byte editors keep their accents.
void TFormLexer::ReadQuoted(String& text) {
  TFormFilePos start = Here();
  Advance();  // opening quote
  while (true) {
    char c = Peek();
    // The end is tested by offset, because Peek gives '\0' for a NUL byte too. A line end also
    // closes off the string, so a forgotten quote is reported where the string opened and does not
    // swallow the following lines.
    if (FOffset >= FText.size() || c == '\n' || c == '\r') Error(start, "unterminated string");
    if (static_cast<unsigned char>(c) >= 0x80) {
      const TUtf8Char decoded = DecodeUtf8Char(FText, FOffset);
      // A well-formed character above ASCII takes at least two bytes, so length 1 marks a stray
      // byte whose code must be encoded anew: byte 0xE9 becomes the two bytes of U+00E9. Longer
      // sequences are copied as they are.
      if (decoded.Length == 1) {
        AppendUtf8(text, decoded.Code);
      } else {
        text.append(FText.substr(FOffset, decoded.Length));
      }
      for (std::size_t i = 0; i < decoded.Length; ++i) Advance();
      continue;
    }
    Advance();
    if (c == '\'') {
      // A doubled quote stands for one: the second is skipped and c, still a quote, is added
      // below, so 'it''s' gives it's.
      if (Peek() != '\'') return;
      Advance();
    }
    text += c;
  }
}

// `#nnn` and `#$hhh` are Unicode code points (UTF-16 halves are paired by ReadString).
std::uint32_t TFormLexer::ReadCharCode() {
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
    // Testing after each digit keeps the code at or below 0x10FFFF before the next multiplication,
    // so 32 bits cannot overflow however many digits follow.
    if (code > kMaxCodePoint) Error(start, "invalid character code");
    Advance();
  }
  return code;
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
    // The pairs of a line in one run: hex digits are never line ends, so the line stays.
    const std::size_t runStart = FOffset;
    while (FOffset + 1 < FText.size()) {
      const int high = HexDigit(FText[FOffset]);
      const int low = HexDigit(FText[FOffset + 1]);
      // Both digits of a byte must be adjacent. In {ABC} the pair AB is stored and the run stops
      // at C; the next round finds no pair there and reports an error.
      if (high < 0 || low < 0) break;
      // Tested before the byte is added, so a value of exactly MaxBinaryLength bytes passes.
      if (FToken.Bytes.size() >= FLimits.MaxBinaryLength) {
        Error(FToken.Pos,
              "binary value longer than " + std::to_string(FLimits.MaxBinaryLength) + " bytes");
      }
      FToken.Bytes.push_back(static_cast<Byte>(high * 16 + low));
      FOffset += 2;
    }
    // No progress means a character that is neither blank, brace nor the start of a pair; without
    // this error the outer loop would stay on it forever.
    if (FOffset == runStart) Error(Here(), "invalid binary value");
  }
  Advance();  // '}'
}

}  // namespace vcl
