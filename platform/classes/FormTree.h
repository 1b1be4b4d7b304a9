#pragma once
// The syntax tree of a text form file: what FormParser produces from text, FormPrinter turns back
// into text, FormReader turns into live components and FormWriter builds from them.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/rtl/Types.h"

namespace vcl {

// One-based line and column (in bytes) of a token in the form text; 0 when built in memory.
struct TFormFilePos {
  int Line = 0;
  int Column = 0;
};

enum class TFormFileValueKind {
  Integer,     // 42, -1, $FF
  Float,       // 1.5, 2E-7, with an optional type suffix (1.5s)
  String,      // 'text'#13#10'more', with + continuations joined
  Identifier,  // True, clRed, alTop, Button1, Form2.ImageList1, Button1Click
  Set,         // [fsBold, fsItalic]
  Binary,      // { 0A1B2C }
  List,        // ( value value ... )
  Collection,  // < item ... end item ... end >
};

struct TFormFileProperty;

// One `item ... end` of a collection value.
struct TFormFileItem {
  TFormFilePos Pos;
  std::optional<Int64> Order;  // the `[n]` after `item`, seldom present
  std::vector<TFormFileProperty> Properties;
};

// A value; only the fields of its Kind are meaningful. The common kinds (numbers, strings,
// identifiers) are held in place; the parts of sets, binary values, lists and collections live
// apart, so that a tree costs a few times its text, not tens of times.
struct TFormFileValue {
  TFormFileValueKind Kind = TFormFileValueKind::Integer;
  char FloatSuffix = 0;  // 's' single, 'c' currency, 'd' date, 0 none
  TFormFilePos Pos;
  union {
    Int64 Int = 0;  // Integer
    double Float;   // Float
  };
  String Text;  // String and Identifier

  TFormFileValue();
  TFormFileValue(const TFormFileValue& other);
  TFormFileValue& operator=(const TFormFileValue& other);
  TFormFileValue(TFormFileValue&& other) noexcept;
  TFormFileValue& operator=(TFormFileValue&& other) noexcept;
  ~TFormFileValue();

  // Set, Binary, List, Collection: empty for the other kinds. The non-const forms make the
  // parts on first use.
  const std::vector<String>& Elements() const;
  const std::vector<Byte>& Bytes() const;
  const std::vector<TFormFileValue>& Items() const;
  const std::vector<TFormFileItem>& CollectionItems() const;
  std::vector<String>& Elements();
  std::vector<Byte>& Bytes();
  std::vector<TFormFileValue>& Items();
  std::vector<TFormFileItem>& CollectionItems();

  static TFormFileValue MakeInteger(Int64 value);
  static TFormFileValue MakeFloat(double value);
  static TFormFileValue MakeString(String text);
  static TFormFileValue MakeIdentifier(String name);
  static TFormFileValue MakeSet(std::vector<String> elements);
  static TFormFileValue MakeBinary(std::vector<Byte> bytes);
  static TFormFileValue MakeList(std::vector<TFormFileValue> items);
  static TFormFileValue MakeCollection(std::vector<TFormFileItem> items);

 private:
  struct TParts;
  TParts& Parts();
  static const TParts& NoParts();
  std::unique_ptr<TParts> FParts;
};

// `Name = value`; Name may be a dotted path into sub-objects (`Font.Name`).
struct TFormFileProperty {
  TFormFilePos Pos;
  String Name;
  TFormFileValue Value;
};

enum class TFormFileObjectKind { Object, Inherited, Inline };

// `object Name: TClass [n]` ... `end`. Name may be empty (`object TClass`).
struct TFormFileObject {
  TFormFilePos Pos;
  TFormFileObjectKind Kind = TFormFileObjectKind::Object;
  String Name;
  String ClassName;
  std::optional<Int64> ChildPos;  // the `[n]` of an inherited or inline header
  std::vector<TFormFileProperty> Properties;
  std::vector<TFormFileObject> Children;
};

// Generous bounds on what one form file may hold; passing them raises the usual read errors.
// They bound the memory a file can make the parser take (a few bytes per byte of text).
struct TFormFileLimits {
  std::size_t MaxFileSize = 32u << 20;       // bytes of the whole text
  int MaxDepth = 256;                        // objects, items and lists nested in each other
  std::size_t MaxStringLength = 16u << 20;   // bytes of one string value
  std::size_t MaxBinaryLength = 16u << 20;   // bytes of one binary value
  std::size_t MaxListLength = 1u << 20;      // elements of one list, set or collection
  std::size_t MaxProperties = 1u << 16;      // properties of one object or collection item
  std::size_t MaxChildren = 1u << 20;        // objects directly inside one object
};

// "file:line:column: message", the shape of every error about a form file.
String FormFileMessage(const String& fileName, TFormFilePos pos, const String& message);

}  // namespace vcl
