/*
 * Builds the syntax tree of a form file by recursive descent over the lexer's current token.
 * Objects hold properties and then child objects, properties hold values, and lists and collection
 * items lead back to values and properties. A parse method that accepts its construct leaves the
 * token after it current, and the next method relies on that. Errors are thrown as EParserError
 * through the lexer, so a failed parse returns no partial tree. Limits on size, depth and element
 * counts are checked as the tree grows.
 */
#include "platform/classes/FormParser.h"

#include <string>
#include <utility>

#include "platform/classes/FormLexer.h"
#include "platform/rtl/Exception.h"

namespace vcl {

namespace {

class TFormParser {
 public:
  // Building FLexer already reads the first token, so this can throw. The text, name and limits
  // are held by reference or view and must outlive the parser.
  TFormParser(std::string_view text, const String& fileName, const TFormFileLimits& limits)
      : FLimits(limits), FLexer(text, fileName, limits) {}

  // One root object makes up the file; a second object or other text after its 'end' is an error.
  TFormFileObject ParseFile() {
    TFormFileObject root = ParseObject();
    if (FLexer.Token().Kind != TFormTokenKind::End) FLexer.Expected("end of file");
    return root;
  }

 private:
  // Keeps the nesting of objects, items and lists within the limit.
  class TNesting {
   public:
    // Counts a level for as long as the guard lives, which also bounds the recursion of the
    // parser. With MaxDepth 2, the third nested level throws, at the position of the construct
    // that opens it.
    TNesting(TFormParser& parser, TFormFilePos pos) : FParser(parser) {
      if (++FParser.FDepth > FParser.FLimits.MaxDepth) {
        FParser.FLexer.Error(
            pos, "nesting deeper than " + std::to_string(FParser.FLimits.MaxDepth) + " levels");
      }
    }
    ~TNesting() { --FParser.FDepth; }
    // A copy would lower the depth a second time for one increase.
    TNesting(const TNesting&) = delete;
    TNesting& operator=(const TNesting&) = delete;

   private:
    TFormParser& FParser;
  };

  // These words, in upper or lower case, end a property list, so they cannot serve as property
  // names; the same goes for 'end'.
  bool AtObjectHeader() const {
    return FLexer.IsKeyword("object") || FLexer.IsKeyword("inherited") ||
           FLexer.IsKeyword("inline");
  }

  TFormFileObject ParseObject() {
    TFormFileObject object;
    // Taken before the header is consumed, so that a missing 'end' can be reported with the line
    // where the object opened.
    object.Pos = FLexer.Token().Pos;
    TNesting nesting(*this, object.Pos);
    ParseHeader(object);
    // Properties come before children. One that follows a child object is not read here and meets
    // the error "'object' or 'end' expected" below.
    ParseProperties(object.Properties, "property, 'object' or 'end'");
    while (AtObjectHeader()) {
      // Tested before the recursive call, so the child over the limit is refused without parsing
      // its contents.
      if (object.Children.size() >= FLimits.MaxChildren) {
        FLexer.Error(FLexer.Token().Pos, "more than " + std::to_string(FLimits.MaxChildren) +
                                             " objects inside one object");
      }
      object.Children.push_back(ParseObject());
    }
    // The innermost open object gets here first and names itself, by its class if it has no name,
    // since the end of the file alone would not show which 'end' is absent.
    if (FLexer.Token().Kind == TFormTokenKind::End) {
      const String name = object.Name.empty() ? object.ClassName : object.Name;
      FLexer.Error(FLexer.Token().Pos, "'end' expected but end of file found: " + name +
                                           " (opened at line " + std::to_string(object.Pos.Line) +
                                           ") is not closed");
    }
    if (!FLexer.IsKeyword("end")) FLexer.Expected("'object' or 'end'");
    FLexer.Next();
    object.Children.shrink_to_fit();
    return object;
  }

  void ParseHeader(TFormFileObject& object) {
    if (FLexer.IsKeyword("object")) {
      object.Kind = TFormFileObjectKind::Object;
    } else if (FLexer.IsKeyword("inherited")) {
      object.Kind = TFormFileObjectKind::Inherited;
    } else if (FLexer.IsKeyword("inline")) {
      object.Kind = TFormFileObjectKind::Inline;
    } else {
      FLexer.Expected("'object'");
    }
    FLexer.Next();
    object.ClassName = ExpectPlainName("class name");
    if (FLexer.IsChar(':')) {
      FLexer.Next();
      // The colon tells what the first name was. In "object Button1: TButton" Button1 is first
      // stored as the class and moved to Name here; "object TButton" has no colon, so its Name
      // stays empty.
      object.Name = std::move(object.ClassName);
      object.ClassName = ExpectPlainName("class name");
    }
    object.ChildPos = ParseOptionalIndex();
  }

  // The lexer joins dotted names into one symbol, so names that must not be paths are checked for
  // a dot here.
  String ExpectPlainName(const String& what) {
    const TFormToken& token = FLexer.Token();
    if (token.Kind != TFormTokenKind::Symbol || token.Text.find('.') != String::npos) {
      FLexer.Expected(what);
    }
    return FLexer.TakeToken().Text;
  }

  // Without a '[' nothing is consumed and the result is empty, which keeps "no position" distinct
  // from [0].
  std::optional<Int64> ParseOptionalIndex() {
    if (!FLexer.IsChar('[')) return std::nullopt;
    FLexer.Next();
    if (FLexer.Token().Kind != TFormTokenKind::Integer) FLexer.Expected("integer");
    Int64 index = FLexer.TakeToken().Int;
    if (!FLexer.IsChar(']')) FLexer.Expected("']'");
    FLexer.Next();
    return index;
  }

  // Reads `Name = value` lines up to the first token that cannot start one.
  void ParseProperties(std::vector<TFormFileProperty>& properties, const String& expected) {
    // Also stops at the first token that is not a symbol, which is judged after the loop. Shared
    // by objects and collection items, hence the caller's own wording in `expected`.
    while (FLexer.Token().Kind == TFormTokenKind::Symbol && !AtObjectHeader() &&
           !FLexer.IsKeyword("end")) {
      if (properties.size() >= FLimits.MaxProperties) {
        FLexer.Error(FLexer.Token().Pos, "more than " + std::to_string(FLimits.MaxProperties) +
                                             " properties in one object");
      }
      TFormFileProperty property;
      property.Pos = FLexer.Token().Pos;
      // The name is kept whole, dots included: Font.Name stays one property here.
      property.Name = FLexer.TakeToken().Text;
      if (!FLexer.IsChar('=')) FLexer.Expected("'='");
      FLexer.Next();
      property.Value = ParseValue();
      properties.push_back(std::move(property));
    }
    // The end of the file is reported by the object or item left open.
    if (FLexer.Token().Kind != TFormTokenKind::Symbol &&
        FLexer.Token().Kind != TFormTokenKind::End) {
      FLexer.Expected(expected);
    }
    properties.shrink_to_fit();
  }

  TFormFileValue ParseValue() {
    // Saved first, because parsing moves the lexer on; for a joined string or a list it is the
    // position where the value starts.
    TFormFilePos pos = FLexer.Token().Pos;
    TFormFileValue value = ParseBareValue();
    value.Pos = pos;
    return value;
  }

  TFormFileValue ParseBareValue() {
    const TFormToken& token = FLexer.Token();
    switch (token.Kind) {
      case TFormTokenKind::Integer:
        return TFormFileValue::MakeInteger(FLexer.TakeToken().Int);
      case TFormTokenKind::Float: {
        // `token` refers to the lexer's current token, so the number and its suffix must be read
        // before Next replaces them.
        TFormFileValue value = TFormFileValue::MakeFloat(token.Float);
        value.FloatSuffix = token.FloatSuffix;
        FLexer.Next();
        return value;
      }
      case TFormTokenKind::String:
        return ParseString();
      case TFormTokenKind::Symbol:
        // Refusing these words as values makes "Caption =" followed by "end" fail right there
        // instead of swallowing the 'end' of the object.
        if (AtObjectHeader() || FLexer.IsKeyword("end")) break;
        return TFormFileValue::MakeIdentifier(FLexer.TakeToken().Text);
      case TFormTokenKind::Binary:
        return TFormFileValue::MakeBinary(FLexer.TakeToken().Bytes);
      case TFormTokenKind::Char:
        if (token.Char == '[') return ParseSet();
        if (token.Char == '(') return ParseList();
        if (token.Char == '<') return ParseCollection();
        break;
      case TFormTokenKind::End:
        break;
    }
    // Expected does not return, so no value is needed after it.
    FLexer.Expected("value");
  }

  TFormFileValue ParseString() {
    TFormFilePos start = FLexer.Token().Pos;
    String text = FLexer.TakeToken().Text;
    while (FLexer.IsChar('+')) {
      FLexer.Next();
      if (FLexer.Token().Kind != TFormTokenKind::String) FLexer.Expected("string");
      text += FLexer.TakeToken().Text;
      // The lexer has checked the pieces one by one; this checks their sum, so splitting a string
      // with '+' does not get it past the limit. The error points to the first piece.
      if (text.size() > FLimits.MaxStringLength) {
        FLexer.Error(start,
                     "string longer than " + std::to_string(FLimits.MaxStringLength) + " bytes");
      }
    }
    return TFormFileValue::MakeString(std::move(text));
  }

  // Takes the count before the new element is added: with a limit of 3, lengths 0 to 2 pass and
  // the call for a fourth element throws.
  void CheckListLength(std::size_t length, TFormFilePos start) const {
    if (length >= FLimits.MaxListLength) {
      FLexer.Error(start, "more than " + std::to_string(FLimits.MaxListLength) + " elements");
    }
  }

  TFormFileValue ParseSet() {
    TFormFilePos start = FLexer.Token().Pos;
    FLexer.Next();  // '['
    std::vector<String> elements;
    if (!FLexer.IsChar(']')) {
      while (true) {
        CheckListLength(elements.size(), start);
        // After a comma a name must follow, so [a, b] and [] are accepted and [a,] is not.
        elements.push_back(ExpectPlainName("set element"));
        if (FLexer.IsChar(']')) break;
        if (!FLexer.IsChar(',')) FLexer.Expected("',' or ']'");
        FLexer.Next();
      }
    }
    FLexer.Next();  // ']'
    return TFormFileValue::MakeSet(std::move(elements));
  }

  // Elements follow one another without commas. A comma or the end of the file cannot start a
  // value, so ParseValue reports it and the loop ends.
  TFormFileValue ParseList() {
    TFormFilePos start = FLexer.Token().Pos;
    TNesting nesting(*this, start);
    FLexer.Next();  // '('
    std::vector<TFormFileValue> items;
    while (!FLexer.IsChar(')')) {
      CheckListLength(items.size(), start);
      items.push_back(ParseValue());
    }
    FLexer.Next();  // ')'
    return TFormFileValue::MakeList(std::move(items));
  }

  // Adds no nesting level itself; the items inside do, one level each.
  TFormFileValue ParseCollection() {
    TFormFilePos start = FLexer.Token().Pos;
    FLexer.Next();  // '<'
    std::vector<TFormFileItem> items;
    while (!FLexer.IsChar('>')) {
      if (!FLexer.IsKeyword("item")) FLexer.Expected("'item' or '>'");
      CheckListLength(items.size(), start);
      items.push_back(ParseItem());
    }
    FLexer.Next();  // '>'
    return TFormFileValue::MakeCollection(std::move(items));
  }

  TFormFileItem ParseItem() {
    TFormFileItem item;
    item.Pos = FLexer.Token().Pos;
    TNesting nesting(*this, item.Pos);
    FLexer.Next();  // 'item'
    item.Order = ParseOptionalIndex();
    ParseProperties(item.Properties, "property or 'end'");
    if (FLexer.Token().Kind == TFormTokenKind::End) {
      FLexer.Error(FLexer.Token().Pos,
                   "'end' expected but end of file found: the item opened at "
                   "line " +
                       std::to_string(item.Pos.Line) + " is not closed");
    }
    // An object header also ends the property list, and is refused here because items hold no
    // child objects.
    if (!FLexer.IsKeyword("end")) FLexer.Expected("property or 'end'");
    FLexer.Next();
    return item;
  }

  const TFormFileLimits& FLimits;
  TFormLexer FLexer;
  // The number of TNesting guards now alive.
  int FDepth = 0;
};

}  // namespace

TFormFileObject ParseFormFile(std::string_view text, const String& fileName,
                              const TFormFileLimits& limits) {
  // Comes before the parser is built, as its constructor already starts reading the text.
  CheckFormFileSize(text.size(), fileName, limits);
  return TFormParser(text, fileName, limits).ParseFile();
}

void CheckFormFileSize(std::uint64_t size, const String& fileName, const TFormFileLimits& limits) {
  // A size equal to the limit passes. Nothing has been read at this point, so the error gives the
  // start of the file as its position.
  if (size <= limits.MaxFileSize) return;
  throw EParserError(FormFileMessage(fileName, TFormFilePos{1, 1},
                                     "the form file of " + std::to_string(size) +
                                         " bytes is over the limit of " +
                                         std::to_string(limits.MaxFileSize) + " bytes"));
}

}  // namespace vcl
