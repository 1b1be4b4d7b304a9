/*
 * Passes a change to the assigned handler, if there is one.
 */
#include "src/foundation/ZuChangeable.h"

namespace zu {

void TChangeablePersistent::Changed() {
  if (FOnChange) FOnChange(nullptr);
}

}  // namespace zu
