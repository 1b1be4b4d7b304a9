#pragma once
// Splits a text form file into tokens. The file is UTF-8, with or without a byte-order mark.
// Strings arrive as UTF-8, joined from their quoted pieces and `#nn` character codes (not yet from
// `+` continuations, which the parser joins); binary values arrive as bytes; dotted names
// (`Font.Name`, `Form2.Button1`) arrive as one symbol.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/classes/FormTree.h"

namespace vcl {

enum class TFormTokenKind { Symbol, Integer, Float, String, Binary, Char, End };

struct TFormToken {
  TFormTokenKind Kind = TFormTokenKind::End;
  TFormFilePos Pos;
  String Text;  // Symbol and String
  Int64 Int = 0;
  double Float = 0;
  char FloatSuffix = 0;
  char Char = 0;
  std::vector<Byte> Bytes;
};

class TFormLexer {
 public:
  // The text and the name must outlive the lexer.
  TFormLexer(std::string_view text, const String& fileName, const TFormFileLimits& limits);

  const TFormToken& Token() const { return FToken; }
  TFormToken TakeToken();  // moves the current token out, then reads the next
  void Next();

  bool IsChar(char c) const { return FToken.Kind == TFormTokenKind::Char && FToken.Char == c; }
  bool IsKeyword(std::string_view keyword) const;  // a symbol, compared ignoring case

  // Raises EParserError "file:line:column: message".
  [[noreturn]] void Error(TFormFilePos pos, const String& message) const;
  // Raises "<what> expected but <current token> found" at the current token.
  [[noreturn]] void Expected(const String& what) const;

 private:
  char Peek(std::size_t ahead = 0) const;
  TFormFilePos Here() const { return {FLine, static_cast<int>(FOffset - FLineStart) + 1}; }
  void Advance();
  void SkipBlanks();
  void ReadSymbol();
  void ReadNumber();
  void ReadHexInteger(bool negative);
  void ReadString();
  void ReadQuoted(String& text);
  std::uint32_t ReadCharCode();
  void ReadBinary();
  void CheckStringLength(const String& text, TFormFilePos start) const;

  std::string_view FText;
  const String& FFileName;
  const TFormFileLimits& FLimits;
  std::size_t FOffset = 0;
  std::size_t FLineStart = 0;
  int FLine = 1;
  TFormToken FToken;
};

// How a token reads in an error message: 'Name', number, string, end of file...
String DescribeFormToken(const TFormToken& token);

}  // namespace vcl
