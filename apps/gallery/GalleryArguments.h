#pragma once
// The command line of zu-gallery.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gallery {

struct GalleryOptions {
  bool Help = false;
  // Print the captions of the form's pages, one a line, and show nothing.
  bool ListPages = false;
  // Where the picture goes when there is no display.
  std::string Output = "gallery.png";
  // A form file to show instead of the one built in.
  std::optional<std::string> FormFile;
  // The page shown first, by caption or name.
  std::optional<std::string> Page;
  // The folder the Lists page shows (the working folder by default).
  std::optional<std::string> Folder;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raises UsageError for an unknown option or an option without its value.
GalleryOptions ParseGalleryArguments(const std::vector<std::string_view>& args);
std::string GalleryUsage();

}  // namespace gallery
