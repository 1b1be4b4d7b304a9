#pragma once
// What a measuring pass of the markup label records: its links (one box per line a link
// covers) and its colour entries (runs of inner text in the colour of a font tag).

#include <memory>
#include <vector>

#include "platform/rtl/Types.h"
#include "platform/vcl/graphics/Color.h"
#include "platform/vcl/graphics/Geometry.h"

namespace zu {

// One colour run: inner-text positions Start (1-based) up to End (exclusive; -1 while open).
class TColorItem {
 public:
  vcl::Integer Start = 0;
  vcl::Integer End = -1;
  vcl::TColor Color = vcl::clBlack;
};

// The part of a link on one line: its characters and its box in client pixels.
class TLinkItem {
 public:
  vcl::String Text;
  vcl::TRect Rect{0, 0, 0, 0};
};

class TLink {
 public:
  // Position in the label's link list (-1 until added).
  vcl::Integer Index = -1;
  // Inner-text positions of the first character and after the last one.
  vcl::Integer Start = 0;
  vcl::Integer End = 0;
  vcl::String Href;

  void AddItem(std::unique_ptr<TLinkItem> Item) { FItems.push_back(std::move(Item)); }
  vcl::Integer GetItemCount() const { return vcl::Integer(FItems.size()); }
  TLinkItem* GetItem(vcl::Integer Index) const { return FItems[std::size_t(Index)].get(); }
  // The texts of all boxes in order, without the empty-line filler (line ends stay).
  vcl::String GetText() const;
  // Whether any box intersects Rect.
  bool IntersectRect(const vcl::TRect& Rect) const;
  bool Holds(vcl::Integer Position) const { return Start <= Position && Position < End; }

 private:
  std::vector<std::unique_ptr<TLinkItem>> FItems;
};

class TLinkList {
 public:
  // Takes the link, numbers it and answers its index.
  vcl::Integer Add(std::unique_ptr<TLink> Link);
  vcl::Integer GetCount() const { return vcl::Integer(FLinks.size()); }
  TLink* GetItem(vcl::Integer Index) const { return FLinks[std::size_t(Index)].get(); }
  // The first link, in list order, with a box that intersects Rect; nullptr when none has.
  TLink* FindLink(const vcl::TRect& Rect) const;
  void Clear() { FLinks.clear(); }

 private:
  std::vector<std::unique_ptr<TLink>> FLinks;
};

// The colour entries in order of creation. The colour of a position is that of the first
// entry that holds it, so an outer run still open wins over runs opened inside it.
class TColorEntries {
 public:
  void Add(vcl::TColor Color, vcl::Integer Start);
  // Closes the most recently opened entry, if any.
  void BreakLast(vcl::Integer End);
  void Clear();
  vcl::Integer GetCount() const { return vcl::Integer(FItems.size()); }
  const TColorItem& GetItem(vcl::Integer Index) const { return FItems[std::size_t(Index)]; }
  // The colour of inner-text position Position, or Default when no entry holds it.
  vcl::TColor ColorAt(vcl::Integer Position, vcl::TColor Default) const;
  // Resolves every position up to Length once, so that ColorAt answers in constant time until
  // the entries change.
  void Resolve(vcl::Integer Length);

 private:
  std::vector<TColorItem> FItems;
  // Per position, 1 + the index of the entry holding it, or 0; empty while not resolved.
  std::vector<vcl::Integer> FOwners;
};

}  // namespace zu
