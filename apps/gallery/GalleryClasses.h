#pragma once
// Registration of the gallery's own classes for form files.

namespace gallery {

// Registers TGalleryForm and TRuntimeShowcase; calling it again does nothing.
void RegisterGalleryClasses();

}  // namespace gallery
