/*
 * Hands out shared handles from one table, whose slots start null. GetStockObject fills a pen or
 * brush slot on first request and answers the same handle afterwards, while fonts enter through
 * RegisterStockObject. Both mark the object as Stock.
 */
#include "platform/gdi/StockObjects.h"

#include <array>

#include "platform/gdi/Brush.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Pen.h"

namespace win {
namespace {

// One more than the highest index, DEFAULT_GUI_FONT (17). Indexes 9 and 15 have no constant and no
// case in MakeStock.
constexpr int kStockCount = 18;

std::array<HGDIOBJ, kStockCount>& Table() {
  static std::array<HGDIOBJ, kStockCount> table{};
  return table;
}

HGDIOBJ MakeStock(int index) {
  switch (index) {
    case WHITE_BRUSH:
      return CreateSolidBrush(RGB(255, 255, 255));
    case LTGRAY_BRUSH:
      return CreateSolidBrush(RGB(192, 192, 192));
    case GRAY_BRUSH:
      return CreateSolidBrush(RGB(128, 128, 128));
    case DKGRAY_BRUSH:
      return CreateSolidBrush(RGB(64, 64, 64));
    case BLACK_BRUSH:
      return CreateSolidBrush(RGB(0, 0, 0));
    case NULL_BRUSH: {
      const LOGBRUSH hollow{BS_NULL, 0, 0};
      return CreateBrushIndirect(&hollow);
    }
    case WHITE_PEN:
      return CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    case BLACK_PEN:
      return CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    case NULL_PEN:
      return CreatePen(PS_NULL, 1, 0);
    default:
      // The slot then stays null, so asking for a font too early does no lasting harm: a later
      // call finds it once registered.
      return nullptr;  // fonts come from the text engine
  }
}

}  // namespace

HGDIOBJ GetStockObject(int index) {
  if (index < 0 || index >= kStockCount) return nullptr;
  HGDIOBJ& slot = Table()[std::size_t(index)];
  if (!slot) {
    slot = MakeStock(index);
    if (GdiObject* object = gdi::FindObject(slot)) object->Stock = true;
  }
  return slot;
}

namespace gdi {

void RegisterStockObject(int index, HGDIOBJ object) {
  if (index < 0 || index >= kStockCount) return;
  Table()[std::size_t(index)] = object;
  if (GdiObject* o = FindObject(object)) o->Stock = true;
}

}  // namespace gdi
}  // namespace win
