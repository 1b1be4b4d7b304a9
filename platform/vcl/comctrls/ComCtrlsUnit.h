#pragma once
// Start-up of the common controls: registers TTabControl, TPageControl and TTabSheet for form
// files, and the system window classes they wrap. Calling it again does nothing.

namespace vcl {

void InitComCtrlsUnit();

}  // namespace vcl
