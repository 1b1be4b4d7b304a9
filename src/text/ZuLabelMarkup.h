#pragma once
// The markup language of the markup label, as pure functions over UTF-8 strings: preparing a
// caption, its inner text (the caption without tags), the tag map (which tags are in force for
// each character of the inner text), and the attributes of link and font tags. Positions are
// bytes; tags are ASCII and stand between characters, so every byte of a character carries the
// same tags and no piece the label measures or draws splits a character.
//
// A tag runs from "<" to the next ">"; only its first letters decide what it is: b (bold), br
// (a line break for the next visible character), i, u, a (link), font... (colour); "/" with one
// of those letters clears the flag. Flags do not nest. A "<" without a later ">" hides the
// rest of the caption. Nothing here raises: unknown tags simply vanish.

#include <string_view>
#include <vector>

#include "platform/classes/Sets.h"
#include "platform/rtl/Types.h"
#include "platform/vcl/graphics/Color.h"

namespace zu {

// Ordinal 0 is "no tag"; the name follows the tag kinds of the markup.
enum TZuHtmlTag : vcl::Byte { None, tagB, tagI, tagA, tagU, tagFont, tagBr };
// Bit n for ordinal n: tagB 0x02 ... tagBr 0x40; fits one byte.
using TZuHtmlTagSet = vcl::TSet<TZuHtmlTag>;

// The character that carries the second of two adjacent breaks: measured, never drawn.
inline constexpr char kEmptyLineFiller = '\x01';

// Line ends removed (they do not become blanks), every "<br><br>" (any case) turned into
// "<br>", the filler, "<br>" until no such pair is left, tabs turned into blanks.
vcl::String PrepareMarkupCaption(std::string_view Text);

// The prepared caption with every tag removed.
vcl::String MarkupInnerText(std::string_view Markup);

// The tag body between "<" and ">" with its leading blanks removed.
std::string_view TrimTagBody(std::string_view Body);

// What a tag body does to the tags in force.
void ApplyTagBody(std::string_view Body, TZuHtmlTagSet& Current);

// A body that opens a colour run ("font" and at least one more character).
bool IsFontOpeningTag(std::string_view Body);
// A body that clears the colour flag ("/font" and anything after it).
bool IsFontClosingTag(std::string_view Body);

// The colour of a font tag's color="..." attribute, or Default when there is none or it cannot
// be read.
vcl::TColor ExtractFontColor(std::string_view Body, vcl::TColor Default);
// The value of a link tag's href="..." attribute, or empty.
vcl::String ExtractLinkHref(std::string_view Body);

// The tags in force for each character of an inner text, at 1-based positions. Every position
// outside 1..Length (including Length + 1, which the layout reads after the last character)
// answers the empty set.
class TZuTagMap {
 public:
  // Rebuilds the map of Inner from the markup it came from.
  void Parse(std::string_view Markup, std::string_view Inner);
  void Clear() { FEntries.clear(); }
  TZuHtmlTagSet At(vcl::Integer Position) const {
    if (Position < 1 || std::size_t(Position) >= FEntries.size()) return {};
    return TZuHtmlTagSet::FromBits(FEntries[std::size_t(Position)]);
  }
  // The number of positions held, the one after the last character included.
  vcl::Integer GetLength() const {
    return FEntries.empty() ? 0 : vcl::Integer(FEntries.size() - 1);
  }

 private:
  // Index 0 unused, so that indices are the 1-based positions.
  std::vector<vcl::Byte> FEntries;
};

}  // namespace zu
