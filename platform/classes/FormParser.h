#pragma once
// Parses the text form format into a syntax tree:
//
//   object Name: TClass          (or `inherited` / `inline`, optional `[n]` position)
//     Property = value           (a dotted path reaches sub-objects: Font.Name = 'Arial')
//     object Child: TChild ... end
//   end
//
// Malformed text raises EParserError "file:line:column: what was expected".

#include <string_view>

#include "platform/classes/FormTree.h"

namespace vcl {

TFormFileObject ParseFormFile(std::string_view text, const String& fileName,
                              const TFormFileLimits& limits = {});

}  // namespace vcl
