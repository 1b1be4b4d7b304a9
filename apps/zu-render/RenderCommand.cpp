/*
 * Runs one command line from raw arguments to exit status. Parse errors, the explaining modes and
 * rendering each have their own handler, because their error lines start differently: with the
 * program's name or with the form's. The work is done by helpers that report failure by throwing,
 * so the status is 0 only when the chosen path returned normally.
 */
#include "apps/zu-render/RenderCommand.h"

#include <cstdint>
#include <new>
#include <span>
#include <string>

#include "apps/zu-render/ClassReference.h"
#include "apps/zu-render/FormRenderer.h"
#include "apps/zu-render/RenderArguments.h"
#include "apps/zu-render/RenderError.h"
#include "apps/zu-render/RenderFiles.h"
#include "platform/classes/FormTree.h"
#include "platform/gdi/SurfaceMemory.h"

namespace zurender {
namespace {

constexpr const char* kStandardInputName = "<stdin>";
constexpr const char* kStandardOutputPath = "-";

// The same name must go to the renderer and to FormErrorLine, which compares it with the start of
// the message to see whether a position is already there.
std::string FormName(const std::string& path) {
  return path == kStandardInputPath ? kStandardInputName : path;
}

void PrintLine(std::FILE* stream, const std::string& line) {
  std::fprintf(stream, "%s\n", line.c_str());
}

void Render(const RenderArguments& arguments, std::FILE* input, std::FILE* output,
            std::FILE* errors) {
  const std::string formName = FormName(arguments.FormPath);
  const std::string text =
      ReadFormSource(arguments.FormPath, input, vcl::TFormFileLimits{}.MaxFileSize);
  // Set before the renderer exists, so the budget is in place for whatever it creates. The
  // widening comes before the shift because 4096 MB is already 2^32 bytes, one more than 32 bits
  // can hold.
  if (arguments.PictureMemoryMb) {
    win::gdi::SetSurfaceMemoryLimit(std::uint64_t(*arguments.PictureMemoryMb) << 20);
  }
  FormRenderer renderer;
  RenderSettings settings;
  settings.Design = arguments.Design;
  settings.TicksMs = arguments.TicksMs;
  settings.Picture = !arguments.OutputPath.empty();
  settings.FormText = !arguments.DfmPath.empty();
  const RenderResult result = renderer.Render(text, formName, settings);
  // Notes go out before the files are written, so they appear even if writing then fails.
  for (const std::string& note : result.Notes) PrintLine(errors, note);
  if (settings.Picture) WriteOutputFile(arguments.OutputPath, result.Png);
  if (arguments.DfmPath == kStandardOutputPath) {
    std::fputs(result.FormText.c_str(), output);
  } else if (settings.FormText) {
    WriteOutputFile(arguments.DfmPath,
                    std::span(reinterpret_cast<const std::uint8_t*>(result.FormText.data()),
                              result.FormText.size()));
  }
}

// --list-classes and --describe: what the property tables say.
void Explain(const RenderArguments& arguments, std::FILE* output) {
  FormRenderer renderer;  // registers the classes
  const std::string text =
      arguments.ListClasses ? ClassListText() : DescribeClassText(arguments.DescribeClass);
  std::fputs(text.c_str(), output);
}

}  // namespace

int RunRenderCommand(std::span<const char* const> args, std::FILE* input, std::FILE* output,
                     std::FILE* errors) {
  // Declared outside the try because the later handlers need FormPath.
  RenderArguments arguments;
  try {
    arguments = ParseRenderArguments(args);
  } catch (const ArgumentError& e) {
    PrintLine(errors, ArgumentErrorLine(e));
    return 1;
  }
  if (arguments.ShowHelp) {
    std::fputs(UsageText().c_str(), output);
    return 0;
  }
  if (arguments.ListClasses || !arguments.DescribeClass.empty()) {
    try {
      Explain(arguments, output);
      return 0;
    } catch (const std::exception& e) {
      PrintLine(errors, std::string("zu-render: ") + e.what());
      return 1;
    }
  }
  try {
    Render(arguments, input, output, errors);
    return 0;
  } catch (const std::bad_alloc&) {
    // This handler must precede the general one, since bad_alloc is itself a std::exception.
    PrintLine(errors, FormName(arguments.FormPath) + ": out of memory");
  } catch (const std::exception& e) {
    PrintLine(errors, FormErrorLine(FormName(arguments.FormPath), e));
  }
  return 1;
}

}  // namespace zurender
