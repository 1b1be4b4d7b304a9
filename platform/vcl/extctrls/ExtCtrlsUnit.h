#pragma once
// Start-up of the extra controls: registers TPanel for form files. Calling it again does nothing.

namespace vcl {

void InitExtCtrlsUnit();
// Undoes the registrations; the unit can be initialised again.
void DoneExtCtrlsUnit();

}  // namespace vcl
