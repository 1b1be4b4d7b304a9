#pragma once
// The components the form reader works on, in the order it met them, forgetting each one freed
// by someone else: so that it can call Loaded on, end the loading of, or free after an error,
// only components that still exist. One list with one free-notification link per component, so
// that a file of many components costs time linear in their number.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/classes/Component.h"

namespace vcl {

class TFormComponentList final : public TComponent {
  ZU_CLASS(TFormComponentList, TComponent)

  TFormComponentList() : TComponent(nullptr) {}
  ~TFormComponentList() override;

  // Adds a component once (adding it again changes nothing); `created` when the reader made it,
  // so that an error frees it.
  void Add(TComponent* component, bool created);
  // Makes room for `count` components.
  void Reserve(std::size_t count);
  // Calls visit(component) for every component still there, in the order added; one freed
  // meanwhile, also by `visit`, is skipped.
  template <class F>
  void ForEach(F&& visit) {
    for (std::size_t i = 0; i < FEntries.size(); ++i) {
      if (TComponent* component = FEntries[i].Component) visit(component);
    }
  }
  // Frees every created component still there, the one added last first, and empties the list.
  void FreeCreatedNewestFirst();

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  struct TEntry {
    TComponent* Component;  // nullptr once freed by someone else
    bool Created;
  };
  std::vector<TEntry> FEntries;
  std::unordered_map<TComponent*, std::size_t> FPlaces;
};

}  // namespace vcl
