/*
 * Checks decoding, encoding and validation of UTF-8, and the functions that find character
 * boundaries in a byte string. Bytes that form no valid sequence are not dropped: decoding reads
 * them as code page 1252, and boundary searches treat a stray byte as one character.
 */
#include <gtest/gtest.h>

#include "platform/rtl/Utf8.h"

namespace vcl {
namespace {

TEST(Utf8, DecodesEverySequenceLengthAndReadsStrayBytesAsCodePage1252) {
  EXPECT_EQ(DecodeUtf8("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), U"A\u00E9\u20AC\U0001F600");
  struct Case {
    const char* text;
    std::u32string decoded;
  };
  // A broken sequence falls back byte by byte, so the three bytes of an encoded surrogate give
  // three characters. The literal before "A" is split because a hex escape would take the A as
  // another digit.
  const Case cases[] = {
      {"\xE9t\xE9", U"\u00E9t\u00E9"},  // code page 1252 text
      {"\x80 \x9F", U"\u20AC \u0178"},  // its 0x80..0x9F block
      {"\xC3", U"\u00C3"},              // truncated at the end
      {"\xE2\x82"
       "A",
       U"\u00E2\u201AA"},                                 // truncated before ASCII
      {"\xC0\xAF", U"\u00C0\u00AF"},                      // overlong
      {"\xED\xA0\x80", U"\u00ED\u00A0\u20AC"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", U"\u00F4\u0090\u20AC\u20AC"},  // beyond U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.decoded) << c.text;
  EXPECT_EQ(CodePage1252ToUnicode(0x81), U'\u0081');  // undefined bytes stay C1 controls
}

TEST(Utf8, EncodingRoundTripsAndReplacesWhatIsNoCharacter) {
  const std::u32string text = U"Gr\u00FC\u00DFe \u03A9 \u0416 \u20AC \U0001F600";
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
  EXPECT_EQ(EncodeUtf8(U"\u00E9"), "\xC3\xA9");
  // Surrogates and values above U+10FFFF are written as U+FFFD, the bytes EF BF BD.
  EXPECT_EQ(EncodeUtf8(std::u32string(1, char32_t(0xD800))), "\xEF\xBF\xBD");
  EXPECT_EQ(EncodeUtf8(std::u32string(1, char32_t(0x110000))), "\xEF\xBF\xBD");
  EXPECT_TRUE(
      IsValidUtf8("Gr\xC3\xBC\xC3\x9F"
                  "e"));
  EXPECT_FALSE(
      IsValidUtf8("Gr\xFC\xDF"
                  "e"));
}

TEST(Utf8, BoundariesNeverFallInsideACharacter) {
  const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xE9";  // a é € 😀 and a stray byte
  const std::size_t starts[] = {0, 1, 3, 6, 10};
  std::size_t expected = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    for (std::size_t s : starts) {
      // Leaves the last start not beyond i: index 5, inside the euro sign, gives 3.
      if (s <= i) expected = s;
    }
    // The end of the text is a boundary too, although no character starts there.
    if (i == text.size()) expected = i;
    EXPECT_EQ(CharBoundaryAtOrBefore(text, i), expected) << i;
  }
  std::size_t i = 0;
  std::vector<std::size_t> walked;
  while (i < text.size()) {
    walked.push_back(i);
    i = NextCharIndex(text, i);
  }
  EXPECT_EQ(walked, std::vector<std::size_t>(std::begin(starts), std::end(starts)));
}

}  // namespace
}  // namespace vcl
