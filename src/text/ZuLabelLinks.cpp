/*
 * Keeps a measured layout's links, found by rectangle through their boxes, and its colour runs,
 * found by text position. Runs are appended open, given an end by BreakLast, then flattened by
 * Resolve into a table of owners. Each change to the runs drops that table, and ColorAt scans the
 * runs until Resolve is called again.
 */
#include "src/text/ZuLabelLinks.h"

#include <algorithm>
#include <numeric>

#include "platform/user/Rect.h"
#include "src/text/ZuLabelMarkup.h"

namespace zu {

using vcl::Integer;

vcl::String TLink::GetText() const {
  vcl::String text;
  for (const auto& item : FItems)
    for (char c : item->Text)
      if (c != kEmptyLineFiller) text += c;
  return text;
}

bool TLink::IntersectRect(const vcl::TRect& Rect) const {
  vcl::TRect common;
  for (const auto& item : FItems)
    if (win::IntersectRect(&common, &item->Rect, &Rect)) return true;
  return false;
}

Integer TLinkList::Add(std::unique_ptr<TLink> Link) {
  // Numbered before the push, so the index equals the slot the link is about to take.
  Link->Index = Integer(FLinks.size());
  FLinks.push_back(std::move(Link));
  return FLinks.back()->Index;
}

TLink* TLinkList::FindLink(const vcl::TRect& Rect) const {
  for (const auto& link : FLinks)
    if (link->IntersectRect(Rect)) return link.get();
  return nullptr;
}

void TColorEntries::Add(vcl::TColor Color, Integer Start) {
  FItems.push_back(TColorItem{Start, -1, Color});
  FOwners.clear();
}

void TColorEntries::BreakLast(Integer End) {
  if (FItems.empty()) return;
  FItems.back().End = End;
  FOwners.clear();
}

void TColorEntries::Clear() {
  FItems.clear();
  FOwners.clear();
}

vcl::TColor TColorEntries::ColorAt(Integer Position, vcl::TColor Default) const {
  if (Position >= 0 && std::size_t(Position) < FOwners.size()) {
    const Integer owner = FOwners[std::size_t(Position)];
    return owner ? FItems[std::size_t(owner - 1)].Color : Default;
  }
  // Reached while unresolved, and for positions outside the table.
  for (const TColorItem& item : FItems)
    if (item.Start <= Position && (item.End == -1 || Position < item.End)) return item.Color;
  return Default;
}

void TColorEntries::Resolve(Integer Length) {
  // Length 5 gives slots 0 to 6; a negative Length counts as 0.
  FOwners.assign(std::size_t(std::max(Length, 0)) + 2, 0);
  if (FItems.empty()) return;
  // Entries are taken in creation order and each position keeps the first entry that reaches
  // it; "next" skips positions already taken, so every position is visited once.
  const Integer last = Integer(FOwners.size());
  // The extra slot, index last, is never taken, so find(k + 1) always has a root to stop at.
  std::vector<Integer> next(FOwners.size() + 1);
  std::iota(next.begin(), next.end(), 0);
  auto find = [&](Integer k) {
    Integer root = k;
    while (next[std::size_t(root)] != root) root = next[std::size_t(root)];
    // Points the whole path straight at the root, which keeps later searches short.
    while (next[std::size_t(k)] != root) {
      const Integer up = next[std::size_t(k)];
      next[std::size_t(k)] = root;
      k = up;
    }
    return root;
  };
  for (std::size_t e = 0; e < FItems.size(); ++e) {
    const TColorItem& item = FItems[e];
    const Integer end = item.End == -1 ? last : std::min(item.End, last);
    // With Length 5, an open run from 2 takes 2 to 6; a later run 3 to 5 then gets find(3) = 7 and
    // takes nothing.
    for (Integer k = find(std::clamp(item.Start, 0, last)); k < end; k = find(k + 1)) {
      FOwners[std::size_t(k)] = Integer(e) + 1;
      next[std::size_t(k)] = k + 1;
    }
  }
}

}  // namespace zu
