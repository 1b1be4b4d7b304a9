// zu-components-doc OUT.md: the class reference (docs/components.md) from the property tables.

#include <cstdio>
#include <span>
#include <string>

#include "apps/zu-render/ClassReference.h"
#include "apps/zu-render/FormRenderer.h"
#include "apps/zu-render/RenderFiles.h"

// Constructing the renderer must come first, because ComponentsMarkdown reads the registered
// classes and needs the package initialised. The whole text is built before the output file is
// opened, so a failure while building it leaves an existing OUT.md untouched.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zu-components-doc OUT.md\n");
    return 1;
  }
  try {
    zurender::FormRenderer renderer;  // registers the classes
    const std::string markdown = zurender::ComponentsMarkdown();
    zurender::WriteOutputFile(
        argv[1],
        std::span(reinterpret_cast<const std::uint8_t*>(markdown.data()), markdown.size()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zu-components-doc: %s\n", e.what());
    return 1;
  }
  return 0;
}
