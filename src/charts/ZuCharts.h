#pragma once
// The chart family: the pie chart, the scrolling value graph and the level meter.

#include "src/charts/ZuGrid.h"
#include "src/charts/ZuPie.h"
#include "src/charts/ZuSimpleGrid.h"

namespace zu {

// Registers the chart classes for form files; the library's start-up calls it once.
void RegisterChartClasses();

}  // namespace zu
