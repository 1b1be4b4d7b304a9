/*
 * Makes the PNG classes known by name, so that form files can create them when read.
 */
#include "src/png/ZuPngClasses.h"

#include "src/png/ZuPngImageList.h"
#include "src/png/ZuPngSpeedButton.h"

namespace zu {

void RegisterPngClasses() {
  vcl::RegisterClasses({TZuPngImageCollection::StaticClass(), TZuPngImageList::StaticClass(),
                        TZuPngSpeedButton::StaticClass()});
}

}  // namespace zu
