#include "apps/zu-render/RenderCommand.h"

#include <new>
#include <string>

#include "apps/zu-render/FormRenderer.h"
#include "apps/zu-render/RenderArguments.h"
#include "apps/zu-render/RenderError.h"
#include "apps/zu-render/RenderFiles.h"
#include "platform/classes/FormTree.h"
#include "platform/gdi/SurfaceMemory.h"

namespace zurender {
namespace {

constexpr const char* kStandardInputName = "<stdin>";

std::string FormName(const std::string& path) {
  return path == kStandardInputPath ? kStandardInputName : path;
}

void Render(const RenderArguments& arguments, std::FILE* input) {
  const std::string formName = FormName(arguments.FormPath);
  const std::string text =
      ReadFormSource(arguments.FormPath, input, vcl::TFormFileLimits{}.MaxFileSize);
  if (arguments.PictureMemoryMb) {
    win::gdi::SetSurfaceMemoryLimit(std::uint64_t(*arguments.PictureMemoryMb) << 20);
  }
  FormRenderer renderer;
  RenderSettings settings;
  settings.Design = arguments.Design;
  settings.TicksMs = arguments.TicksMs;
  const std::vector<std::uint8_t> png = renderer.Render(text, formName, settings);
  WriteOutputFile(arguments.OutputPath, png);
}

void PrintLine(std::FILE* stream, const std::string& line) {
  std::fprintf(stream, "%s\n", line.c_str());
}

}  // namespace

int RunRenderCommand(std::span<const char* const> args, std::FILE* input, std::FILE* output,
                     std::FILE* errors) {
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
  try {
    Render(arguments, input);
    return 0;
  } catch (const std::bad_alloc&) {
    PrintLine(errors, FormName(arguments.FormPath) + ": out of memory");
  } catch (const std::exception& e) {
    PrintLine(errors, FormErrorLine(FormName(arguments.FormPath), e));
  }
  return 1;
}

}  // namespace zurender
