#pragma once
// The stage of the component benchmarks: a headless window system, the framework's units and a
// shown form whose windows paint into memory as a screen would.

#include "platform/vcl/forms/Form.h"

namespace zu::bench {

// The shown form, created on first use with the headless backend installed.
vcl::TForm* StageForm();
// Delivers every pending message, paints included.
void PumpMessages();

}  // namespace zu::bench
