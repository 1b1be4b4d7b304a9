#pragma once
// The gallery's form file (apps/gallery/Gallery.dfm), built into the program.

#include <string_view>

namespace gallery {

inline constexpr const char* kBuiltInFormName = "Gallery.dfm";
std::string_view BuiltInGalleryForm();

}  // namespace gallery
