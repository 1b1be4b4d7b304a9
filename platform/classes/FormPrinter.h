#pragma once
// Turns a form syntax tree into text the way the framework writes it: two spaces of indentation
// per level, strings split into pieces of at most 64 characters joined by `+`, control characters
// and quotes as `#nn`, binary data as 32 bytes of upper-case hex per line. Lines end in "\n".
// ParseFormFile followed by PrintFormFile gives back text written this way unchanged.

#include "platform/classes/FormTree.h"

namespace vcl {

// Raises EWriteError for a value the text format cannot hold (a NaN or infinite float).
String PrintFormFile(const TFormFileObject& root);

// The text of one float as the form format writes it: shortest digits that read back exactly.
String FormatFormFloat(double value);

}  // namespace vcl
