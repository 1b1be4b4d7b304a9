/*
 * Passes a change on only when the owner is a grid.
 */
#include "src/charts/ZuGridCollection.h"

#include "src/charts/ZuGrid.h"

namespace zu {

void TZuGridCollection::OwnerChanged() {
  if (auto* grid = dynamic_cast<TZuGrid*>(GetOwner())) GridChanged(grid);
}

}  // namespace zu
