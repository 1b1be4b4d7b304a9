/*
 * Hands the class objects of the styles, panels, group and item to the framework in one call, so
 * that form files can create them by class name.
 */
#include "src/panels/ZuPanelClasses.h"

#include "src/panels/ZuComponentStyles.h"
#include "src/panels/ZuGroup.h"
#include "src/panels/ZuPanel.h"
#include "src/panels/ZuPanelItem.h"

namespace zu {

void RegisterPanelClasses() {
  vcl::RegisterClasses(
      {TZuCustomComponentStyle::StaticClass(), TZuQuorvaneComponentStyle::StaticClass(),
       TZuXPComponentStyle::StaticClass(), TZuPanel::StaticClass(), TZuGroupPanel::StaticClass(),
       TZuGroup::StaticClass(), TZuPanelItem::StaticClass()});
}

}  // namespace zu
