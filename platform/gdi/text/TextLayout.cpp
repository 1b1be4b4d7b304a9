/*
 * Turns DrawText's source bytes into lines of characters ready to draw. LayoutText splits the text
 * at line breaks, resolves the prefixes of each paragraph, wraps it if asked, and then shortens
 * lines that are still too wide. Each DisplayChar carries the source bytes it came from through
 * all these steps, which lets a shortened line record its cut in source positions. ApplyEllipses
 * later uses those cuts to rewrite the source text. Widths come from LineMeasure and start at 0 on
 * each line, so tab stops count from the line's own start.
 */
#include "platform/gdi/text/TextLayout.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/Utf8.h"

namespace win::gdi::text {
namespace {

constexpr std::u32string_view kEllipsis = U"...";

// A character as drawn, with the source bytes it came from ("&x" is one character).
struct DisplayChar {
  char32_t ch;
  std::size_t sourceBegin;
  std::size_t sourceEnd;
  bool underlined;
};
using Paragraph = std::vector<DisplayChar>;

// A half-open range. SplitParagraphs fills it with byte offsets into the source, while the
// wrapping and ellipsis functions use indexes into a Paragraph; the two must not be mixed.
struct Span {
  std::size_t begin;
  std::size_t end;
};

// Source ranges between line breaks (CR, LF or CR LF). A break after the last character starts
// no further line.
std::vector<Span> SplitParagraphs(std::string_view text, bool singleLine) {
  std::vector<Span> paragraphs;
  // Line breaks do not split a single line; they stay in it as ordinary characters. Empty text
  // gives no paragraph, and so no line, in either mode.
  if (singleLine) {
    if (!text.empty()) paragraphs.push_back({0, text.size()});
    return paragraphs;
  }
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    // Adjacent breaks give an empty span, which keeps blank lines: "a\n\nb" becomes {0,1}, {2,2}
    // and {3,4}.
    paragraphs.push_back({start, end});
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
      ++end;
    }
    start = end + 1;
  }
  return paragraphs;
}

// "&x" draws x underlined, "&&" draws "&", a final lone "&" draws nothing.
Paragraph ResolvePrefixes(std::string_view text, Span span, UINT format) {
  const bool prefixes = (format & DT_NOPREFIX) == 0;
  const bool hideUnderline = (format & DT_HIDEPREFIX) != 0;
  Paragraph out;
  out.reserve(span.end - span.begin);
  // The view is cut at the paragraph's end, so decoding cannot run into the next line, but it
  // still starts at byte 0, so offsets remain valid for the whole text.
  const std::string_view paragraph = text.substr(0, span.end);
  for (std::size_t i = span.begin; i < span.end;) {
    if (prefixes && text[i] == '&') {
      if (i + 1 < span.end) {
        const vcl::TUtf8Char next = vcl::DecodeUtf8Char(paragraph, i + 1);
        // The character takes over the "&" in its source range: in "&File" the F covers bytes 0 to
        // 2, so an ellipsis cut never separates the two.
        out.push_back({next.Code, i, i + 1 + next.Length, next.Code != '&' && !hideUnderline});
        i += 1 + next.Length;
      } else {
        ++i;
      }
      continue;
    }
    const vcl::TUtf8Char c = vcl::DecodeUtf8Char(paragraph, i);
    out.push_back({c.Code, i, i + c.Length, false});
    i += c.Length;
  }
  return out;
}

std::size_t SkipBlanks(const Paragraph& p, std::size_t i) {
  while (i < p.size() && p[i].ch == ' ') ++i;
  return i;
}

// Display ranges of the lines a paragraph wraps into. Blanks never overflow a line; a line breaks
// at the last blank run before the first character that does not fit, and that run is dropped.
// A word longer than a line stays whole unless `breakWords`, which cuts it where it overflows.
std::vector<Span> WrapParagraph(const Paragraph& p, int maxWidth, bool breakWords,
                                const LineMeasure& measure) {
  std::vector<Span> lines;
  // An empty paragraph still gives one empty line, so blank lines survive wrapping.
  if (p.empty()) return {{0, 0}};
  std::size_t pos = 0;
  while (pos < p.size()) {
    const std::size_t start = pos;
    // The latest blank run seen on this line: the line would end at `breakEnd`, and the next one
    // would start at `breakNext`.
    std::size_t breakEnd = 0;
    std::size_t breakNext = 0;
    bool haveBreak = false;
    bool overflow = false;
    int x = 0;
    std::size_t i = start;
    while (i < p.size()) {
      if (p[i].ch == ' ') {
        const std::size_t runEnd = SkipBlanks(p, i);
        // Blanks at the start of a line are no place to break, as that would produce an empty
        // line.
        if (i > start) {
          breakEnd = i;
          breakNext = runEnd;
          haveBreak = true;
        }
        // Blanks are not tested against the limit, but they do move `x`, so the character after
        // them is measured at its real position.
        for (; i < runEnd; ++i) x = measure.Next(' ', x);
        continue;
      }
      const int next = measure.Next(p[i].ch, x);
      // The first character of a line is accepted even if it is too wide. Every pass therefore
      // consumes something, and the outer loop ends even for a width of 0.
      if (next > maxWidth && i > start) {
        overflow = true;
        break;
      }
      x = next;
      ++i;
    }
    if (!overflow) {
      lines.push_back({start, p.size()});
      break;
    }
    // With 10 pixels per character and a limit of 55, "aa bb cc" overflows at the first c, which
    // would end at 70. The last blank is at 5, so the lines are {0,5} and {6,8}.
    if (haveBreak) {
      lines.push_back({start, breakEnd});
      pos = breakNext;
    } else if (breakWords) {
      lines.push_back({start, i});
      pos = i;
    } else {
      // The overflowing word is kept whole up to its next blank, so this line may be wider than
      // the limit.
      std::size_t wordEnd = i;
      while (wordEnd < p.size() && p[wordEnd].ch != ' ') ++wordEnd;
      lines.push_back({start, wordEnd});
      pos = SkipBlanks(p, wordEnd);
    }
  }
  return lines;
}

LayoutLine MakeLine(const Paragraph& p, Span span, const LineMeasure& measure) {
  LayoutLine line;
  for (std::size_t i = span.begin; i < span.end; ++i) {
    // The index recorded is the position in the line's own text, not in the paragraph, so it is
    // taken before the character is appended.
    if (p[i].underlined) line.underlined.push_back(line.text.size());
    line.text.push_back(p[i].ch);
  }
  line.width = measure.Width(line.text);
  return line;
}

// The longest count of characters from `from` whose width leaves `room` pixels.
std::size_t FittingCount(const Paragraph& p, std::size_t from, std::size_t to, int room,
                         const LineMeasure& measure) {
  int x = 0;
  std::size_t count = 0;
  for (std::size_t i = from; i < to; ++i) {
    // Going through Next with the running position lets a tab jump to its stop; adding up separate
    // advances would misplace it. The count stops at the first overflow.
    x = measure.Next(p[i].ch, x);
    if (x > room) break;
    count = i + 1 - from;
  }
  return count;
}

// Replaces the line with head, "..." and tail. Underlines are collected again because the tail
// moves: after a head of 3 characters its first character stands at index 6.
void Rebuild(LayoutLine& line, const Paragraph& p, Span head, Span tail,
             const LineMeasure& measure) {
  line.text.clear();
  line.underlined.clear();
  auto append = [&](Span s) {
    for (std::size_t i = s.begin; i < s.end; ++i) {
      if (p[i].underlined) line.underlined.push_back(line.text.size());
      line.text.push_back(p[i].ch);
    }
  };
  append(head);
  line.text.append(kEllipsis);
  append(tail);
  line.width = measure.Width(line.text);
  line.ellipsised = true;
}

// An index past the last character answers the end of the source of that character, so `p` must
// not be empty.
std::size_t SourceAt(const Paragraph& p, std::size_t i) {
  return i < p.size() ? p[i].sourceBegin : p.back().sourceEnd;
}

// Keeps the last path element and cuts the characters before it; false when the line has no
// separator or the last element alone does not fit.
bool EllipsisInPath(LayoutLine& line, const Paragraph& p, Span span, int maxWidth,
                    const LineMeasure& measure) {
  std::size_t separator = span.end;
  for (std::size_t i = span.end; i > span.begin; --i) {
    if (p[i - 1].ch == '\\' || p[i - 1].ch == '/') {
      separator = i - 1;
      break;
    }
  }
  // `span.end` still stands for no separator found. A separator at the very start leaves no
  // characters before it to cut.
  if (separator == span.end || separator == span.begin) return false;
  std::u32string tail;
  for (std::size_t i = separator; i < span.end; ++i) tail.push_back(p[i].ch);
  // The tail includes its separator. At 10 pixels per character and a limit of 130,
  // "C:\dir\file.txt" has a tail of 90 and dots of 30, which leaves 10 for the "C": the result is
  // "C...\file.txt", with bytes 1 to 6 cut.
  const int room = maxWidth - measure.Width(kEllipsis) - measure.Width(tail);
  if (room < 0) return false;
  const std::size_t kept = FittingCount(p, span.begin, separator, room, measure);
  Rebuild(line, p, {span.begin, span.begin + kept}, {separator, span.end}, measure);
  line.cutBegin = SourceAt(p, span.begin + kept);
  line.cutEnd = p[separator].sourceBegin;
  return true;
}

void EllipsisAtEnd(LayoutLine& line, const Paragraph& p, Span span, int maxWidth,
                   const LineMeasure& measure) {
  const int room = maxWidth - measure.Width(kEllipsis);
  // Without room for a character the line becomes just "...", even where the dots themselves are
  // wider than the limit.
  const std::size_t kept = room > 0 ? FittingCount(p, span.begin, span.end, room, measure) : 0;
  Rebuild(line, p, {span.begin, span.begin + kept}, {span.end, span.end}, measure);
  line.cutBegin = SourceAt(p, span.begin + kept);
  line.cutEnd = p[span.end - 1].sourceEnd;
}

}  // namespace

TextLayout LayoutText(std::string_view text, UINT format, int maxWidth,
                      const LineMeasure& measure) {
  const bool singleLine = (format & DT_SINGLELINE) != 0;
  const bool wrap = !singleLine && (format & DT_WORDBREAK) != 0;
  const bool pathEllipsis = (format & DT_PATH_ELLIPSIS) != 0;
  // The path flag counts here too, so a path that EllipsisInPath cannot shorten falls back to an
  // ellipsis at the end.
  const bool ellipsis = (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS)) != 0;
  TextLayout layout;
  for (Span paragraphSpan : SplitParagraphs(text, singleLine)) {
    const Paragraph p = ResolvePrefixes(text, paragraphSpan, format);
    const std::vector<Span> spans =
        wrap ? WrapParagraph(p, maxWidth, (format & DT_EDITCONTROL) != 0, measure)
             : std::vector<Span>{{0, p.size()}};
    for (Span span : spans) {
      LayoutLine line = MakeLine(p, span, measure);
      // The check for an empty span protects EllipsisAtEnd, which reads the last character of the
      // span.
      if (ellipsis && line.width > maxWidth && span.end > span.begin &&
          !(pathEllipsis && EllipsisInPath(line, p, span, maxWidth, measure))) {
        EllipsisAtEnd(line, p, span, maxWidth, measure);
      }
      layout.width = std::max(layout.width, line.width);
      layout.lines.push_back(std::move(line));
    }
  }
  return layout;
}

// `text` must be the string the layout was made from, since the cuts are offsets into it. Cuts
// come in source order, so one forward pass is enough. Everything outside them is copied as it
// was, including "&" prefixes and line breaks.
std::string ApplyEllipses(std::string_view text, const TextLayout& layout) {
  constexpr std::string_view kEllipsisBytes = "...";
  std::string out;
  std::size_t copied = 0;
  for (const LayoutLine& line : layout.lines) {
    if (!line.ellipsised) continue;
    out.append(text.substr(copied, line.cutBegin - copied));
    out.append(kEllipsisBytes);
    copied = line.cutEnd;
  }
  out.append(text.substr(copied));
  return out;
}

}  // namespace win::gdi::text
