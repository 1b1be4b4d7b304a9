#pragma once
// Start-up of the common controls: registers TTabControl, TPageControl and TTabSheet for form
// files, and the system window classes they wrap. Calling it again does nothing.

namespace vcl {

void InitComCtrlsUnit();
// Undoes the registrations; the unit can be initialised again.
void DoneComCtrlsUnit();

}  // namespace vcl
