#pragma once
// The command line of zu-render: FORM [-o OUT.png] [--dfm OUT.dfm] [--design] [--ticks MS]
// [--picture-memory MB], --list-classes, --describe CLASS or --help.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zurender {

// "-" as the form path reads the form from standard input.
inline constexpr const char* kStandardInputPath = "-";

struct RenderArguments {
  bool ShowHelp = false;
  bool ListClasses = false;
  std::string DescribeClass;
  std::string FormPath;
  std::string OutputPath;
  // Where to write the form back as text; "-" is standard output.
  std::string DfmPath;
  bool Design = false;
  // How far to move the clock after the form first settled.
  std::optional<std::uint32_t> TicksMs;
  // The picture memory budget in megabytes (bitmaps, window surfaces, decoded images).
  std::optional<std::uint32_t> PictureMemoryMb;
};

// Raises ArgumentError for anything that is not a complete, valid command line. With --help the
// rest of the line is not checked.
RenderArguments ParseRenderArguments(std::span<const char* const> args);

// What --help prints.
std::string UsageText();

}  // namespace zurender
