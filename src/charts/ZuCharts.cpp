#include "src/charts/ZuCharts.h"

namespace zu {

void RegisterChartClasses() {
  vcl::RegisterClasses({TZuGrid::StaticClass(), TZuSimpleGrid::StaticClass()});
}

}  // namespace zu
