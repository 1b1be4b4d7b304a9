/*
 * Implements the value node of the form tree: copying, access to its parts and the factory
 * functions. Numbers and text sit in the node itself, while sets, bytes, lists and collections
 * live in a separate block, made when a non-const accessor first needs it. Const accessors fall
 * back on one shared empty block, so asking a value for parts it lacks allocates nothing. The last
 * function builds the position prefix of messages.
 */
#include "platform/classes/FormTree.h"

#include <cstring>
#include <string>
#include <utility>

namespace vcl {

// Values contain items, items contain properties and properties contain values again; the pointer
// to this block breaks the circle. The destructor and the moves are defaulted in this file because
// unique_ptr needs the complete type to delete it.
struct TFormFileValue::TParts {
  std::vector<String> Elements;
  std::vector<Byte> Bytes;
  std::vector<TFormFileValue> Items;
  std::vector<TFormFileItem> CollectionItems;
};

TFormFileValue::TFormFileValue() = default;

TFormFileValue::TFormFileValue(const TFormFileValue& other)
    : Kind(other.Kind), FloatSuffix(other.FloatSuffix), Pos(other.Pos), Text(other.Text) {
  // Assigning Int directly would read it even while Float is the active member of the union.
  std::memcpy(&Int, &other.Int, sizeof Int);  // whichever of the number's members it holds
  if (other.FParts) FParts = std::make_unique<TParts>(*other.FParts);
}

TFormFileValue& TFormFileValue::operator=(const TFormFileValue& other) {
  // The copy is complete before the old content is replaced, so a failed allocation leaves this
  // value as it was.
  if (this != &other) *this = TFormFileValue(other);
  return *this;
}

// The block changes hands, so the source's const accessors answer empty vectors afterwards.
TFormFileValue::TFormFileValue(TFormFileValue&& other) noexcept = default;
TFormFileValue& TFormFileValue::operator=(TFormFileValue&& other) noexcept = default;
TFormFileValue::~TFormFileValue() = default;

TFormFileValue::TParts& TFormFileValue::Parts() {
  if (!FParts) FParts = std::make_unique<TParts>();
  return *FParts;
}

const TFormFileValue::TParts& TFormFileValue::NoParts() {
  static const TParts none;
  return none;
}

namespace {

TFormFileValue MakeValue(TFormFileValueKind kind) {
  TFormFileValue value;
  value.Kind = kind;
  return value;
}

}  // namespace

const std::vector<String>& TFormFileValue::Elements() const {
  return (FParts ? *FParts : NoParts()).Elements;
}
const std::vector<Byte>& TFormFileValue::Bytes() const {
  return (FParts ? *FParts : NoParts()).Bytes;
}
const std::vector<TFormFileValue>& TFormFileValue::Items() const {
  return (FParts ? *FParts : NoParts()).Items;
}
const std::vector<TFormFileItem>& TFormFileValue::CollectionItems() const {
  return (FParts ? *FParts : NoParts()).CollectionItems;
}
// These make the block even if the caller just looks, so read through a const reference where no
// allocation is wanted.
std::vector<String>& TFormFileValue::Elements() { return Parts().Elements; }
std::vector<Byte>& TFormFileValue::Bytes() { return Parts().Bytes; }
std::vector<TFormFileValue>& TFormFileValue::Items() { return Parts().Items; }
std::vector<TFormFileItem>& TFormFileValue::CollectionItems() { return Parts().CollectionItems; }

TFormFileValue TFormFileValue::MakeInteger(Int64 value) {
  TFormFileValue result = MakeValue(TFormFileValueKind::Integer);
  result.Int = value;
  return result;
}

TFormFileValue TFormFileValue::MakeFloat(double value) {
  TFormFileValue result = MakeValue(TFormFileValueKind::Float);
  result.Float = value;
  return result;
}

TFormFileValue TFormFileValue::MakeString(String text) {
  TFormFileValue result = MakeValue(TFormFileValueKind::String);
  result.Text = std::move(text);
  return result;
}

TFormFileValue TFormFileValue::MakeIdentifier(String name) {
  TFormFileValue result = MakeValue(TFormFileValueKind::Identifier);
  result.Text = std::move(name);
  return result;
}

TFormFileValue TFormFileValue::MakeSet(std::vector<String> elements) {
  TFormFileValue result = MakeValue(TFormFileValueKind::Set);
  result.Elements() = std::move(elements);
  return result;
}

TFormFileValue TFormFileValue::MakeBinary(std::vector<Byte> bytes) {
  TFormFileValue result = MakeValue(TFormFileValueKind::Binary);
  result.Bytes() = std::move(bytes);
  return result;
}

TFormFileValue TFormFileValue::MakeList(std::vector<TFormFileValue> items) {
  TFormFileValue result = MakeValue(TFormFileValueKind::List);
  result.Items() = std::move(items);
  return result;
}

TFormFileValue TFormFileValue::MakeCollection(std::vector<TFormFileItem> items) {
  TFormFileValue result = MakeValue(TFormFileValueKind::Collection);
  result.CollectionItems() = std::move(items);
  return result;
}

String FormFileMessage(const String& fileName, TFormFilePos pos, const String& message) {
  String where = fileName.empty() ? String() : fileName + ":";
  where += std::to_string(pos.Line) + ":" + std::to_string(pos.Column) + ": ";
  return where + message;
}

}  // namespace vcl
