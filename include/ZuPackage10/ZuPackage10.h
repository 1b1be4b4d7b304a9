#pragma once
// Everything an application of ZuPackage10 uses: the runtime (strings, objects, form files,
// graphics, windows, the framework's controls and forms, the backends), every component family,
// and the package's start-up. Applications include this header, or the header of the families
// they use, and never a path inside the library.

#include "ZuPackage10/Category.h"
#include "ZuPackage10/Charts.h"
#include "ZuPackage10/Foundation.h"
#include "ZuPackage10/ListView.h"
#include "ZuPackage10/Panels.h"
#include "ZuPackage10/Runtime.h"
#include "ZuPackage10/Text.h"
