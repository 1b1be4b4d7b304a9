#pragma once
// The category group (zu::TZuCategoryGroup, a scrolling column of selectable category buttons)
// and the owner-drawn push button (zu::TZuButton).

#include "ZuPackage10/Foundation.h"
#include "src/category/ZuButton.h"
#include "src/category/ZuCategoryGroup.h"
