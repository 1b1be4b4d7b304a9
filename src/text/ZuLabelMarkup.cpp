#include "src/text/ZuLabelMarkup.h"

#include <algorithm>

#include "src/foundation/ZuColorUtils.h"

namespace zu {

using vcl::Integer;
using vcl::String;

namespace {

char Lower(char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; }

// Whether Text has Word (lower case) at Position, compared without regard to case; a window
// that runs past the end does not match.
bool HasWordAt(std::string_view Text, std::size_t Position, std::string_view Word) {
  if (Position > Text.size() || Text.size() - Position < Word.size()) return false;
  for (std::size_t i = 0; i < Word.size(); ++i)
    if (Lower(Text[Position + i]) != Word[i]) return false;
  return true;
}

bool IsBreakTagAt(std::string_view Text, std::size_t Position) {
  return HasWordAt(Text, Position, "<br>");
}

std::size_t SkipBlanks(std::string_view Text, std::size_t Position) {
  while (Position < Text.size() && Text[Position] == ' ') ++Position;
  return Position;
}

// After an attribute name at Position: blanks and at least one "=" up to a double quote that
// is not the body's last character, then the value up to the next double quote.
bool ReadQuotedValue(std::string_view Body, std::size_t Position, std::string_view& Value) {
  const std::size_t open = Body.find('"', Position);
  if (open == std::string_view::npos || open + 1 >= Body.size()) return false;
  bool equals = false;
  for (std::size_t i = Position; i < open; ++i) {
    if (Body[i] == '=') {
      equals = true;
    } else if (Body[i] != ' ') {
      return false;
    }
  }
  if (!equals) return false;
  const std::size_t close = Body.find('"', open + 1);
  if (close == std::string_view::npos) return false;
  Value = Body.substr(open + 1, close - open - 1);
  return true;
}

}  // namespace

String PrepareMarkupCaption(std::string_view Text) {
  // Runs between the characters that change are copied whole.
  String joined;
  joined.reserve(Text.size());
  const auto changes = [](char c) { return c == '\r' || c == '\n' || c == '\t'; };
  for (std::size_t i = 0; i < Text.size(); ++i) {
    std::size_t stop = i;
    while (stop < Text.size() && !changes(Text[stop])) ++stop;
    joined.append(Text, i, stop - i);
    if (stop < Text.size() && Text[stop] == '\t') joined += ' ';
    i = stop;
  }
  // One pass gives what replacing pairs until none is left gives: the filler goes between
  // every two adjacent breaks, and both breaks of a pair are written as "<br>".
  String prepared;
  prepared.reserve(joined.size());
  bool pairedBreak = false;
  for (std::size_t i = 0; i < joined.size();) {
    if (!IsBreakTagAt(joined, i)) {
      pairedBreak = false;
      const std::size_t tag = std::min(joined.find('<', i + 1), joined.size());
      prepared.append(joined, i, tag - i);
      i = tag;
      continue;
    }
    const bool pairs = IsBreakTagAt(joined, i + 4);
    if (pairedBreak || pairs) {
      prepared += "<br>";
    } else {
      prepared.append(joined, i, 4);
    }
    if (pairs) prepared += kEmptyLineFiller;
    pairedBreak = pairs;
    i += 4;
  }
  return prepared;
}

String MarkupInnerText(std::string_view Markup) {
  String inner;
  inner.reserve(Markup.size());
  for (std::size_t i = 0; i < Markup.size();) {
    if (Markup[i] != '<') {
      const std::size_t tag = std::min(Markup.find('<', i), Markup.size());
      inner.append(Markup, i, tag - i);
      i = tag;
      continue;
    }
    const std::size_t close = Markup.find('>', i + 1);
    if (close == std::string_view::npos) break;
    i = close + 1;
  }
  return inner;
}

std::string_view TrimTagBody(std::string_view Body) {
  return Body.substr(std::min(SkipBlanks(Body, 0), Body.size()));
}

bool IsFontOpeningTag(std::string_view Body) {
  return Body.size() > 4 && HasWordAt(Body, 0, "font");
}

bool IsFontClosingTag(std::string_view Body) { return HasWordAt(Body, 0, "/font"); }

void ApplyTagBody(std::string_view Body, TZuHtmlTagSet& Current) {
  if (Body.empty()) return;
  const char first = Lower(Body[0]);
  const char second = Body.size() > 1 ? Lower(Body[1]) : '\0';
  switch (first) {
    case 'b':
      Current.Include(second == 'r' ? tagBr : tagB);
      return;
    case 'i':
      Current.Include(tagI);
      return;
    case 'u':
      Current.Include(tagU);
      return;
    case 'a':
      Current.Include(tagA);
      return;
    case 'f':
      if (IsFontOpeningTag(Body)) Current.Include(tagFont);
      return;
    case '/':
      switch (second) {
        case 'a':
          Current.Exclude(tagA);
          return;
        case 'b':
          Current.Exclude(tagB);
          return;
        case 'i':
          Current.Exclude(tagI);
          return;
        case 'u':
          Current.Exclude(tagU);
          return;
        default:
          if (IsFontClosingTag(Body)) Current.Exclude(tagFont);
          return;
      }
    default:
      return;
  }
}

vcl::TColor ExtractFontColor(std::string_view Body, vcl::TColor Default) {
  std::size_t i = SkipBlanks(Body, 0);
  if (i + 1 >= Body.size() || !HasWordAt(Body, i, "font")) return Default;
  i = SkipBlanks(Body, i + 4);
  if (i + 1 >= Body.size() || !HasWordAt(Body, i, "color")) return Default;
  std::string_view value;
  if (!ReadQuotedValue(Body, i + 5, value)) return Default;
  return GetColorFromString(value, Default);
}

String ExtractLinkHref(std::string_view Body) {
  std::size_t i = SkipBlanks(Body, 0);
  if (i + 1 >= Body.size() || Lower(Body[i]) != 'a') return {};
  i = SkipBlanks(Body, i + 1);
  if (i + 1 >= Body.size() || !HasWordAt(Body, i, "href")) return {};
  std::string_view value;
  if (!ReadQuotedValue(Body, i + 4, value)) return {};
  return String(value);
}

void TZuTagMap::Parse(std::string_view Markup, std::string_view Inner) {
  FEntries.assign(Inner.size() + 2, 0);
  TZuHtmlTagSet current;
  std::size_t position = 1;
  for (std::size_t i = 0; i < Markup.size();) {
    if (Markup[i] != '<') {
      // The markup and its inner text come from the same caption, but a stale pair must still
      // not write past the map.
      if (position <= Inner.size()) FEntries[position] = vcl::Byte(current.Bits());
      ++position;
      current.Exclude(tagBr);
      ++i;
      continue;
    }
    const std::size_t close = Markup.find('>', i + 1);
    if (close == std::string_view::npos) break;
    ApplyTagBody(TrimTagBody(Markup.substr(i + 1, close - i - 1)), current);
    i = close + 1;
  }
}

}  // namespace zu
