#pragma once
// TZuGridCollection: the base of the value graph's collections, which tell the owning graph of
// every change outside an update bracket.

#include "src/charts/ZuChartCollection.h"

namespace zu {

class TZuGrid;

class TZuGridCollection : public TZuChartCollection {
  ZU_CLASS(TZuGridCollection, TZuChartCollection)

  TZuGridCollection(vcl::TPersistent* AOwner, vcl::TClass ItemClass)
      : TZuChartCollection(AOwner, ItemClass) {}

 protected:
  void OwnerChanged() override;
  // What a change means to the owning graph.
  virtual void GridChanged(TZuGrid* Grid) = 0;
};

}  // namespace zu
