#include "platform/classes/FormTree.h"

#include <string>
#include <utility>

namespace vcl {

namespace {

TFormFileValue MakeValue(TFormFileValueKind kind) {
  TFormFileValue value;
  value.Kind = kind;
  return value;
}

}  // namespace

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
  result.Elements = std::move(elements);
  return result;
}

TFormFileValue TFormFileValue::MakeBinary(std::vector<Byte> bytes) {
  TFormFileValue result = MakeValue(TFormFileValueKind::Binary);
  result.Bytes = std::move(bytes);
  return result;
}

TFormFileValue TFormFileValue::MakeList(std::vector<TFormFileValue> items) {
  TFormFileValue result = MakeValue(TFormFileValueKind::List);
  result.Items = std::move(items);
  return result;
}

TFormFileValue TFormFileValue::MakeCollection(std::vector<TFormFileItem> items) {
  TFormFileValue result = MakeValue(TFormFileValueKind::Collection);
  result.CollectionItems = std::move(items);
  return result;
}

String FormFileMessage(const String& fileName, TFormFilePos pos, const String& message) {
  String where = fileName.empty() ? String() : fileName + ":";
  where += std::to_string(pos.Line) + ":" + std::to_string(pos.Column) + ": ";
  return where + message;
}

}  // namespace vcl
