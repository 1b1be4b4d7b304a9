#pragma once
// Registration of the PNG image collection, image list and speed button for form files.

namespace zu {

// Registers the PNG family's classes; the library's start-up calls it once (again: no effect).
void RegisterPngClasses();

}  // namespace zu
