/*
 * Registers the gallery's form, control and style classes in one call, so that a form reader can
 * create them from their class names.
 */
#include "apps/gallery/GalleryClasses.h"

#include "apps/gallery/GalleryForm.h"
#include "apps/gallery/IconShowcase.h"
#include "apps/gallery/ShowcaseControl.h"
#include "apps/gallery/ThemedXPStyle.h"

namespace gallery {

void RegisterGalleryClasses() {
  vcl::RegisterClasses({TGalleryForm::StaticClass(), TRuntimeShowcase::StaticClass(),
                        TIconShowcase::StaticClass(), TGalleryThemedXPStyle::StaticClass()});
}

}  // namespace gallery
