/*
 * Shared behaviour of concrete graphics: property changes funnel into Changed, and both file
 * access and form streaming go through the virtual stream methods.
 */
#include "platform/vcl/graphics/Graphic.h"

#include "platform/classes/Filer.h"

namespace vcl {

void TGraphic::SetTransparent(bool Value) {
  if (Value == FTransparent) return;
  FTransparent = Value;
  Changed(this);
}

void TGraphic::SetModified(bool Value) {
  if (Value) {
    Changed(this);
  } else {
    // Clearing the flag is silent; OnChange is raised only on the way to modified.
    FModified = false;
  }
}

void TGraphic::Changed(TObject*) {
  FModified = true;
  if (FOnChange) FOnChange(this);
}

void TGraphic::LoadFromFile(const String& FileName) {
  TFileStream stream(FileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(stream);
}

void TGraphic::SaveToFile(const String& FileName) {
  TFileStream stream(FileName, fmCreate);
  SaveToStream(stream);
}

void TGraphic::DefineProperties(TFiler* Filer) {
  // The last argument keeps an empty graphic from writing the property.
  Filer->DefineBinaryProperty(
      "Data", [this](TStream& stream) { ReadData(stream); },
      [this](TStream& stream) { WriteData(stream); }, !GetEmpty());
}

}  // namespace vcl
