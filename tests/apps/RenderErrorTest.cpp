#include <gtest/gtest.h>

#include "apps/zu-render/RenderError.h"
#include "platform/rtl/Exception.h"

namespace zurender {
namespace {

TEST(FormErrorLine, KeepsThePositionTheReaderGaveAndNamesTheFormOtherwise) {
  EXPECT_EQ(FormErrorLine("a.dfm", vcl::EReadError("a.dfm:3:7: bad")), "a.dfm:3:7: bad");
  EXPECT_EQ(FormErrorLine("a.dfm", RenderError("cannot read")), "a.dfm: cannot read");
  // Only the form's own name followed by a line and a column is a position.
  EXPECT_EQ(FormErrorLine("a.dfm", vcl::Exception("a.dfm:x:7: bad")), "a.dfm: a.dfm:x:7: bad");
  EXPECT_EQ(FormErrorLine("a.dfm", vcl::Exception("a.dfm:3: bad")), "a.dfm: a.dfm:3: bad");
  EXPECT_EQ(FormErrorLine("a", vcl::Exception("a.dfm:3:7: bad")), "a: a.dfm:3:7: bad");
}

TEST(FormErrorLine, IsAlwaysASingleLine) {
  EXPECT_EQ(FormErrorLine("a.dfm", vcl::Exception("first\nsecond\r\nthird\n")),
            "a.dfm: first second third");
}

}  // namespace
}  // namespace zurender
