/*
 * Keeps a set in insertion order: FItems holds the order, with null holes for removed entries, and
 * FIndex maps a component to its position once the set reaches 16. A non-empty index covers every
 * entry; with an empty one, Find searches the list.
 */
#include "platform/classes/ComponentLinks.h"

#include <algorithm>

namespace vcl {

std::ptrdiff_t TComponentLinks::Find(TComponent* component) const {
  if (!FIndex.empty()) {
    const auto it = FIndex.find(component);
    return it == FIndex.end() ? -1 : std::ptrdiff_t(it->second);
  }
  // Null would match a hole here, so callers screen it out first.
  const auto it = std::find(FItems.begin(), FItems.end(), component);
  return it == FItems.end() ? -1 : it - FItems.begin();
}

bool TComponentLinks::Contains(TComponent* component) const {
  return component && Find(component) >= 0;
}

bool TComponentLinks::Add(TComponent* component) {
  if (!component || Find(component) >= 0) return false;
  FItems.push_back(component);
  ++FCount;
  if (!FIndex.empty()) {
    FIndex.emplace(component, FItems.size() - 1);
  } else if (FCount >= kIndexedFrom) {
    Compact();
  }
  return true;
}

bool TComponentLinks::Remove(TComponent* component) {
  const std::ptrdiff_t at = component ? Find(component) : -1;
  if (at < 0) return false;
  FItems[std::size_t(at)] = nullptr;
  FIndex.erase(component);
  --FCount;
  while (!FItems.empty() && !FItems.back()) FItems.pop_back();
  // Compaction waits for more than FCount + 16 holes, which spreads its cost over many removals:
  // with 10 components left, it runs at 37 slots.
  if (FItems.size() > 2 * FCount + kIndexedFrom) Compact();
  return true;
}

void TComponentLinks::Reserve(std::size_t count) {
  FItems.reserve(count);
  if (count >= kIndexedFrom) FIndex.reserve(count);
}

TComponent* TComponentLinks::Last() const { return FItems.empty() ? nullptr : FItems.back(); }

// Closes the holes and rebuilds the index (none while the set is small).
void TComponentLinks::Compact() {
  std::erase(FItems, nullptr);
  FIndex.clear();
  if (FItems.size() < kIndexedFrom) return;
  FIndex.reserve(FItems.size());
  for (std::size_t i = 0; i < FItems.size(); ++i) FIndex.emplace(FItems[i], i);
}

}  // namespace vcl
