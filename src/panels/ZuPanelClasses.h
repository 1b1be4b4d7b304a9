#pragma once
// Registration of the styles, panels, items and the group for form files.

namespace zu {

// Registers the panel family's classes; the library's start-up calls it once (again: no effect).
void RegisterPanelClasses();

}  // namespace zu
