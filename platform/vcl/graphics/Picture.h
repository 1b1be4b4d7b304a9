#pragma once
// TPicture: holds one graphic of any registered format. Files are loaded by their extension
// through the registry of graphic formats (RegisterFileFormat); in form files a picture
// streams as "Data": the graphic's class name as a length-prefixed string, then the graphic's
// own data.

#include "platform/classes/Events.h"
#include "platform/classes/Persistent.h"
#include "platform/vcl/graphics/Graphic.h"

namespace vcl {

class TBitmap;

class TPicture : public TPersistent {
  ZU_CLASS(TPicture, TPersistent)

  TPicture() = default;
  ~TPicture() override;

  // From another picture or graphic (copied), or nullptr (emptied).
  void Assign(TPersistent* Source) override;

  TGraphic* GetGraphic() const { return FGraphic; }
  // Keeps a copy of Value (a new graphic of its class), or none for nullptr.
  void SetGraphic(TGraphic* Value);
  // The graphic as a bitmap; a graphic of another kind is replaced by an empty bitmap.
  TBitmap* GetBitmap();
  void SetBitmap(TBitmap* Value);
  Integer GetWidth() const;
  Integer GetHeight() const;

  // Raises EInvalidGraphic for an extension no format is registered for; a file that fails to
  // load leaves the picture as it was.
  void LoadFromFile(const String& FileName);
  void SaveToFile(const String& FileName);

  void DefineProperties(TFiler* Filer) override;

  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

  // The registry of graphic formats. The extension is given without the dot; a later
  // registration of an extension wins. Registering the same extension and class again only
  // updates the description.
  static void RegisterFileFormat(const String& Extension, const String& Description,
                                 TGraphicClass GraphicClass);
  // Removes every format of the class.
  static void UnregisterGraphicClass(TGraphicClass GraphicClass);
  // The class for an extension (without the dot, any case), or nullptr.
  static TGraphicClass FindFileFormat(const String& Extension);

 protected:
  virtual void Changed(TObject* Sender);

 private:
  void ReadData(TStream& Stream);
  void WriteData(TStream& Stream);
  // Takes ownership of the graphic and frees the old one.
  void ReplaceGraphic(TGraphic* Value);

  TGraphic* FGraphic = nullptr;
  TNotifyEvent FOnChange;
};

// "All (*.bmp;*.png)|*.bmp;*.png|Bitmaps (*.bmp)|*.bmp|..." for every format of the class or
// its descendants (every format for TGraphic).
String GraphicFilter(TGraphicClass GraphicClass);
// The first extension of the class with its dot (".bmp"), or empty.
String GraphicExtension(TGraphicClass GraphicClass);
// "*.bmp;*.png" for the class and its descendants.
String GraphicFileMask(TGraphicClass GraphicClass);

}  // namespace vcl
