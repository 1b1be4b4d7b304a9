#pragma once
// Start-up of the standard controls: registers TLabel, TButton and TSpeedButton for form files.
// Registers the system window classes they wrap too. Calling it again does nothing.

namespace vcl {

void InitStdCtrlsUnit();
// Undoes the registrations; the unit can be initialised again.
void DoneStdCtrlsUnit();

}  // namespace vcl
