#pragma once
// The chevron glyphs of the panel header buttons. A chevron is four rows tall; pointing up, its
// apex row holds the apex column alone, the next row the apex and one pixel either side, and the
// last two rows two pixels on each side, one and two pixels further out. Pointing down is the
// same shape flipped vertically. A double chevron repeats it four rows lower.

#include "Picture.h"

namespace resgen {

enum class Pointing { Up, Down };

// `top` is the chevron's first row whichever way it points.
void DrawChevron(Picture& picture, int apexColumn, int top, Pointing pointing, Color color);
void DrawDoubleChevron(Picture& picture, int apexColumn, int top, Pointing pointing, Color color);

}  // namespace resgen
