#pragma once
// Reads a text form file into live components through the published-property tables.
//
// The root object of the file is either created from the class registry (root == nullptr, with
// `owner` as its owner) or read into an existing instance, whose class or one of its ancestors
// the file must name (a form that loads its own form file). Every nested object is created from
// the class registry with the root as owner (or the enclosing object's GetChildOwner()) and is
// handed its enclosing object's GetChildParent() through SetParentComponent, so the control
// layer can make nesting mean parenthood; `inherited` objects are found by name instead.
//
// While reading, every component read has csLoading and csReading. Properties are assigned in
// file order; component references are resolved once the whole file is read (`Name` among the
// root's components or the root itself, `Other.Name` among the components of the component
// `Other` that the root's owner owns, such as another form of the application); then Loaded
// runs on every component in creation order (the root first, parents before children).
//
// Errors raise EParserError (malformed text), EClassNotFound (an unregistered class) or
// EReadError (anything else: unknown property, wrong value, unresolved reference, a setter's
// exception), with "file:line:column: message". The components created up to the error are
// freed; an existing root keeps the properties assigned before it.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/classes/Component.h"
#include "platform/classes/FormTree.h"

namespace vcl {

class TStream;

// An event whose handler the root does not publish, kept by name (TFormReadOptions).
struct TUnresolvedMethod {
  String Property;  // "Button1.OnClick"
  String Handler;
  TFormFilePos Pos;
};

struct TFormReadOptions {
  // Reads for the designer: csDesigning on every component.
  bool Designing = false;
  // Left null, an event naming a method the root does not publish fails the read. Set, such an
  // event keeps the name unbound (KeepMethodName) and is listed here: a previewer shows forms of
  // applications whose handlers it does not have.
  std::vector<TUnresolvedMethod>* UnresolvedMethods = nullptr;
  TFormFileLimits Limits;
  // Runs on the root once every property and reference of the file is set, before any Loaded:
  // the caller may refuse what the file asks for (by raising) before windows are made for it.
  std::function<void(TComponent* root)> BeforeLoaded;
};

// Returns the root: `root` itself, or the component created for the file's root object.
TComponent* ReadComponentFromText(std::string_view text, const String& fileName, TComponent* root,
                                  TComponent* owner, const TFormReadOptions& options = {});
// Reads the stream from its position to its end as form text.
TComponent* ReadComponentFromStream(TStream& stream, const String& fileName, TComponent* root,
                                    TComponent* owner, const TFormReadOptions& options = {});
// The same for a tree already parsed; positions in messages are the tree's.
TComponent* ReadComponentFromTree(const TFormFileObject& tree, const String& fileName,
                                  TComponent* root, TComponent* owner,
                                  const TFormReadOptions& options = {});

}  // namespace vcl
