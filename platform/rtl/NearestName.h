#pragma once
// Suggestions for misspelt names in error messages ("did you mean TPanel?").

#include <string_view>
#include <vector>

#include "platform/rtl/Types.h"

namespace vcl {

// The candidate closest to `name` in edit distance, compared without regard to ASCII case, when
// it is close enough to be a slip of the keyboard (at most one edit in three characters, at least
// one); empty when none is. Ties go to the earlier candidate.
String NearestName(std::string_view name, const std::vector<String>& candidates);

// "; did you mean X?" for the nearest candidate, or empty.
String DidYouMean(std::string_view name, const std::vector<String>& candidates);

}  // namespace vcl
