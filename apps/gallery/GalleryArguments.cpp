/*
 * Turns the command-line words into a GalleryOptions in one pass from left to right, and supplies
 * the help text. Options with a value fetch it through ValueOf, which moves the loop's own index.
 * Parsing just records choices: what is not named keeps its default, and the first bad word ends
 * the pass with an exception.
 */
#include "apps/gallery/GalleryArguments.h"

namespace gallery {
namespace {

// The index comes by reference so that the value is not parsed as an option: in "-o a.png --help"
// it moves from 0 to 1, and the loop's increment then lands on "--help".
std::string ValueOf(const std::vector<std::string_view>& args, std::size_t& i) {
  // Only the presence of a next word is checked; one that starts with a dash is taken as the value
  // too.
  if (i + 1 >= args.size()) throw UsageError(std::string(args[i]) + " needs a value");
  return std::string(args[++i]);
}

}  // namespace

GalleryOptions ParseGalleryArguments(const std::vector<std::string_view>& args) {
  GalleryOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "-h" || arg == "--help") {
      // Parsing goes on after this, so a bad word further along still raises UsageError.
      options.Help = true;
    } else if (arg == "-o" || arg == "--output") {
      // A repeated option overwrites the earlier value, so the last one counts.
      options.Output = ValueOf(args, i);
    } else if (arg == "--form") {
      options.FormFile = ValueOf(args, i);
    } else if (arg == "--list-pages") {
      options.ListPages = true;
    } else if (arg == "--page") {
      options.Page = ValueOf(args, i);
    } else if (arg == "--folder") {
      options.Folder = ValueOf(args, i);
    } else {
      throw UsageError("unknown argument " + std::string(arg));
    }
  }
  return options;
}

std::string GalleryUsage() {
  return "Usage: zu-gallery [-o FILE.png] [--form FILE.dfm] [--page PAGE] [--folder DIR]\n"
         "                  [--list-pages]\n"
         "\n"
         "Shows every component of the library on one form; the level meters and graphs show\n"
         "this machine's processor load, sampled from /proc/stat, and the pies its memory use by\n"
         "kind, from /proc/meminfo.\n"
         "\n"
         "With a display (DISPLAY or WAYLAND_DISPLAY) the gallery opens a window. Without one, or\n"
         "with ZU_BACKEND=headless, it samples the load for about a second, forty timer periods\n"
         "of its clock, and writes the form's picture to a PNG file.\n"
         "\n"
         "  -o, --output FILE  the picture to write without a display (default gallery.png)\n"
         "  --form FILE        show this form file instead of the built-in one (a copy of\n"
         "                     apps/gallery/Gallery.dfm is a good start)\n"
         "  --page PAGE        the page to show first, by caption or name (Charts, Text,\n"
         "                     Lists, Images, Runtime...)\n"
         "  --folder DIR       the folder whose files the Lists page shows (default: the\n"
         "                     working folder)\n"
         "  --list-pages       print the captions of the form's pages, one a line\n"
         "  -h, --help         this text\n";
}

}  // namespace gallery
