#pragma once
// A list of components that forgets each one freed by someone else, so that the form reader
// can call Loaded on, or free after an error, only components that still exist.

#include <vector>

#include "platform/classes/Component.h"

namespace vcl {

class TFormComponentList final : public TComponent {
  ZU_CLASS(TFormComponentList, TComponent)

  TFormComponentList() : TComponent(nullptr) {}
  ~TFormComponentList() override;

  void Add(TComponent* component);
  // Removes and answers the oldest component, nullptr when the list is empty.
  TComponent* TakeFirst();
  // Frees every component, the one added last first.
  void FreeAllNewestFirst();

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  std::vector<TComponent*> FList;
};

}  // namespace vcl
