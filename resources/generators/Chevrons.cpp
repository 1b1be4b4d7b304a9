/*
 * Draws the chevrons from one table of column offsets, which both directions and the double form
 * share.
 */
#include "Chevrons.h"

#include <array>
#include <initializer_list>

namespace resgen {
namespace {

// Column offsets from the apex, row by row from the apex outwards.
const std::array<std::initializer_list<int>, 4> kChevronRows = {{
    {0},
    {-1, 0, 1},
    {-2, -1, 1, 2},
    {-3, -2, 2, 3},
}};

}  // namespace

void DrawChevron(Picture& picture, int apexColumn, int top, Pointing pointing, Color color) {
  for (int step = 0; step < 4; ++step) {
    // Step 0 is the apex: with top 4 it lands on row 4 when pointing up and on row 7 when pointing
    // down.
    const int row = pointing == Pointing::Up ? top + step : top + 3 - step;
    for (int offset : kChevronRows[std::size_t(step)]) picture.Set(apexColumn + offset, row, color);
  }
}

void DrawDoubleChevron(Picture& picture, int apexColumn, int top, Pointing pointing, Color color) {
  DrawChevron(picture, apexColumn, top, pointing, color);
  DrawChevron(picture, apexColumn, top + 4, pointing, color);
}

}  // namespace resgen
