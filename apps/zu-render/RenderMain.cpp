// zu-render FORM -o OUT.png [--design] [--ticks MS] [--picture-memory MB]: the picture of a form
// file.

#include <cstdio>
#include <vector>

#include "apps/zu-render/RenderCommand.h"

int main(int argc, char** argv) {
  const std::vector<const char*> args(argv + 1, argv + argc);
  return zurender::RunRenderCommand(args, stdin, stdout, stderr);
}
