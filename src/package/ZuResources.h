#pragma once
// The resources the library carries: its style images, list bitmaps, click sound and manifest.
// They are drawn by the generators in resources/ when the library is built and compiled into it
// as a table; the package start-up registers them, so they are read like any module's resources
// (TResourceStream, TBitmap::LoadFromResourceName, PlaySoundA with SND_RESOURCE) from HInstance.

#include <span>
#include <string_view>

#include "platform/gdi/WinTypes.h"

namespace zu {

// The click sound, of resource type "WAVE".
inline constexpr int kClickSoundResource = 1001;

// The library's module (vcl::HInstance) as the window system's handle, for PlaySoundA.
win::HMODULE LibraryModule();

struct TEmbeddedResource {
  std::string_view type;  // a name, or "#" and a number
  std::string_view name;
  std::span<const unsigned char> bytes;
};

// The table built into the library.
std::span<const TEmbeddedResource> EmbeddedResources();

// Enters every embedded resource into the resource registry (again, replacing what was there),
// and takes them out.
void RegisterPackageResources();
void UnregisterPackageResources();

}  // namespace zu
