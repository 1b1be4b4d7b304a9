#pragma once
// A set of components kept in the order they were added, with adding, removing and lookup in
// constant time however many there are: the free-notification links of a component, which for
// a list that watches every component of a large form run into the hundred thousands.

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace vcl {

class TComponent;

class TComponentLinks {
 public:
  // False when the component is there already.
  bool Add(TComponent* component);
  // False when the component is not there.
  bool Remove(TComponent* component);
  bool Contains(TComponent* component) const;
  // Makes room for `count` components in all.
  void Reserve(std::size_t count);
  bool Empty() const { return FCount == 0; }
  std::size_t Count() const { return FCount; }
  // The one added last, nullptr when empty.
  TComponent* Last() const;
  // Every component, oldest first.
  template <class F>
  void ForEach(F&& visit) const {
    for (TComponent* c : FItems) {
      if (c) visit(c);
    }
  }

 private:
  // Below this many a search is cheaper than an index.
  static constexpr std::size_t kIndexedFrom = 16;

  std::ptrdiff_t Find(TComponent* component) const;
  void Compact();

  // Removed entries leave holes (nullptr) until compaction, so positions stay valid.
  std::vector<TComponent*> FItems;
  std::unordered_map<TComponent*, std::size_t> FIndex;
  std::size_t FCount = 0;
};

}  // namespace vcl
