// Reads arbitrary bytes as a form file into components that have every kind of property, and
// into the PNG image collection and image list, whose images are binary data of their own.
// Malformed input must raise the framework's read errors and nothing else, and leave nothing
// behind; whatever parses must print to text that parses back to the same text, and whatever
// reads must write to text that reads back and writes the same again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/classes/FormParser.h"
#include "platform/classes/FormPrinter.h"
#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"
#include "platform/rtl/Exception.h"
#include "src/png/ZuPngClasses.h"
#include "tests/classes/FormFixture.h"

namespace {

vcl::TFormReadOptions SmallLimits() {
  vcl::TFormReadOptions options;
  options.Limits.MaxDepth = 64;
  options.Limits.MaxStringLength = 1 << 16;
  options.Limits.MaxBinaryLength = 1 << 16;
  options.Limits.MaxListLength = 1 << 12;
  return options;
}

void CheckPrintedTextIsStable(std::string_view text) {
  vcl::TFormFileObject tree;
  try {
    tree = vcl::ParseFormFile(text, "fuzz", SmallLimits().Limits);
  } catch (const vcl::EParserError&) {
    return;
  }
  vcl::String printed = vcl::PrintFormFile(tree);
  vcl::String again =
      vcl::PrintFormFile(vcl::ParseFormFile(printed, "printed", SmallLimits().Limits));
  if (again != printed) std::abort();
}

vcl::TComponent* ReadOrNull(std::string_view text) {
  try {
    return vcl::ReadComponentFromText(text, "fuzz", nullptr, nullptr, SmallLimits());
  } catch (const vcl::EReadError&) {
  } catch (const vcl::EClassNotFound&) {
  }
  return nullptr;
}

void CheckWrittenTextIsStable(std::string_view text) {
  vcl::TComponent* root = ReadOrNull(text);
  if (!root) return;
  vcl::String written;
  try {
    written = vcl::WriteComponentToText(root);
  } catch (const vcl::EWriteError&) {
    root->Free();
    return;
  }
  root->Free();
  vcl::TComponent* copy = vcl::ReadComponentFromText(written, "written", nullptr, nullptr);
  vcl::String again = vcl::WriteComponentToText(copy);
  copy->Free();
  if (again != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered =
      (vcl::formtest::RegisterTestClasses(), zu::RegisterPngClasses(), true);
  (void)registered;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckPrintedTextIsStable(text);
  CheckWrittenTextIsStable(text);
  return 0;
}
