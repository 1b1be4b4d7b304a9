#pragma once
// The interfaces through which containers keep controls and items in a numeric order. The lists
// that hold them do not keep them alive: they store plain pointers and never count.

#include "platform/classes/Interfaces.h"

namespace zu {

// An entry of a TItemContainer, ordered and renumbered by its index.
class IItem : public vcl::IInterface {
 public:
  static constexpr vcl::TGUID IID{
      0x1D0C4221, 0x9404, 0x4F6F, {0xB8, 0x37, 0xBD, 0x38, 0x07, 0x77, 0xA2, 0x04}};

  virtual vcl::Integer GetIndex() = 0;
  virtual void SetIndex(vcl::Integer Value) = 0;
  // The object that implements the interface.
  virtual vcl::TObject* GetInstance() = 0;

 protected:
  ~IItem() = default;
};

class IItemContainer : public vcl::IInterface {
 public:
  static constexpr vcl::TGUID IID{
      0xD2EBC59E, 0x8E78, 0x4971, {0x81, 0xF0, 0x74, 0x0E, 0x1E, 0x99, 0x44, 0x48}};

  virtual void Freeze() = 0;
  virtual void UnFreeze() = 0;
  virtual vcl::Integer AddItem(IItem* Item) = 0;
  virtual vcl::Integer IndexOf(IItem* Item) = 0;
  virtual void RemoveItem(IItem* Item) = 0;

 protected:
  ~IItemContainer() = default;
};

// A control that a TZuOrderedControlList sorts by one of two criteria.
class ISortableControl : public vcl::IInterface {
 public:
  static constexpr vcl::TGUID IID{
      0x66155D44, 0xFC82, 0x4905, {0xAB, 0x43, 0xE2, 0xCD, 0xB1, 0x0A, 0xF0, 0x7E}};

  virtual vcl::Integer GetSortingCriteria() = 0;
  virtual void SetSortingCriteria(vcl::Integer Value) = 0;
  virtual vcl::Integer GetAlternateSortingCriteria() = 0;
  virtual vcl::TObject* GetInstance() = 0;

 protected:
  ~ISortableControl() = default;
};

}  // namespace zu
