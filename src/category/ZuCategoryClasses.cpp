/*
 * Registers the group and the button together in one call.
 */
#include "src/category/ZuCategoryClasses.h"

namespace zu {

void RegisterCategoryClasses() {
  vcl::RegisterClasses({TZuCategoryGroup::StaticClass(), TZuButton::StaticClass()});
}

}  // namespace zu
