#include "platform/gdi/GdiObjects.h"

#include <cstdint>
#include <unordered_map>

namespace win::gdi {
namespace {

struct HandleTable {
  std::unordered_map<std::uintptr_t, std::unique_ptr<GdiObject>> objects;
  // Handles look like small aligned numbers, as the system's do; zero is never one.
  std::uintptr_t next = 0x10000;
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
  auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
  return it == table.objects.end() ? nullptr : it->second.get();
}

bool DestroyObject(HGDIOBJ handle) {
  return Table().objects.erase(reinterpret_cast<std::uintptr_t>(handle)) != 0;
}

std::size_t LiveObjectCount() { return Table().objects.size(); }

}  // namespace win::gdi

namespace win {

DWORD GetObjectType(HGDIOBJ handle) {
  GdiObject* object = gdi::FindObject(handle);
  return object ? object->ObjectType() : 0;
}

}  // namespace win
