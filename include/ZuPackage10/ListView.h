#pragma once
// The sectioned list view (zu::TZuListView) with its header, sections, items and sort managers.

#include "ZuPackage10/Foundation.h"
#include "src/listview/ZuListView.h"
#include "src/listview/ZuListViewHeader.h"
#include "src/listview/ZuListViewItems.h"
#include "src/listview/ZuListViewSort.h"
