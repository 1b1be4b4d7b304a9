#pragma once
// The forms layer in one include, and its start-up and shut-down.

#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Form.h"
#include "platform/vcl/forms/HintWindow.h"
#include "platform/vcl/forms/Screen.h"
#include "platform/vcl/forms/Themes.h"

namespace vcl {

// Registers the form classes for form files and creates Application and Screen (once).
void InitFormsUnit();
// Frees Application (with the forms it owns) and Screen.
void DoneFormsUnit();

}  // namespace vcl
