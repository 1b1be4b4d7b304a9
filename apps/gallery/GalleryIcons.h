#pragma once
// The gallery's icons, drawn by the gallery itself: each is painted four times as large with
// the canvas's shapes, then reduced, the share of each pixel the shapes cover becoming its
// alpha, so the icons have soft edges over any background.

#include <string_view>

#include "platform/vcl/graphics/PngImage.h"

namespace gallery {

// The icons there are, by name: "pie", "meter", "graph", "label", "button", "panel".
bool IsGalleryIcon(std::string_view name);
// The icon of that name, Size x Size pixels, into Png (an unknown name leaves Png alone).
void DrawGalleryIcon(std::string_view name, vcl::Integer Size, vcl::TPNGObject& Png);

}  // namespace gallery
