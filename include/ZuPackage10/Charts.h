#pragma once
// Charts: the 3-D pie chart (zu::TZuPie), the scrolling value graph (zu::TZuGrid) and the level
// meter (zu::TZuSimpleGrid).

#include "ZuPackage10/Foundation.h"
#include "src/charts/ZuGrid.h"
#include "src/charts/ZuPie.h"
#include "src/charts/ZuSimpleGrid.h"
