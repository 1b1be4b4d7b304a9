#include "platform/gdi/GdiObjects.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace win::gdi {
namespace {

struct HandleTable {
  std::unordered_map<std::uintptr_t, std::unique_ptr<GdiObject>> objects;
  // Handles look like small aligned numbers, as the system's do; zero is never one.
  std::uintptr_t next = 0x10000;
  // The objects found last, by handle: a drawing call looks up its DC and the objects selected
  // into it every time, and the map's lookup costs a division. Handles are never reused, so an
  // entry only goes stale when its object is destroyed, which clears it.
  struct Recent {
    std::uintptr_t handle = 0;
    GdiObject* object = nullptr;
  };
  std::array<Recent, 64> recent{};
  Recent& RecentFor(std::uintptr_t handle) { return recent[(handle >> 2) % recent.size()]; }
};

HandleTable& Table() {
  static HandleTable table;
  return table;
}

}  // namespace

HGDIOBJ RegisterObject(std::unique_ptr<GdiObject> object) {
  HandleTable& table = Table();
  const std::uintptr_t value = table.next;
  table.next += 4;
  table.objects.emplace(value, std::move(object));
  return reinterpret_cast<HGDIOBJ>(value);
}

GdiObject* FindObject(HGDIOBJ handle) {
  HandleTable& table = Table();
  const auto value = reinterpret_cast<std::uintptr_t>(handle);
  HandleTable::Recent& recent = table.RecentFor(value);
  if (recent.handle == value && value != 0) return recent.object;
  auto it = table.objects.find(value);
  if (it == table.objects.end()) return nullptr;
  recent = {value, it->second.get()};
  return recent.object;
}

bool DestroyObject(HGDIOBJ handle) {
  HandleTable& table = Table();
  const auto value = reinterpret_cast<std::uintptr_t>(handle);
  HandleTable::Recent& recent = table.RecentFor(value);
  if (recent.handle == value) recent = {};
  return table.objects.erase(value) != 0;
}

std::size_t LiveObjectCount() { return Table().objects.size(); }

}  // namespace win::gdi

namespace win {

DWORD GetObjectType(HGDIOBJ handle) {
  GdiObject* object = gdi::FindObject(handle);
  return object ? object->ObjectType() : 0;
}

}  // namespace win
