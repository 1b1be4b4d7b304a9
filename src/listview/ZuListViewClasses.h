#pragma once
// Registration of the list view's classes for form files.

namespace zu {

// Registers TZuListView; the library's start-up calls it once (again: no effect).
void RegisterListViewClasses();

}  // namespace zu
