#pragma once
// Registration of the gallery's own classes for form files.

namespace gallery {

// Registers TGalleryForm, TRuntimeShowcase and TGalleryThemedXPStyle; calling it again does
// nothing.
void RegisterGalleryClasses();

}  // namespace gallery
