#include "apps/gallery/ThemedXPStyle.h"

namespace gallery {

// The base drew its images while it still answered with the switch; now it answers itself.
TGalleryThemedXPStyle::TGalleryThemedXPStyle(vcl::TComponent* AOwner)
    : zu::TZuXPComponentStyle(AOwner) {
  LoadImages();
}

}  // namespace gallery
