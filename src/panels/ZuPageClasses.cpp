/*
 * Hands the tab sheet and page control classes to the framework's registry and withdraws the same
 * two again.
 */
#include "src/panels/ZuPageClasses.h"

#include "src/panels/ZuPageControl.h"
#include "src/panels/ZuTabSheet.h"

namespace zu {

void RegisterPageClasses() {
  vcl::RegisterClasses({TZuTabSheet::StaticClass(), TZuPageControl::StaticClass()});
}

void UnregisterPageClasses() {
  vcl::UnRegisterClasses({TZuTabSheet::StaticClass(), TZuPageControl::StaticClass()});
}

}  // namespace zu
