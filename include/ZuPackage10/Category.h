#pragma once
// The category group (zu::TZuCategoryGroup) and the owner-drawn button (zu::TZuButton).

#include "ZuPackage10/Foundation.h"
#include "src/category/ZuButton.h"
#include "src/category/ZuCategoryGroup.h"
