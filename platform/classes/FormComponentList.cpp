#include "platform/classes/FormComponentList.h"

#include <algorithm>

namespace vcl {

TFormComponentList::~TFormComponentList() {
  for (TComponent* component : FList) RemoveFreeNotification(component);
}

void TFormComponentList::Add(TComponent* component) {
  FList.push_back(component);
  FreeNotification(component);
}

TComponent* TFormComponentList::TakeFirst() {
  if (FList.empty()) return nullptr;
  TComponent* first = FList.front();
  FList.erase(FList.begin());
  if (std::find(FList.begin(), FList.end(), first) == FList.end()) RemoveFreeNotification(first);
  return first;
}

void TFormComponentList::FreeAllNewestFirst() {
  while (!FList.empty()) {
    TComponent* newest = FList.back();
    std::erase(FList, newest);
    RemoveFreeNotification(newest);
    newest->Free();
  }
}

void TFormComponentList::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove) std::erase(FList, component);
}

}  // namespace vcl
