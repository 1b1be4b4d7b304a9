#pragma once
// Text controls: the markup label (zu::TZuLabel) and the smooth label (zu::TZuSmoothLabel).

#include "ZuPackage10/Foundation.h"
#include "src/text/ZuLabel.h"
#include "src/text/ZuSmoothLabel.h"
