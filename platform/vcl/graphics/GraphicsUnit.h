#pragma once
// Start-up and shut-down of the graphics classes: the colour and charset idents of form files,
// the classes form files may name, the graphic formats (bmp, png, jpg, jpeg) and the hook through
// which the built-in window classes draw from image-list handles. Calling the
// initialisation again does nothing until the finalisation has run.

namespace vcl {

void InitGraphicsUnit();
void DoneGraphicsUnit();

}  // namespace vcl
