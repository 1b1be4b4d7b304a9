#pragma once
// How DrawText arranges text: line breaks, accelerator prefixes, tab stops, word wrapping and
// ellipses, computed without a device context. The source is UTF-8 and is decoded first, so no
// rule ever cuts into a character. docs/text-rules.md describes the rules.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/WinTypes.h"
#include "platform/gdi/text/FontInstance.h"

namespace win::gdi::text {

// Advances of a line: the font's, plus the character extra, with tabs jumping to the next stop.
struct LineMeasure {
  FontInstance* font = nullptr;
  int tabWidth = 0;  // pixels between tab stops; 0 measures a tab as a character
  int charExtra = 0;

  // The pen position after `ch` drawn at `x` (x counts from the line's start).
  int Next(char32_t ch, int x) const {
    if (ch == '\t' && tabWidth > 0) return (x / tabWidth + 1) * tabWidth;
    return x + font->Advance(ch) + charExtra;
  }
  int Width(std::u32string_view chars) const {
    int x = 0;
    for (char32_t ch : chars) x = Next(ch, x);
    return x;
  }
};

struct LayoutLine {
  std::u32string text;  // what is drawn: prefixes resolved, ellipsis applied
  int width = 0;
  std::vector<std::size_t> underlined;  // indexes into text of accelerator characters
  // With an ellipsis, the source bytes [cutBegin, cutEnd) that "..." stands for; both are
  // character boundaries.
  bool ellipsised = false;
  std::size_t cutBegin = 0;
  std::size_t cutEnd = 0;
};

struct TextLayout {
  std::vector<LayoutLine> lines;
  int width = 0;  // of the widest line
};

// `format` is DrawText's (alignment and clipping bits are ignored here); `maxWidth` is the width
// lines wrap and ellipses cut at.
TextLayout LayoutText(std::string_view text, UINT format, int maxWidth, const LineMeasure& measure);

// The source text with every ellipsised line's cut replaced by "...", for DT_MODIFYSTRING.
std::string ApplyEllipses(std::string_view text, const TextLayout& layout);

}  // namespace win::gdi::text
