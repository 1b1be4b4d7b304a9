#pragma once
// What zu-gallery does: shows the gallery form in a real window when there is a display (until
// it is closed), otherwise renders it headless into a PNG file.

#include <cstdio>

#include "apps/gallery/GalleryArguments.h"

namespace gallery {

// Samples the headless gallery takes: enough to fill the widest graph's history, at least
// kHeadlessSamples, each after a real pause of kHeadlessPauseMs (one tick of the kernel's load
// counters) so that the load it shows is the machine's over that time.
inline constexpr int kHeadlessSamples = 40;
inline constexpr int kHeadlessPauseMs = 10;

// The exit status: 0 when the window was closed or the picture written, 1 on an error (told on
// `errors`).
int RunGallery(const GalleryOptions& options, std::FILE* output, std::FILE* errors);

}  // namespace gallery
