#pragma once
// Writes a component as a text form file: its stored published properties in declaration order
// (leaving out values equal to their declared default and properties that are not stored),
// sub-objects as dotted paths (Font.Name), a collection's own properties as
// `Name.Property = value` lines before its item list, the data its DefineProperties defines,
// component references by name (Owner.Name for components of another root), events by handler
// name; then its children, which GetChildren(proc, root) reports, nested inside it.
//
// Raises EWriteError for what the format cannot hold (a NaN, an enumeration value without name).

#include "platform/classes/Component.h"
#include "platform/classes/FormTree.h"

namespace vcl {

class TStream;

String WriteComponentToText(TComponent* root);
// Writes the text at the stream's position.
void WriteComponentToStream(TComponent* root, TStream& stream);
TFormFileObject WriteComponentToTree(TComponent* root);

}  // namespace vcl
