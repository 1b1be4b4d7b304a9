/*
 * Pairs a vector that keeps components in the order added with a hash map from component to vector
 * index. The two change together. A component freed elsewhere leaves an empty slot instead of a
 * shorter vector, so the indexes held in the map stay right.
 */
#include "platform/classes/FormComponentList.h"

namespace vcl {

TFormComponentList::~TFormComponentList() {
  for (const TEntry& entry : FEntries) {
    if (entry.Component) RemoveFreeNotification(entry.Component);
  }
}

void TFormComponentList::Add(TComponent* component, bool created) {
  if (!FPlaces.emplace(component, FEntries.size()).second) return;
  FEntries.push_back({component, created});
  FreeNotification(component);
}

void TFormComponentList::Reserve(std::size_t count) {
  FEntries.reserve(count);
  FPlaces.reserve(count);
  ReserveFreeNotifications(count);
}

void TFormComponentList::FreeCreatedNewestFirst() {
  while (!FEntries.empty()) {
    const TEntry newest = FEntries.back();
    FEntries.pop_back();
    if (!newest.Component) continue;
    FPlaces.erase(newest.Component);
    RemoveFreeNotification(newest.Component);
    // The entry has left both containers by now, so a destructor that frees other listed
    // components meets a list in step with its map.
    if (newest.Created) newest.Component->Free();
  }
}

// A component freed by someone else leaves a hole where it was.
void TFormComponentList::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != opRemove) return;
  const auto place = FPlaces.find(component);
  if (place == FPlaces.end()) return;
  FEntries[place->second].Component = nullptr;
  FPlaces.erase(place);
}

}  // namespace vcl
