#pragma once
// The category family: the category group and the owner-drawn button.

#include "src/category/ZuButton.h"
#include "src/category/ZuCategoryGroup.h"

namespace zu {

// Registers the family's classes for form files; the library's start-up calls it once.
void RegisterCategoryClasses();

}  // namespace zu
