#pragma once
// Parses the text form format into a syntax tree:
//
//   object Name: TClass          (or `inherited` / `inline`, optional `[n]` position)
//     Property = value           (a dotted path reaches sub-objects: Font.Name = 'Arial')
//     object Child: TChild ... end
//   end
//
// Malformed text raises EParserError "file:line:column: what was expected".

#include <cstdint>
#include <string_view>

#include "platform/classes/FormTree.h"

namespace vcl {

TFormFileObject ParseFormFile(std::string_view text, const String& fileName,
                              const TFormFileLimits& limits = {});

// Raises EParserError "file:1:1: the form file of N bytes is over the limit of M bytes" for a
// text longer than limits.MaxFileSize: for callers that would read the text first.
void CheckFormFileSize(std::uint64_t size, const String& fileName, const TFormFileLimits& limits);

}  // namespace vcl
