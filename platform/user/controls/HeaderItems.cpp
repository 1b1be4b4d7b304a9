/*
 * Keeps the header's items and their display order and answers the item messages on them. s.items
 * is sorted by index, while s.order lists those indexes from left to right, so inserting or
 * deleting an item has to renumber s.order along with the hot item and the item of a running
 * gesture. Changes to an existing item are first offered to the parent through HeaderNotify, which
 * may refuse or rewrite them, and are announced again once applied.
 */
#include <algorithm>
#include <cstring>

#include "platform/user/Input.h"
#include "platform/user/Painting.h"
#include "platform/user/controls/HeaderState.h"

namespace win::controls {
namespace {

// Copies just the fields named in the mask; a negative width becomes 0 and a null text becomes
// empty. HDI_ORDER is left to the callers, because the position lives in s.order.
void ApplyFields(HeaderItem& target, const HDITEMA& source) {
  if (source.mask & HDI_WIDTH) target.width = std::max(0, source.cxy);
  if (source.mask & HDI_TEXT) target.text = source.pszText ? source.pszText : "";
  if (source.mask & HDI_FORMAT) target.format = source.fmt;
  if (source.mask & HDI_LPARAM) target.data = source.lParam;
  if (source.mask & HDI_BITMAP) target.bitmap = source.hbm;
  if (source.mask & HDI_IMAGE) target.image = source.iImage;
}

void Repaint(const HeaderState& s) { InvalidateRect(s.Window(), nullptr, TRUE); }

// A gesture or highlight about an item that goes away ends; later items move down one index.
void ForgetItem(HeaderState& s, int index) {
  if (s.hot == index) s.hot = -1;
  if (s.hot > index) --s.hot;
  if (s.gesture != HeaderGesture::None && s.item == index) {
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once, so its handler finds
    // no gesture running.
    s.gesture = HeaderGesture::None;
    if (GetCapture() == s.Window()) ReleaseCapture();
  }
  if (s.item > index) --s.item;
}

}  // namespace

LRESULT HeaderNotify(HeaderState& s, UINT code, int index, HDITEMA* item) {
  NMHEADERA note;
  note.iItem = index;
  note.pitem = item;
  return SendNotify(s.Window(), code, &note.hdr);
}

LRESULT HeaderInsertItem(HeaderState& s, WPARAM index, const HDITEMA* item) {
  if (!item) return -1;
  // The index is unsigned, so -1 turns into a huge value and appends.
  const int at = int(std::min<WPARAM>(index, s.items.size()));
  HeaderItem added;
  ApplyFields(added, *item);
  // A text given without a format is a text item.
  if ((item->mask & HDI_TEXT) && !(item->mask & HDI_FORMAT)) added.format = HDF_STRING;
  // Makes room for the new index: inserting at 1 into order {1, 0} gives {2, 0}, and with no
  // HDI_ORDER the new item goes to position 1, giving {2, 1, 0}.
  for (int& entry : s.order)
    if (entry >= at) ++entry;
  if (s.hot >= at) ++s.hot;
  if (s.gesture != HeaderGesture::None && s.item >= at) ++s.item;
  s.items.insert(s.items.begin() + at, added);
  const int position = (item->mask & HDI_ORDER) ? std::clamp(item->iOrder, 0, int(s.order.size()))
                                                : std::min(at, int(s.order.size()));
  s.order.insert(s.order.begin() + position, at);
  Repaint(s);
  return at;
}

LRESULT HeaderDeleteItem(HeaderState& s, WPARAM index) {
  if (!s.ValidIndex(index)) return FALSE;
  const int gone = int(index);
  s.items.erase(s.items.begin() + gone);
  s.order.erase(std::find(s.order.begin(), s.order.end(), gone));
  // Closes the gap in the numbering: deleting index 0 from order {2, 0, 1} leaves {2, 1}, which
  // becomes {1, 0}.
  for (int& entry : s.order)
    if (entry > gone) --entry;
  ForgetItem(s, gone);
  Repaint(s);
  return TRUE;
}

LRESULT HeaderGetItem(const HeaderState& s, WPARAM index, HDITEMA* item) {
  if (!item || !s.ValidIndex(index)) return FALSE;
  const HeaderItem& source = s.items[index];
  if (item->mask & HDI_WIDTH) item->cxy = source.width;
  if ((item->mask & HDI_TEXT) && item->pszText && item->cchTextMax > 0) {
    // cchTextMax counts the terminator: with 4, the text "Name" is cut to "Nam" and a zero.
    const std::size_t n = std::min(source.text.size(), std::size_t(item->cchTextMax - 1));
    std::memcpy(item->pszText, source.text.data(), n);
    item->pszText[n] = '\0';
  }
  if (item->mask & HDI_FORMAT) item->fmt = source.format;
  if (item->mask & HDI_LPARAM) item->lParam = source.data;
  if (item->mask & HDI_BITMAP) item->hbm = source.bitmap;
  if (item->mask & HDI_IMAGE) item->iImage = source.image;
  if (item->mask & HDI_ORDER) item->iOrder = s.OrderOf(int(index));
  return TRUE;
}

LRESULT HeaderSetItem(HeaderState& s, WPARAM index, const HDITEMA* item) {
  if (!item || !s.ValidIndex(index)) return FALSE;
  // The parent sees, and may rewrite, a copy: the caller's item stays as it was.
  HDITEMA proposal = *item;
  if (HeaderNotify(s, HDN_ITEMCHANGINGA, int(index), &proposal)) return FALSE;
  // While answering, the parent may have destroyed the header or deleted items, so both are tested
  // again before the index is used.
  if (s.Gone() || !s.ValidIndex(index)) return FALSE;
  ApplyFields(s.items[index], proposal);
  if (proposal.mask & HDI_ORDER) HeaderMoveToOrder(s, int(index), proposal.iOrder);
  Repaint(s);
  HeaderNotify(s, HDN_ITEMCHANGEDA, int(index), &proposal);
  return TRUE;
}

LRESULT HeaderGetOrderArray(const HeaderState& s, WPARAM count, int* out) {
  if (!out || count != s.order.size()) return FALSE;
  std::copy(s.order.begin(), s.order.end(), out);
  return TRUE;
}

LRESULT HeaderSetOrderArray(HeaderState& s, WPARAM count, const int* in) {
  if (!in || count != s.order.size()) return FALSE;
  std::vector<bool> seen(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    // With the count equal to the number of items, refusing repeats and values out of range leaves
    // only full permutations. s.order isn't touched until the whole array has passed.
    if (in[i] < 0 || std::size_t(in[i]) >= count || seen[std::size_t(in[i])]) return FALSE;
    seen[std::size_t(in[i])] = true;
  }
  s.order.assign(in, in + count);
  Repaint(s);
  return TRUE;
}

void HeaderMoveToOrder(HeaderState& s, int index, int order) {
  const int from = s.OrderOf(index);
  if (from < 0) return;
  // The target is a position in the list without the item, hence the limit of size - 1. Moving
  // index 0 to order 2 in {0, 1, 2, 3} gives {1, 2, 3}, then {1, 2, 0, 3}.
  const int to = std::clamp(order, 0, int(s.order.size()) - 1);
  s.order.erase(s.order.begin() + from);
  s.order.insert(s.order.begin() + to, index);
  Repaint(s);
}

bool HeaderChangeWidth(HeaderState& s, int index, int width) {
  HDITEMA proposal;
  proposal.mask = HDI_WIDTH;
  proposal.cxy = std::max(0, width);
  if (HeaderNotify(s, HDN_ITEMCHANGINGA, index, &proposal)) return false;
  if (s.Gone() || !s.ValidIndex(WPARAM(index))) return false;
  // Limited a second time because the parent may have rewritten cxy.
  proposal.cxy = std::max(0, proposal.cxy);
  s.items[std::size_t(index)].width = proposal.cxy;
  Repaint(s);
  HeaderNotify(s, HDN_ITEMCHANGEDA, index, &proposal);
  // True tells the caller that the header still exists and the index is still in range after the
  // parent's second answer.
  return !s.Gone() && s.ValidIndex(WPARAM(index));
}

}  // namespace win::controls
