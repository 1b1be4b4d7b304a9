/*
 * Passes a change on to the OnChange handler, if set.
 */
#include "platform/vcl/graphics/GraphicsObject.h"

namespace vcl {

void TGraphicsObject::Changed() {
  if (FOnChange) FOnChange(this);
}

}  // namespace vcl
