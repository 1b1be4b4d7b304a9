/*
 * Checks that a misspelt name finds the closest entry of a list, and that an empty string comes
 * back when none is near enough.
 */
#include <gtest/gtest.h>

#include "platform/rtl/NearestName.h"

namespace vcl {
namespace {

TEST(NearestName, SuggestsASlipOfTheKeyboardAndNothingFarther) {
  const std::vector<String> classes = {"TPanel", "TPageControl", "TLabel", "TZuGrid",
                                       "TZuSimpleGrid"};
  struct Case {
    const char* name;
    const char* nearest;
  };
  // The result has the list's spelling, so "tpanel" returns "TPanel".
  const Case cases[] = {
      {"TPanl", "TPanel"},   // a letter left out
      {"TPnael", "TPanel"},  // two letters swapped
      {"tpanel", "TPanel"},  // case alone
      {"TZuGird", "TZuGrid"},
      {"TZuSimpelGrid", "TZuSimpleGrid"},
      {"TButton", ""},  // nothing near
      {"TX", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NearestName(c.name, classes), c.nearest) << c.name;
  // The suffix brings its own separator and is empty without a suggestion.
  EXPECT_EQ(DidYouMean("Captoin", {"Caption", "Color"}), "; did you mean Caption?");
  EXPECT_EQ(DidYouMean("Foo", {"Caption", "Color"}), "");
}

}  // namespace
}  // namespace vcl
