#pragma once
// Where the parts of an item's row lie: the check box, the image and the caption, measured
// with the list view's font and centred in the row. Clicks (the hit rectangle) and painting
// read the same layout. Internal to the list view's files.

#include "platform/vcl/graphics/Canvas.h"
#include "src/listview/ZuListView.h"

namespace zu::detail {

// DrawTextA flags of every list view text: data, so an ampersand is a character.
inline constexpr win::UINT kListTextFlags = win::DT_NOPREFIX;

struct TZuItemRowLayout {
  vcl::TRect Check;          // the 14 x 14 square; no width without check boxes
  vcl::Integer ImageX = 0;   // the image's left
  bool HasImage = false;
  vcl::TRect Caption;        // measured (word-wrapped within the row) and centred
};

// Canvas carries the list view's font.
TZuItemRowLayout LayoutItemRow(const TZuCustomListView* View, const TZuSectionItem* Item,
                               vcl::TCanvas* Canvas, const vcl::TRect& Row);

// With lsHeadered and header sections the caption ends at the first column (less the
// horizontal position): Right, or the column's end when that is nearer. Right otherwise.
vcl::Integer FirstColumnLimit(const TZuCustomListView* View, vcl::Integer Right);

}  // namespace zu::detail
