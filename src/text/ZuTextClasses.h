#pragma once
// Registration of the text controls for form files.

namespace zu {

// Registers the text controls' classes; the library's start-up calls it once (again: no effect).
void RegisterTextClasses();

}  // namespace zu
