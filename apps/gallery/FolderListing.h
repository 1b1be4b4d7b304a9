#pragma once
// The Lists page's data: the files of a folder in sections by kind (folders first, then one
// section per file extension), each with its size in KiB and the time it was last modified,
// and a long section of numbered rows to scroll.

#include <string>

#include "src/listview/ZuListView.h"

namespace gallery {

// Replaces the list's sections with the folder's entries by kind. A folder that cannot be read
// gives one section saying so.
void ListFolder(zu::TZuListView& View, const std::string& Folder);
// Adds a section of `Count` numbered rows with made-up sizes and times.
void AddNumberedRows(zu::TZuListView& View, int Count);

}  // namespace gallery
