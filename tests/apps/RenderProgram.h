#pragma once
// Running the built zu-render program in a scratch folder, and reading the pictures it writes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/codecs/Image.h"

namespace rendertest {

// A fresh folder, removed with everything in it at the end.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path Path(const std::string& name) const { return FPath / name; }
  // Writes the text into the folder and answers the file's path.
  std::string Write(const std::string& name, const std::string& text) const;

 private:
  std::filesystem::path FPath;
};

struct ProgramResult {
  int ExitCode = -1;
  std::string Output;
  std::string Errors;
};

// Runs zu-render with the arguments in `folder`, feeding `input` on standard input.
ProgramResult RunZuRender(const ScratchFolder& folder, const std::vector<std::string>& args,
                          const std::string& input = "");

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
win::codecs::Image ReadPng(const std::filesystem::path& path);

// The pixel as 0xBBGGRR, the layout of the framework's TColor.
std::uint32_t ColorAt(const win::codecs::Image& image, int x, int y);
// How many pixels of the rectangle [left, right) x [top, bottom) have the colour.
int CountColor(const win::codecs::Image& image, int left, int top, int right, int bottom,
               std::uint32_t color);

}  // namespace rendertest
