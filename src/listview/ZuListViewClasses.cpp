/*
 * Hands TZuListView's static class to the VCL class registry, where form loading finds classes by
 * name.
 */
#include "src/listview/ZuListViewClasses.h"

#include "src/listview/ZuListView.h"

namespace zu {

void RegisterListViewClasses() { vcl::RegisterClasses({TZuListView::StaticClass()}); }

}  // namespace zu
