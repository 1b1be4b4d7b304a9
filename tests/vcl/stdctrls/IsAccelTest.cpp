#include <gtest/gtest.h>

#include "platform/vcl/stdctrls/Accelerator.h"

namespace vcl {
namespace {

TEST(IsAccel, TheCharacterAfterASingleAmpersandWithoutRegardToCase) {
  struct Case {
    Word Key;
    const char* Caption;
    bool Is;
  };
  const Case cases[] = {
      {'N', "&Name", true},         {'n', "&Name", true},
      {'a', "&Name", false},        {'B', "A&&B", false},  // "&&" is a plain ampersand
      {'C', "A&&B &C", true},       {'X', "Ends with &", false},
      {0xE4, "&\u00C4rger", true},  // ä for Ä: the whole two-byte character
      {0xC4, "&\u00C4rger", true},  {0x3C9, "&\u03A9mega", true},  // ω for Ω
      {0xC3, "&\u00C4rger", false},  // the first byte of Ä alone is no key
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsAccel(c.Key, c.Caption), c.Is) << c.Caption << " " << c.Key;
}

}  // namespace
}  // namespace vcl
