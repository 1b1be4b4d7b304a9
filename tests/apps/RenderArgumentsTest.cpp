/*
 * Feeds argument lists, without a program name in front, to ParseRenderArguments and checks what
 * comes back: the filled fields for a good line, or the exact text of the ArgumentError for a bad
 * one. The cases are plain calls that start no zu-render process, and they share no state.
 */
#include <gtest/gtest.h>

#include "apps/zu-render/RenderArguments.h"
#include "apps/zu-render/RenderError.h"

namespace zurender {
namespace {

// Takes a vector so that a test can write its line as a braced list. The strings are literals, so
// pointers to them stay valid after the list is gone.
RenderArguments Parse(std::vector<const char*> args) { return ParseRenderArguments(args); }

TEST(RenderArguments, OptionsMayComeInAnyOrder) {
  const RenderArguments a = Parse({"--ticks", "250", "-o", "out.png", "--design", "form.dfm"});
  EXPECT_FALSE(a.ShowHelp);
  EXPECT_EQ(a.FormPath, "form.dfm");
  EXPECT_EQ(a.OutputPath, "out.png");
  EXPECT_TRUE(a.Design);
  EXPECT_EQ(a.TicksMs, 250u);

  // The value may also be joined to its option with an equals sign. An explicit 0 has to stay
  // distinct from a missing option, which is why TicksMs is also checked for holding no value.
  const RenderArguments b = Parse({"-", "-o", "out.png", "--ticks=0"});
  EXPECT_EQ(b.FormPath, "-");
  EXPECT_FALSE(b.Design);
  EXPECT_EQ(b.TicksMs, 0u);
  EXPECT_FALSE(Parse({"form.dfm", "-o", "out.png"}).TicksMs.has_value());
  EXPECT_FALSE(Parse({"form.dfm", "-o", "out.png"}).PictureMemoryMb.has_value());
  EXPECT_EQ(Parse({"form.dfm", "--picture-memory", "64", "-o", "out.png"}).PictureMemoryMb, 64u);
}

TEST(RenderArguments, FormTextAndTheClassReferenceNeedNoPicture) {
  const RenderArguments text = Parse({"form.dfm", "--dfm", "-"});
  EXPECT_EQ(text.DfmPath, "-");
  EXPECT_EQ(text.OutputPath, "");
  EXPECT_TRUE(Parse({"--list-classes"}).ListClasses);
  EXPECT_EQ(Parse({"--describe", "TZuGrid"}).DescribeClass, "TZuGrid");
}

TEST(RenderArguments, HelpWinsOverAnythingElseOnTheLine) {
  // The unknown option stands first on purpose: a parser that threw as soon as it met --bogus
  // would never reach --help.
  EXPECT_TRUE(Parse({"--bogus", "--help"}).ShowHelp);
  EXPECT_TRUE(Parse({"-h"}).ShowHelp);
}

struct BadLine {
  std::vector<const char*> Args;
  const char* Message;
};

TEST(RenderArguments, ABadLineSaysWhatIsWrong) {
  // 4294967296 is 2 to the power 32, one more than the largest value accepted. For --ticks 0 is a
  // legal value, while --picture-memory starts at 1.
  const BadLine cases[] = {
      {{}, "no form file given"},
      {{"-o", "out.png"}, "no form file given"},
      {{"form.dfm"}, "no output file given; name it with -o (picture) or --dfm (form text)"},
      {{"form.dfm", "-o", "-"}, "-o writes a PNG file and needs a file name; '-' is for --dfm"},
      {{"form.dfm", "--list-classes"}, "--list-classes and --describe take no form file"},
      {{"--describe"}, "--describe needs a value"},
      {{"form.dfm", "-o"}, "-o needs a value"},
      {{"form.dfm", "-o", "out.png", "--ticks"}, "--ticks needs a value"},
      {{"a.dfm", "b.dfm", "-o", "out.png"}, "one form file at a time ('a.dfm' and 'b.dfm' given)"},
      {{"form.dfm", "-o", "out.png", "--frames"}, "unknown option '--frames'"},
      {{"form.dfm", "-o", "out.png", "--ticks", "-5"},
       "--ticks needs a whole number of milliseconds from 0 to 4294967295, not '-5'"},
      {{"form.dfm", "-o", "out.png", "--ticks=12ms"},
       "--ticks needs a whole number of milliseconds from 0 to 4294967295, not '12ms'"},
      {{"form.dfm", "-o", "out.png", "--ticks", "4294967296"},
       "--ticks needs a whole number of milliseconds from 0 to 4294967295, not '4294967296'"},
      {{"form.dfm", "-o", "out.png", "--ticks="},
       "--ticks needs a whole number of milliseconds from 0 to 4294967295, not ''"},
      {{"form.dfm", "-o", "out.png", "--picture-memory", "0"},
       "--picture-memory needs a whole number of megabytes from 1 to 4294967295, not '0'"},
  };
  for (const BadLine& c : cases) {
    try {
      Parse(c.Args);
      // Records the failure without leaving the loop, so the remaining lines are still tried.
      ADD_FAILURE() << "accepted a line that should fail with: " << c.Message;
    } catch (const ArgumentError& e) {
      EXPECT_STREQ(e.what(), c.Message);
    }
  }
}

}  // namespace
}  // namespace zurender
