/*
 * Builds or fills live components from a parsed form tree, assigning values through the
 * published-property tables. The entry points at the end feed each other: a stream becomes text,
 * text becomes a tree, and the tree goes to a reader object that serves one read. The reader walks
 * the objects recursively, setting an object's properties before reading its children, and queues
 * component references until the tree is done. References, the caller's hook, Loaded and the
 * end-of-load hooks then follow in that order. One list of the components read so far drives both
 * these closing steps and the cleanup after an exception.
 */
#include "platform/classes/FormReader.h"

#include <algorithm>
#include <exception>
#include <span>
#include <utility>
#include <vector>

#include "platform/classes/Collection.h"
#include "platform/classes/FormComponentList.h"
#include "platform/classes/FormParser.h"
#include "platform/classes/FormValues.h"
#include "platform/classes/Streams.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/NearestName.h"
#include "platform/rtl/RtlConsts.h"
#include "platform/rtl/StringUtils.h"

namespace vcl {

namespace {

// Marks the exceptions the reader raises itself: they carry their position already, while any
// other exception raised while a property is read gets the position and the property's name.
struct TPositionedError {};
// Keeps E as a base, so callers still catch EReadError or EClassNotFound, and adds the marker that
// ReadProperties tests for.
template <class E>
class TFormError : public E, public TPositionedError {
 public:
  using E::E;
};

// Candidates for the suggestion after an unknown class name. Registered classes that do not
// descend from TComponent are left out, since FindComponentClass would refuse them anyway.
std::vector<String> ComponentClassNames() {
  std::vector<String> names;
  for (TClass cls : RegisteredClasses()) {
    if (cls->InheritsFrom(TComponent::StaticClass())) names.push_back(cls->Name());
  }
  return names;
}

// Covers published names, so a property that exists just through DefineProperties does not turn up
// among the suggestions.
std::vector<String> PropertyNames(const TObject* object) {
  std::vector<String> names;
  for (const TPropInfo* prop : GetPropList(object)) names.push_back(prop->Name);
  return names;
}

// An empty context adds no dot: a property of a nameless component is reported as Caption, not as
// .Caption.
String JoinPath(const String& context, const String& name) {
  return context.empty() ? name : context + "." + name;
}

// One `Reference = Name` waiting for the whole file to be read.
struct TFixup {
  // Borrowed, as is Prop: the object and its property table entry have to stay alive until
  // ResolveFixups has run.
  TObject* Instance;
  const TPropInfo* Prop;
  String Name;
  TFormFilePos Pos;
  String Context;
};

// Also acts as the TReader handed to DefineProperties, so the object being read calls back into
// it. Those callbacks draw their values from FFrames, which points into the tree, rather than from
// a stream.
class TFormComponentReader final : public TReader {
 public:
  TFormComponentReader(const String& fileName, const TFormReadOptions& options)
      : FFileName(fileName), FOptions(options) {}

  TComponent* Read(const TFormFileObject& tree, TComponent* root, TComponent* owner) {
    // All phases run inside the try block, so an exception from BeforeLoaded or from a Loaded
    // override leads to the same cleanup as a bad property value.
    try {
      ReadRoot(tree, root, owner);
      // Comes before the hook and Loaded, so that both find component properties already pointing
      // at their targets.
      ResolveFixups();
      if (FOptions.BeforeLoaded) FOptions.BeforeLoaded(FRoot);
      CallLoaded();
      FinishLoading();
    } catch (...) {
      AbandonReading();
      throw;
    }
    return FRoot;
  }

  TComponent* Root() const override { return FRoot; }
  void DefineProperty(const String& name, TReaderProc readData, TWriterProc writeData,
                      bool hasData) override;
  void DefineBinaryProperty(const String& name, TStreamProc readData, TStreamProc writeData,
                            bool hasData) override;

  void ReadListBegin() override;
  bool EndOfList() override;
  void ReadListEnd() override;
  String ReadString() override { return FormValueToString(NextValue()); }
  String ReadIdent() override;
  Int64 ReadInteger() override;
  double ReadFloat() override { return FormValueToFloat(NextValue()); }
  bool ReadBoolean() override;

 private:
  template <class E = EReadError>
  [[noreturn]] void Fail(TFormFilePos pos, const String& message) const {
    throw TFormError<E>(FormFileMessage(FFileName, pos, message));
  }

  void ReadRoot(const TFormFileObject& tree, TComponent* root, TComponent* owner);
  void CheckRootClass(const TFormFileObject& tree, TComponent* root) const;
  TClass FindComponentClass(const TFormFileObject& node) const;
  void BeginLoading(TComponent* component, bool created);
  void ReadComponentData(TComponent* component, const TFormFileObject& node);
  void ReadChild(const TFormFileObject& node, TComponent* owner, TComponent* parent);
  TComponent* FindInherited(const TFormFileObject& node, TComponent* owner) const;
  void SetComponentName(TComponent* component, const TFormFileObject& node);

  void ReadProperties(TObject* instance, const std::vector<TFormFileProperty>& properties,
                      const String& context);
  void ReadProperty(TObject* instance, const TFormFileProperty& property, const String& context);
  TObject* WalkPath(TObject* instance, const String& path, std::size_t& nameStart) const;
  void AssignValue(TObject* instance, const TPropInfo& prop, const TFormFileValue& value,
                   const TFormFileProperty& property, const String& context);
  void ReadObjectValue(TObject* instance, const TPropInfo& prop, const TFormFileValue& value,
                       const String& context);
  void ReadCollection(TCollection* collection, const TFormFileValue& value, const String& context);
  bool ReadDefinedProperty(TObject* instance, const String& name, const TFormFileValue& value);

  const TFormFileValue& NextValue();
  void ResolveFixups();
  TComponent* FindReferencedComponent(const String& name) const;
  void CallLoaded();
  void FinishLoading();
  void AbandonReading();

  // Refers to the caller's argument, as FOptions does, so the reader must not outlive the call
  // that made it. ReadComponentFromTree keeps to this by using a temporary.
  const String& FFileName;
  const TFormReadOptions& FOptions;
  TComponent* FRoot = nullptr;
  // Every component read (those the reader created marked), in creation order.
  TFormComponentList FComponents;
  bool FLoadFinished = false;
  std::vector<TFixup> FFixups;

  // The defined property being looked for while DefineProperties runs, and the values of the
  // one being read: one frame per open list, the outermost holding the property's value.
  struct TListFrame {
    // A view into the tree, not a copy, so the tree must stay unchanged while a defined property
    // is read.
    std::span<const TFormFileValue> Values;
    // Index of the next unread value; it equals the size of Values once the frame is used up.
    std::size_t Next = 0;
  };
  // Points at a name while ReadDefinedProperty waits for a match and is null otherwise, which
  // makes a stray call of DefineProperty or DefineBinaryProperty do nothing.
  const String* FDefinedName = nullptr;
  const TFormFileValue* FDefinedValue = nullptr;
  bool FDefinedFound = false;
  std::vector<TListFrame> FFrames;
};

// ---------------------------------------------------------------------------------------------
// Components

// The objects of the tree, the root included.
std::size_t CountObjects(const TFormFileObject& node) {
  // A root with two children, one of which holds a child of its own, gives 1 + 1 + (1 + 1) = 4.
  std::size_t count = 1;
  for (const TFormFileObject& child : node.Children) count += CountObjects(child);
  return count;
}

void TFormComponentReader::ReadRoot(const TFormFileObject& tree, TComponent* root,
                                    TComponent* owner) {
  const std::size_t objects = CountObjects(tree);
  FComponents.Reserve(objects);
  if (root) {
    CheckRootClass(tree, root);
    FRoot = root;
  } else {
    FRoot = FindComponentClass(tree)->CreateComponent(owner);
  }
  // One less than the count, because the root is not among its own components: 3 for a tree of 4
  // objects.
  FRoot->ReserveComponents(objects - 1);
  if (FOptions.Designing) FRoot->SetDesigning(true);
  // An existing root is entered as not created, which keeps it out of the freeing in
  // AbandonReading; it still belongs to the caller.
  BeginLoading(FRoot, !root);
  // The root needs its name before the children are read, because their names are compared with
  // it. The name also begins the path in messages about the root's own properties.
  SetComponentName(FRoot, tree);
  ReadComponentData(FRoot, tree);
}

// Climbs from the instance's class through its ancestors, so an instance of a derived class can
// read the file of its base class. With TChildForm derived from TBaseForm, a file naming TBaseForm
// matches on the second step, while a TBaseForm instance given a file for TChildForm runs out of
// ancestors and fails.
void TFormComponentReader::CheckRootClass(const TFormFileObject& tree, TComponent* root) const {
  for (TClass cls = root->ClassType(); cls; cls = cls->ClassParent()) {
    if (SameText(cls->Name(), tree.ClassName)) return;
  }
  Fail(tree.Pos, "the file holds a " + tree.ClassName + ", which " + root->ClassName() +
                     " does not inherit from");
}

// An unregistered name raises EClassNotFound with a suggestion, while a registered class that
// cannot be created from a file raises EReadError, so a caller can tell the two apart by type.
TClass TFormComponentReader::FindComponentClass(const TFormFileObject& node) const {
  TClass cls = GetClass(node.ClassName);
  if (!cls) {
    Fail<EClassNotFound>(node.Pos, Format(SClassNotFound, {node.ClassName}) +
                                       DidYouMean(node.ClassName, ComponentClassNames()));
  }
  if (!cls->InheritsFrom(TComponent::StaticClass()) || !cls->IsComponentClass()) {
    Fail(node.Pos, node.ClassName + " is not a component class that can be created");
  }
  return cls;
}

// Has to run before anything is read into the component, because the closing steps and
// AbandonReading reach just the components listed here. The created flag decides whether a failed
// read frees the component.
void TFormComponentReader::BeginLoading(TComponent* component, bool created) {
  FComponents.Add(component, created);
  component->IncludeState(csLoading);
  component->IncludeState(csReading);
  if (FOptions.Designing && !component->IsDesigning()) component->SetDesigning(true);
  component->FormLoadStarted();
}

// Also applied to an existing root, which thereby takes the name given in the file. An object
// without a name is left as it is.
void TFormComponentReader::SetComponentName(TComponent* component, const TFormFileObject& node) {
  if (node.Name.empty()) return;
  // A reference by that name could not tell the two apart.
  if (component != FRoot && SameText(node.Name, FRoot->GetName())) {
    Fail(node.Pos, Format(SDuplicateName, {node.Name}));
  }
  // SetName knows nothing of the file, so whatever it objects to is raised again with the object's
  // position.
  try {
    component->SetName(node.Name);
  } catch (const Exception& e) {
    Fail(node.Pos, e.Message());
  }
}

// csReading goes as soon as this component and everything nested in it has been read, whereas
// csLoading stays until CallLoaded, when the references of the whole file are set.
void TFormComponentReader::ReadComponentData(TComponent* component, const TFormFileObject& node) {
  ReadProperties(component, node.Properties, component->GetName());
  // Asked after the properties are set, so the answers can depend on them.
  TComponent* childOwner = component->GetChildOwner();
  if (!childOwner) childOwner = FRoot;
  TComponent* childParent = component->GetChildParent();
  for (const TFormFileObject& child : node.Children) ReadChild(child, childOwner, childParent);
  component->ExcludeState(csReading);
}

// Components found by name take the same path as new ones except for naming, since they already
// carry the name they were found by. The parent is set before the properties are read, so values
// are assigned to a component that is already in its place.
void TFormComponentReader::ReadChild(const TFormFileObject& node, TComponent* owner,
                                     TComponent* parent) {
  TComponent* component = FindInherited(node, owner);
  if (!component) {
    component = FindComponentClass(node)->CreateComponent(owner);
    if (node.Kind == TFormFileObjectKind::Inline) component->SetInline(true);
    // Listed before naming and parenting, both of which may raise: by then the cleanup knows about
    // the new component.
    BeginLoading(component, true);
    SetComponentName(component, node);
  } else {
    BeginLoading(component, false);
  }
  try {
    component->SetParentComponent(parent);
  } catch (const Exception& e) {
    Fail(node.Pos, e.Message());
  }
  ReadComponentData(component, node);
}

// An `inherited` object is one the root already has (created by its constructor or an
// ancestor's form file); an `inline` one may be.
TComponent* TFormComponentReader::FindInherited(const TFormFileObject& node,
                                                TComponent* owner) const {
  // A null result tells ReadChild to create the component. Plain `object` headers get it without a
  // lookup, and `inline` ones when the name is not found. A missing `inherited` one is an error,
  // as there is nothing for the file's values to apply to.
  if (node.Kind == TFormFileObjectKind::Object) return nullptr;
  TComponent* existing = owner ? owner->FindComponent(node.Name) : nullptr;
  if (!existing && node.Kind == TFormFileObjectKind::Inherited) {
    Fail(node.Pos, "Ancestor for '" + node.Name + "' not found");
  }
  return existing;
}

// ---------------------------------------------------------------------------------------------
// Properties

void TFormComponentReader::ReadProperties(TObject* instance,
                                          const std::vector<TFormFileProperty>& properties,
                                          const String& context) {
  for (const TFormFileProperty& property : properties) {
    // The order of the handlers counts. An error inside a collection item gets its position from
    // the inner ReadProperties call and must pass through the outer call untouched. With the
    // handlers swapped it would be wrapped again, with the position of the whole collection
    // property in front.
    try {
      ReadProperty(instance, property, context);
    } catch (const TPositionedError&) {
      throw;
    } catch (const Exception& e) {
      Fail(property.Pos,
           Format(SPropertyException, {JoinPath(context, property.Name), "", "", e.Message()}));
    }
  }
}

// A published property wins over a defined one of the same name. The errors raised here carry no
// position; ReadProperties adds it.
void TFormComponentReader::ReadProperty(TObject* instance, const TFormFileProperty& property,
                                        const String& context) {
  std::size_t nameStart = 0;
  TObject* target = WalkPath(instance, property.Name, nameStart);
  String name = property.Name.substr(nameStart);
  if (const TPropInfo* prop = GetPropInfo(target, name)) {
    AssignValue(target, *prop, property.Value, property, context);
  } else if (!ReadDefinedProperty(target, name, property.Value)) {
    throw EReadError(Format(SUnknownProperty, {property.Name}) +
                     DidYouMean(name, PropertyNames(target)));
  }
}

// Follows the sub-object properties of a dotted path ("Header.Font.Name") and answers the
// object that holds the last name, which starts at nameStart.
TObject* TFormComponentReader::WalkPath(TObject* instance, const String& path,
                                        std::size_t& nameStart) const {
  TObject* target = instance;
  // For "Header.Font.Name" the first dot is at 6, giving the segment Header and nameStart 7; the
  // next is at 11, giving Font and nameStart 12. No dot follows, so the caller takes "Name" from
  // 12 on. A path without dots skips the loop, which is why nameStart must come in as 0. An
  // unknown segment is reported with the path up to it, such as Header.Fnt.
  for (std::size_t dot = path.find('.'); dot != String::npos; dot = path.find('.', nameStart)) {
    String segment = path.substr(nameStart, dot - nameStart);
    const TPropInfo* prop = GetPropInfo(target, segment);
    if (!prop) {
      throw EReadError(Format(SUnknownProperty, {path.substr(0, dot)}) +
                       DidYouMean(segment, PropertyNames(target)));
    }
    if (prop->Kind != tkClass) throw EReadError(SInvalidPropertyPath);
    target = GetObjectProp(target, *prop);
    if (!target) throw EReadError(SInvalidPropertyPath);
    nameStart = dot + 1;
  }
  return target;
}

void TFormComponentReader::AssignValue(TObject* instance, const TPropInfo& prop,
                                       const TFormFileValue& value,
                                       const TFormFileProperty& property, const String& context) {
  // Tested before IsWritable, because a sub-object is filled in place and needs no setter: a
  // read-only collection property can still be read.
  if (prop.Kind == tkClass) {
    return ReadObjectValue(instance, prop, value, JoinPath(context, property.Name));
  }
  if (!prop.IsWritable()) throw EReadError(SReadOnlyProperty);
  switch (prop.Kind) {
    case tkFloat:
      return SetFloatProp(instance, prop, FormValueToFloat(value));
    case tkString:
      return SetStrProp(instance, prop, FormValueToString(value));
    case tkComponent:
      if (value.Kind != TFormFileValueKind::Identifier) FormValueExpected("component name", value);
      // A name other than nil waits in FFixups, as the component it means may stand further down
      // in the file. nil needs no lookup and is assigned at once.
      if (SameText(value.Text, "nil")) return SetObjectProp(instance, prop, nullptr);
      FFixups.push_back(
          {instance, &prop, value.Text, property.Pos, JoinPath(context, property.Name)});
      return;
    case tkMethod:
      if (value.Kind != TFormFileValueKind::Identifier) FormValueExpected("method name", value);
      // The name is kept unbound when three things hold: the caller supplied a list, the name is
      // not empty, and the root's class has no such method. Otherwise SetMethodProp gets the name,
      // with the root as the object that holds the handler.
      if (FOptions.UnresolvedMethods && !value.Text.empty() &&
          !FindMethod(FRoot->ClassType(), value.Text)) {
        KeepMethodName(instance, prop, value.Text);
        FOptions.UnresolvedMethods->push_back(
            {JoinPath(context, property.Name), value.Text, property.Pos});
        return;
      }
      return SetMethodProp(instance, prop, FRoot, value.Text);
    default:
      // The property goes into the conversion too, because what an identifier or a set stands for
      // depends on the property's type.
      return SetOrdProp(instance, prop, FormValueToOrdinal(prop, value));
  }
}

// Sub-objects are read into the object the property holds, not through its setter.
void TFormComponentReader::ReadObjectValue(TObject* instance, const TPropInfo& prop,
                                           const TFormFileValue& value, const String& context) {
  // A null sub-object fails the cast as well, so it ends in the same error as an object that is
  // not a collection.
  TObject* object = GetObjectProp(instance, prop);
  auto* collection = dynamic_cast<TCollection*>(object);
  if (!collection) {
    throw EReadError(String(SInvalidPropertyValue) + ": " + prop.Name +
                     " takes no value of its own");
  }
  if (value.Kind != TFormFileValueKind::Collection) FormValueExpected("collection", value);
  ReadCollection(collection, value, context);
}

void TFormComponentReader::ReadCollection(TCollection* collection, const TFormFileValue& value,
                                          const String& context) {
  // BeginUpdate is matched by one EndUpdate on either way out, so a bad item does not leave the
  // collection locked in an update.
  collection->BeginUpdate();
  try {
    // Unlike the framework, an empty item list empties the collection too, so that a
    // collection written empty reads back empty.
    collection->Clear();
    // The index becomes part of the error path: a bad Width in the first item of Grid1.Columns is
    // reported as Grid1.Columns[0].Width.
    for (std::size_t i = 0; i < value.CollectionItems().size(); ++i) {
      TCollectionItem* item = collection->Add();
      ReadProperties(item, value.CollectionItems()[i].Properties,
                     context + "[" + std::to_string(i) + "]");
    }
  } catch (...) {
    collection->EndUpdate();
    throw;
  }
  collection->EndUpdate();
}

// Asks the object to define its custom properties; the one named `name` reads `value`.
bool TFormComponentReader::ReadDefinedProperty(TObject* instance, const String& name,
                                               const TFormFileValue& value) {
  auto* persistent = dynamic_cast<TPersistent*>(instance);
  if (!persistent) return false;
  // Sets up one lookup: DefineProperties calls back with the properties it defines, and the
  // callbacks compare their names with this one. A false result, also given for an object that is
  // not a TPersistent, makes ReadProperty report an unknown property.
  FDefinedName = &name;
  FDefinedValue = &value;
  FDefinedFound = false;
  try {
    persistent->DefineProperties(this);
  } catch (...) {
    FDefinedName = nullptr;
    FFrames.clear();
    throw;
  }
  FDefinedName = nullptr;
  return FDefinedFound;
}

void TFormComponentReader::DefineProperty(const String& name, TReaderProc readData,
                                          TWriterProc writeData, bool hasData) {
  (void)writeData;
  (void)hasData;
  // One lookup sees all the properties the object defines, so calls for other names return at
  // once, as does a second call with the matching name.
  if (!FDefinedName || FDefinedFound || !SameText(name, *FDefinedName)) return;
  FDefinedFound = true;
  // A property without a read procedure counts as found, and its value is skipped without an
  // error.
  if (!readData) return;
  // Wraps the value in a frame of one, so that single values and lists are read by the same calls.
  // For (1 2 3), ReadListBegin moves this frame's Next from 0 to 1 and opens a second frame; after
  // three reads ReadListEnd removes that one again.
  FFrames.assign(1, TListFrame{std::span<const TFormFileValue>(FDefinedValue, 1)});
  readData(*this);
  // Passes when the one value was taken and every list closed. A list left open leaves more than
  // one frame, and a procedure that reads nothing leaves Next at 0; both raise.
  if (FFrames.size() != 1 || FFrames[0].Next != 1) {
    throw EReadError(String(SInvalidPropertyValue) + ": more data than " + name + " reads");
  }
  FFrames.clear();
}

void TFormComponentReader::DefineBinaryProperty(const String& name, TStreamProc readData,
                                                TStreamProc writeData, bool hasData) {
  (void)writeData;
  (void)hasData;
  if (!FDefinedName || FDefinedFound || !SameText(name, *FDefinedName)) return;
  FDefinedFound = true;
  if (FDefinedValue->Kind != TFormFileValueKind::Binary) {
    FormValueExpected("binary value", *FDefinedValue);
  }
  if (!readData) return;
  TMemoryStream stream;
  const std::vector<Byte>& bytes = FDefinedValue->Bytes();
  if (!bytes.empty()) stream.WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
  // Writing left the position at the end, where the read procedure would find no data.
  stream.SetPosition(0);
  readData(stream);
}

// ---------------------------------------------------------------------------------------------
// The values of a defined property

const TFormFileValue& TFormComponentReader::NextValue() {
  // A missing frame and a used-up one give the same error. The reference returned below points
  // into the tree, not into FFrames, so it stays valid when ReadListBegin adds a frame.
  if (FFrames.empty() || FFrames.back().Next >= FFrames.back().Values.size()) {
    throw EReadError(String(SInvalidPropertyValue) + ": no more values");
  }
  TListFrame& frame = FFrames.back();
  return frame.Values[frame.Next++];
}

void TFormComponentReader::ReadListBegin() {
  const TFormFileValue& list = NextValue();
  if (list.Kind != TFormFileValueKind::List) FormValueExpected("list", list);
  FFrames.push_back(TListFrame{std::span<const TFormFileValue>(list.Items())});
}

bool TFormComponentReader::EndOfList() {
  // The outermost frame holds the property's value and is not a list, so with fewer than two
  // frames the answer is true and a loop that waits for the end of a list stops.
  return FFrames.size() < 2 || FFrames.back().Next >= FFrames.back().Values.size();
}

void TFormComponentReader::ReadListEnd() {
  // Needs its own test, because EndOfList is also true when no list is open, and pop_back would
  // then take away the property's own frame.
  if (FFrames.size() < 2) throw EReadError(String(SInvalidPropertyValue) + ": no list is open");
  if (!EndOfList()) throw EReadError(String(SInvalidPropertyValue) + ": more values than read");
  FFrames.pop_back();
}

String TFormComponentReader::ReadIdent() {
  const TFormFileValue& value = NextValue();
  if (value.Kind != TFormFileValueKind::Identifier) FormValueExpected("identifier", value);
  return value.Text;
}

// Takes integer values as they stand, without conversion, whereas ReadString and ReadFloat go
// through shared conversion functions.
Int64 TFormComponentReader::ReadInteger() {
  const TFormFileValue& value = NextValue();
  if (value.Kind != TFormFileValueKind::Integer) FormValueExpected("integer", value);
  return value.Int;
}

bool TFormComponentReader::ReadBoolean() {
  // Booleans are identifiers in the text, so ReadIdent does the check of the kind and a number
  // such as 1 is refused there.
  String ident = ReadIdent();
  if (SameText(ident, "True")) return true;
  if (SameText(ident, "False")) return false;
  throw EReadError(String(SInvalidPropertyValue) + ": True or False expected");
}

// ---------------------------------------------------------------------------------------------
// After the file

void TFormComponentReader::ResolveFixups() {
  // Works in file order and stops at the first name that is not found. ReadProperties has returned
  // by now and cannot add a position, so the one saved with the reference is used.
  for (const TFixup& fixup : FFixups) {
    TComponent* target = FindReferencedComponent(fixup.Name);
    if (!target) Fail(fixup.Pos, "Component " + fixup.Name + " not found");
    try {
      SetObjectProp(fixup.Instance, *fixup.Prop, target);
    } catch (const Exception& e) {
      Fail(fixup.Pos, Format(SPropertyException, {fixup.Context, "", "", e.Message()}));
    }
  }
  FFixups.clear();
}

// "Name" is a component of the root (or the root); "Other.Name" one of the root's owner's
// other components, such as another form or data module of the application.
TComponent* TFormComponentReader::FindReferencedComponent(const String& name) const {
  // The first dot splits the name: for "Form2.ImageList1" it is at 5, so Form2 is looked up in the
  // root's owner and ImageList1 in what that finds. A root without an owner gives null for a
  // dotted name, which ResolveFixups reports as not found.
  std::size_t dot = name.find('.');
  if (dot == String::npos) {
    if (SameText(name, FRoot->GetName())) return FRoot;
    return FRoot->FindComponent(name);
  }
  TComponent* rootOwner = FRoot->GetOwner();
  TComponent* otherRoot = rootOwner ? rootOwner->FindComponent(name.substr(0, dot)) : nullptr;
  return otherRoot ? otherRoot->FindComponent(name.substr(dot + 1)) : nullptr;
}

void TFormComponentReader::CallLoaded() {
  // csLoading is taken away after Loaded returns, so the call starts with the flag still set. A
  // component that has lost the flag earlier, for instance through another one's Loaded, is passed
  // over.
  FComponents.ForEach([](TComponent* component) {
    if (!component->IsLoading()) return;
    component->Loaded();
    component->ExcludeState(csLoading);
  });
}

// Once for every component, however reading ends; the first failure is raised after all.
void TFormComponentReader::FinishLoading() {
  if (FLoadFinished) return;
  // Set before the loop, because the rethrow below sends Read into AbandonReading, which calls
  // this method again; the hooks must not run twice.
  FLoadFinished = true;
  std::exception_ptr failure;
  FComponents.ForEach([&failure](TComponent* component) {
    try {
      component->FormLoadFinished();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  });
  if (failure) std::rethrow_exception(failure);
}

// The order matters: the flags go first so the hooks do not meet a component still marked as
// loading, the hooks run while the objects exist, and freeing comes last. Newest first takes
// nested components before the ones created ahead of them. If the root's class was refused, the
// list is still empty and the loops do nothing.
void TFormComponentReader::AbandonReading() {
  FComponents.ForEach([](TComponent* component) {
    component->ExcludeState(csReading);
    component->ExcludeState(csLoading);
  });
  FinishLoading();
  FComponents.FreeCreatedNewestFirst();
}

}  // namespace

// options.Limits has no effect here; the limits apply while text is measured and parsed.
TComponent* ReadComponentFromTree(const TFormFileObject& tree, const String& fileName,
                                  TComponent* root, TComponent* owner,
                                  const TFormReadOptions& options) {
  return TFormComponentReader(fileName, options).Read(tree, root, owner);
}

TComponent* ReadComponentFromText(std::string_view text, const String& fileName, TComponent* root,
                                  TComponent* owner, const TFormReadOptions& options) {
  // A local tree is enough, because the reader's pointers and spans into it are not used after the
  // call returns.
  TFormFileObject tree = ParseFormFile(text, fileName, options.Limits);
  return ReadComponentFromTree(tree, fileName, root, owner, options);
}

TComponent* ReadComponentFromStream(TStream& stream, const String& fileName, TComponent* root,
                                    TComponent* owner, const TFormReadOptions& options) {
  // With a size of 1000 and a position of 200, 800 bytes are read. A position past the end gives a
  // negative number, which counts as 0 and leads to empty text. The size is checked before the
  // string is allocated, so an oversized stream is not loaded first.
  Int64 remaining = stream.GetSize() - stream.GetPosition();
  CheckFormFileSize(std::uint64_t(std::max<Int64>(remaining, 0)), fileName, options.Limits);
  String text(static_cast<std::size_t>(remaining > 0 ? remaining : 0), '\0');
  if (!text.empty()) stream.ReadBuffer(text.data(), static_cast<Int64>(text.size()));
  return ReadComponentFromText(text, fileName, root, owner, options);
}

}  // namespace vcl
