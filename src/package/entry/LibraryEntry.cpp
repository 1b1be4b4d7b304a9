// Part of the shared library only: the loader runs the package's start-up when the library is
// loaded and its shut-down when it is unloaded, as the framework's package loader does.
#include "src/package/ZuPackage10.h"

namespace {

struct LibraryEntry {
  LibraryEntry() { zu::InitializePackage(); }
  ~LibraryEntry() { zu::FinalizePackage(); }
};

const LibraryEntry Entry;

}  // namespace
