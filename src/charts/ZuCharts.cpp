/*
 * Hands the three chart controls to the framework's class registry together.
 */
#include "src/charts/ZuCharts.h"

namespace zu {

void RegisterChartClasses() {
  vcl::RegisterClasses(
      {TZuPie::StaticClass(), TZuGrid::StaticClass(), TZuSimpleGrid::StaticClass()});
}

}  // namespace zu
