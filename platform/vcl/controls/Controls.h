#pragma once
// The control layer in one include, and its start-up.

#include "platform/vcl/controls/Actions.h"
#include "platform/vcl/controls/Control.h"
#include "platform/vcl/controls/ControlActionLink.h"
#include "platform/vcl/controls/ControlCanvas.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/controls/ControlTypes.h"
#include "platform/vcl/controls/CustomControl.h"
#include "platform/vcl/controls/DeletionGuard.h"
#include "platform/vcl/controls/GraphicControl.h"
#include "platform/vcl/controls/SizeConstraints.h"
#include "platform/vcl/controls/WinControl.h"

namespace vcl {

// Registers the control classes for form files and the "TCursor" idents (once).
void InitControlsUnit();
// Undoes the registrations; the unit can be initialised again.
void DoneControlsUnit();

}  // namespace vcl
