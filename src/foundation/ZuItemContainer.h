#pragma once
// TItemContainer: items kept in the order of their indexes and renumbered 0, 1, 2 ... after
// every change of the list. While frozen (a form being loaded) it does not re-order.

#include <vector>

#include "platform/classes/Interfaces.h"
#include "src/foundation/ZuItemInterfaces.h"

namespace zu {

class TItemContainer : public vcl::TInterfacedObject, public IItemContainer {
  ZU_CLASS(TItemContainer, vcl::TInterfacedObject)

  vcl::HResult QueryInterface(const vcl::TGUID& IID, void** Obj) override {
    return vcl::TInterfacedObject::QueryInterface(IID, Obj);
  }
  vcl::Integer _AddRef() override { return vcl::TInterfacedObject::_AddRef(); }
  vcl::Integer _Release() override { return vcl::TInterfacedObject::_Release(); }

  void Freeze() override { FFrozen = true; }
  void UnFreeze() override { FFrozen = false; }
  bool GetFrozen() const { return FFrozen; }
  // The index of an item already contained; otherwise appends it, re-orders, and answers the
  // index at which it was appended.
  vcl::Integer AddItem(IItem* Item) override;
  vcl::Integer IndexOf(IItem* Item) override;
  // Removes the item and re-orders when it was contained.
  void RemoveItem(IItem* Item) override;

  vcl::Integer GetCount() const { return vcl::Integer(FItems.size()); }
  // Raises EListError for an index out of range.
  IItem* GetItem(vcl::Integer Index) const;
  // Unless frozen or empty: sorts ascending by GetIndex, then renumbers entry k with SetIndex(k).
  void ReOrder();

 protected:
  void* GetInterface(const vcl::TGUID& IID) override;

 private:
  std::vector<IItem*> FItems;
  bool FFrozen = false;
};

}  // namespace zu
