// zu-gallery: every component of the library on one form, alive with the machine's processor
// load. `zu-gallery --help` tells the options.

#include <cstdio>
#include <string_view>
#include <vector>

#include "apps/gallery/GalleryArguments.h"
#include "apps/gallery/GalleryProgram.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  try {
    return gallery::RunGallery(gallery::ParseGalleryArguments(args), stdout, stderr);
  } catch (const gallery::UsageError& e) {
    std::fprintf(stderr, "zu-gallery: %s\n\n%s", e.what(), gallery::GalleryUsage().c_str());
    return 2;
  }
}
