/*
 * Runs a generator's drawing function and stores its bytes, turning failures into a message and an
 * exit code.
 */
#include <cstdio>
#include <exception>
#include <fstream>

#include "Writers.h"

namespace resgen {

int RunGenerator(int argc, char** argv, const std::function<Bytes()>& draw) {
  const char* program = argc > 0 ? argv[0] : "generator";
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT-FILE\n", program);
    return 2;
  }
  Bytes bytes;
  // Drawing comes before the file is opened, so a generator that throws leaves an earlier output
  // as it was.
  try {
    bytes = draw();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program, error.what());
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", program, argv[1]);
    return 1;
  }
  return 0;
}

}  // namespace resgen
