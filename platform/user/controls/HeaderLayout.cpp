#include <algorithm>

#include "platform/user/controls/ControlSupport.h"
#include "platform/user/controls/HeaderState.h"
#include "platform/user/controls/ImageListHook.h"

namespace win::controls {
namespace {

int ClientHeight(const HeaderState& s) {
  RECT client;
  GetClientRect(s.Window(), &client);
  return client.bottom;
}

// The divider under x, as the item whose right edge it is; `open` marks a zero-width item, which
// a drag to the right opens.
struct DividerHit {
  int index = -1;
  bool open = false;
};

DividerHit FindDivider(const HeaderState& s, int x) {
  // Zones of neighbouring edges may overlap; the later edge wins, so right of an edge shared
  // with zero-width items the last of them opens.
  DividerHit hit;
  int left = 0;
  for (int index : s.order) {
    const int width = s.items[std::size_t(index)].width;
    const int right = left + width;
    const int before = std::min(header::kDividerZone, width / 2);
    if (x >= right - before && x < right + header::kDividerZone)
      hit = DividerHit{index, width == 0};
    left = right;
  }
  return hit;
}

}  // namespace

int HeaderState::OrderOf(int index) const {
  const auto at = std::find(order.begin(), order.end(), index);
  return at == order.end() ? -1 : int(at - order.begin());
}

RECT HeaderItemRect(const HeaderState& s, int index) {
  int left = 0;
  for (int i : s.order) {
    const int width = s.items[std::size_t(i)].width;
    if (i == index) return RECT{left, 0, left + width, ClientHeight(s)};
    left += width;
  }
  return RECT{};
}

HDHITTESTINFO HeaderHitTest(const HeaderState& s, POINT p) {
  HDHITTESTINFO info;
  info.pt = p;
  RECT client;
  GetClientRect(s.Window(), &client);
  if (p.y < 0) info.flags |= HHT_ABOVE;
  if (p.y >= client.bottom) info.flags |= HHT_BELOW;
  if (p.x < 0) info.flags |= HHT_TOLEFT;
  if (p.x >= client.right) info.flags |= HHT_TORIGHT;
  if (info.flags) return info;

  const DividerHit divider = FindDivider(s, p.x);
  if (divider.index >= 0) {
    info.flags = divider.open ? HHT_ONDIVOPEN : HHT_ONDIVIDER;
    info.iItem = divider.index;
    return info;
  }
  int left = 0;
  for (int index : s.order) {
    const int right = left + s.items[std::size_t(index)].width;
    if (p.x >= left && p.x < right) {
      info.flags = HHT_ONHEADER;
      info.iItem = index;
      return info;
    }
    left = right;
  }
  info.flags = HHT_NOWHERE;
  return info;
}

int HeaderDropOrder(const HeaderState& s, int x) {
  int left = 0;
  for (std::size_t position = 0; position < s.order.size(); ++position) {
    left += s.items[std::size_t(s.order[position])].width;
    if (x < left) return int(position);
  }
  return std::max(0, s.Count() - 1);
}

int HeaderRowHeight(const HeaderState& s) {
  const int text = FontHeight(ControlFont(s.font));
  return std::max(text, int(ListImageSize(s.images).cy)) + 4;
}

}  // namespace win::controls
