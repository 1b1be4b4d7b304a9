/*
 * Enters the library's embedded table into the resource registry and takes it out again; both
 * loops build the key from the same type and name, so they must stay alike.
 */
#include "src/package/ZuResources.h"

#include "platform/classes/Resources.h"

namespace zu {

win::HMODULE LibraryModule() {
  // The token's address itself becomes the handle; nothing is looked up.
  return reinterpret_cast<win::HMODULE>(const_cast<vcl::TModuleToken*>(vcl::HInstance));
}

void RegisterPackageResources() {
  for (const TEmbeddedResource& resource : EmbeddedResources()) {
    vcl::RegisterResource(vcl::TResourceName(resource.type), vcl::TResourceName(resource.name),
                          resource.bytes);
  }
}

void UnregisterPackageResources() {
  for (const TEmbeddedResource& resource : EmbeddedResources()) {
    vcl::UnregisterResource(vcl::TResourceName(resource.type), vcl::TResourceName(resource.name));
  }
}

}  // namespace zu
