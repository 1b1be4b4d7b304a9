/*
 * Builds a tree of form-file objects from a component and its children, and prints that tree as
 * text. For each component the published properties go first, then what its DefineProperties adds
 * by calling back into the same writer, then the children by recursion. A TTarget tells each step
 * which property vector to fill and which prefix to put before names. FTarget holds the current
 * one during DefineProperties, because those callbacks receive no target themselves. The values
 * they write are gathered in FDefinedValues and become a property once the callback returns.
 */
#include "platform/classes/FormWriter.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/classes/Collection.h"
#include "platform/classes/FormPrinter.h"
#include "platform/classes/FormValues.h"
#include "platform/classes/Streams.h"

namespace vcl {

namespace {

// Sub-objects or children deeper than this are taken for a cycle.
constexpr int kMaxObjectNesting = 64;
// The root is at depth 0, so 1024 levels below it pass and the next one raises. The depth of
// sub-objects is counted separately and starts again at 0 for each component.
constexpr int kMaxComponentNesting = 1024;

// csWriting for as long as the component is being written.
class TWritingState {
 public:
  explicit TWritingState(TComponent* component) : FComponent(component) {
    FComponent->IncludeState(csWriting);
  }
  // Runs on an exception too, so a failed write does not leave csWriting set.
  ~TWritingState() { FComponent->ExcludeState(csWriting); }
  // A copy would clear csWriting when it is destroyed, while the component is still being written.
  TWritingState(const TWritingState&) = delete;
  TWritingState& operator=(const TWritingState&) = delete;

 private:
  TComponent* FComponent;
};

// The text format has no NaN or infinity.
TFormFileValue FiniteFloat(double value, const String& path) {
  if (!std::isfinite(value)) throw EWriteError("Property " + path + " has no finite value");
  return TFormFileValue::MakeFloat(value);
}

// One instance serves a whole tree. FRoot stays the same while children are visited, so names and
// events at every depth are resolved against the root and not against the parent.
class TFormComponentWriter final : public TWriter {
 public:
  explicit TFormComponentWriter(TComponent* root) : FRoot(root) {}

  TFormFileObject WriteComponent(TComponent* component, int depth = 0);

  TComponent* Root() const override { return FRoot; }
  void DefineProperty(const String& name, TReaderProc readData, TWriterProc writeData,
                      bool hasData) override;
  void DefineBinaryProperty(const String& name, TStreamProc readData, TStreamProc writeData,
                            bool hasData) override;

  void WriteListBegin() override;
  void WriteListEnd() override;
  void WriteString(const String& value) override { Put(TFormFileValue::MakeString(value)); }
  void WriteIdent(const String& ident) override { Put(TFormFileValue::MakeIdentifier(ident)); }
  void WriteInteger(Int64 value) override { Put(TFormFileValue::MakeInteger(value)); }
  void WriteFloat(double value) override;
  void WriteBoolean(bool value) override { WriteIdent(value ? "True" : "False"); }

 private:
  // Where the properties of the object being written go, and the prefix of their names.
  struct TTarget {
    // Borrowed from the node or collection item being filled, which must outlive the target. A
    // sub-object shares its owner's vector and differs only in Prefix.
    std::vector<TFormFileProperty>* Properties;
    String Prefix;
  };

  void WriteProperties(TObject* object, const TTarget& target, int depth);
  void WriteProperty(TObject* object, const TPropInfo& prop, const TTarget& target, int depth);
  void WriteObject(TObject* object, const TPropInfo& prop, const TTarget& target, int depth);
  TFormFileValue WriteCollectionItems(TCollection* collection, int depth);
  String ReferenceName(TComponent* component) const;
  void Put(TFormFileValue value);

  TComponent* FRoot;
  const TTarget* FTarget = nullptr;  // while DefineProperties runs
  // The values a defined property writes: the outermost holds the property's one value, each
  // open list adds the vector of its items.
  std::vector<TFormFileValue> FDefinedValues;
  // These point at item vectors stored inside FDefinedValues. They stay valid because values go
  // only into the innermost open list, so the vector that holds an open list does not grow until
  // that list is closed.
  std::vector<std::vector<TFormFileValue>*> FOpenLists;
};

TFormFileObject TFormComponentWriter::WriteComponent(TComponent* component, int depth) {
  if (depth > kMaxComponentNesting) {
    throw EWriteError("Components nested deeper than " + std::to_string(kMaxComponentNesting) +
                      " levels at " + component->GetName());
  }
  // Lives until the function returns, so a parent keeps csWriting while its children are written.
  TWritingState writing(component);
  TFormFileObject node;
  node.Kind = component->GetComponentState().Contains(csInline) ? TFormFileObjectKind::Inline
                                                                : TFormFileObjectKind::Object;
  node.Name = component->GetName();
  node.ClassName = component->ClassName();
  WriteProperties(component, {&node.Properties, String()}, 0);
  // Each child is written completely before it is appended, so children keep the order in which
  // GetChildren reports them. An exception in one of them abandons the whole tree.
  component->GetChildren(
      [&](TComponent* child) { node.Children.push_back(WriteComponent(child, depth + 1)); }, FRoot);
  return node;
}

void TFormComponentWriter::WriteProperties(TObject* object, const TTarget& target, int depth) {
  if (depth > kMaxObjectNesting) {
    throw EWriteError("Sub-objects nested deeper than " + std::to_string(kMaxObjectNesting) +
                      " levels at " + target.Prefix);
  }
  for (const TPropInfo* prop : GetPropList(object)) WriteProperty(object, *prop, target, depth);
  // Objects that are not TPersistent have no DefineProperties and get their published properties
  // only.
  if (auto* persistent = dynamic_cast<TPersistent*>(object)) {
    // Put back on the normal and the exception path alike, so FTarget does not keep pointing at a
    // target that has gone out of scope.
    const TTarget* outer = FTarget;
    FTarget = &target;
    try {
      persistent->DefineProperties(this);
    } catch (...) {
      FTarget = outer;
      throw;
    }
    FTarget = outer;
  }
}

void TFormComponentWriter::WriteProperty(TObject* object, const TPropInfo& prop,
                                         const TTarget& target, int depth) {
  if (!IsStoredProp(object, prop)) return;
  // Sub-objects branch off before the test for writability, since their contents are changed in
  // place: a read-only property holding a sub-object is still written.
  if (prop.Kind == tkClass) return WriteObject(object, prop, target, depth);
  // Read-only properties cannot be read back, so they are not written.
  if (!prop.IsWritable() || IsDefaultPropValue(object, prop)) return;
  TFormFileValue value;
  switch (prop.Kind) {
    case tkFloat:
      value = FiniteFloat(GetFloatProp(object, prop), target.Prefix + prop.Name);
      break;
    case tkString:
      value = TFormFileValue::MakeString(GetStrProp(object, prop));
      break;
    case tkComponent: {
      // The name is empty for a nil reference or a component that cannot be named, and the
      // property is then left out.
      String name = ReferenceName(static_cast<TComponent*>(GetObjectProp(object, prop)));
      if (name.empty()) return;
      value = TFormFileValue::MakeIdentifier(std::move(name));
      break;
    }
    case tkMethod: {
      // An event without a method name is left out in the same way.
      String name = GetMethodName(object, prop, FRoot);
      if (name.empty()) return;
      value = TFormFileValue::MakeIdentifier(std::move(name));
      break;
    }
    default:
      value = OrdinalToFormValue(prop, GetOrdProp(object, prop));
      break;
  }
  target.Properties->push_back({{}, target.Prefix + prop.Name, std::move(value)});
}

// A sub-object writes its own properties under "Name."; a collection then also its items.
void TFormComponentWriter::WriteObject(TObject* object, const TPropInfo& prop,
                                       const TTarget& target, int depth) {
  TObject* sub = GetObjectProp(object, prop);
  if (!sub) return;
  String path = target.Prefix + prop.Name;
  // For a property Font this passes the prefix "Font.", so its Name is stored as "Font.Name" in
  // the same vector. The higher depth lets a cycle of sub-objects end in an exception.
  WriteProperties(sub, {target.Properties, path + "."}, depth + 1);
  // The items follow under the bare path, without the dot. An empty collection still writes a
  // value, with no items.
  if (auto* collection = dynamic_cast<TCollection*>(sub)) {
    target.Properties->push_back({{}, path, WriteCollectionItems(collection, depth + 1)});
  }
}

TFormFileValue TFormComponentWriter::WriteCollectionItems(TCollection* collection, int depth) {
  std::vector<TFormFileItem> items(static_cast<std::size_t>(collection->GetCount()));
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Each item has its own vector and an empty prefix, so its names are relative to the item. A
    // collection uses two levels: for one found at depth 0, its own properties are written at
    // depth 1 and its items at depth 2.
    WriteProperties(collection->GetItem(static_cast<Integer>(i)), {&items[i].Properties, String()},
                    depth + 1);
  }
  return TFormFileValue::MakeCollection(std::move(items));
}

// Components of the root by name, the root itself by its name, others as Owner.Name.
String TFormComponentWriter::ReferenceName(TComponent* component) const {
  if (!component || component->GetName().empty()) return String();
  if (component == FRoot || component->GetOwner() == FRoot) return component->GetName();
  TComponent* owner = component->GetOwner();
  // Only one level of owner is named: Query1 owned by Data1 gives "Data1.Query1", whoever owns
  // Data1.
  if (!owner || owner->GetName().empty()) return String();
  return owner->GetName() + "." + component->GetName();
}

// ---------------------------------------------------------------------------------------------
// Defined properties

void TFormComponentWriter::DefineProperty(const String& name, TReaderProc readData,
                                          TWriterProc writeData, bool hasData) {
  (void)readData;
  if (!FTarget || !hasData || !writeData) return;
  const TTarget* target = FTarget;
  // A writeData that threw earlier can have left values or open lists behind, so both are cleared
  // before use.
  FDefinedValues.clear();
  FOpenLists.clear();
  writeData(*this);
  // A closed list counts as one value, whatever it holds. Two WriteInteger calls between
  // WriteListBegin and WriteListEnd pass; the same two without a list leave two values and raise,
  // as does writing nothing or leaving a list open.
  if (!FOpenLists.empty() || FDefinedValues.size() != 1) {
    throw EWriteError("Property " + target->Prefix + name + " must write exactly one value");
  }
  target->Properties->push_back({{}, target->Prefix + name, std::move(FDefinedValues.front())});
  FDefinedValues.clear();
}

void TFormComponentWriter::DefineBinaryProperty(const String& name, TStreamProc readData,
                                                TStreamProc writeData, bool hasData) {
  (void)readData;
  if (!FTarget || !hasData || !writeData) return;
  TMemoryStream stream;
  writeData(stream);
  const auto* data = static_cast<const Byte*>(stream.Memory());
  // Copies everything from the start of the stream, wherever writeData left the position. An empty
  // stream still gives a property, with no bytes.
  std::vector<Byte> bytes(data, data + stream.GetSize());
  FTarget->Properties->push_back(
      {{}, FTarget->Prefix + name, TFormFileValue::MakeBinary(std::move(bytes))});
}

void TFormComponentWriter::Put(TFormFileValue value) {
  std::vector<TFormFileValue>& into = FOpenLists.empty() ? FDefinedValues : *FOpenLists.back();
  into.push_back(std::move(value));
}

void TFormComponentWriter::WriteListBegin() {
  Put(TFormFileValue::MakeList({}));
  // The list is first stored in its parent and then looked up there, because Put takes its
  // argument by value and the pointer must refer to the stored element.
  std::vector<TFormFileValue>& into = FOpenLists.empty() ? FDefinedValues : *FOpenLists.back();
  FOpenLists.push_back(&into.back().Items());
}

void TFormComponentWriter::WriteListEnd() {
  if (FOpenLists.empty()) throw EWriteError("WriteListEnd without WriteListBegin");
  FOpenLists.pop_back();
}

void TFormComponentWriter::WriteFloat(double value) {
  Put(FiniteFloat(value, FTarget ? FTarget->Prefix : String()));
}

}  // namespace

TFormFileObject WriteComponentToTree(TComponent* root) {
  return TFormComponentWriter(root).WriteComponent(root);
}

String WriteComponentToText(TComponent* root) { return PrintFormFile(WriteComponentToTree(root)); }

void WriteComponentToStream(TComponent* root, TStream& stream) {
  // The text is complete before the first byte goes out, so an error while building it leaves the
  // stream untouched.
  String text = WriteComponentToText(root);
  stream.WriteBuffer(text.data(), static_cast<Int64>(text.size()));
}

}  // namespace vcl
