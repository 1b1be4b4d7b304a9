#pragma once
// TGraphic: the abstract picture (bitmap, PNG, JPEG). A graphic draws itself into a rectangle
// of a canvas (through TCanvas::Draw and StretchDraw), loads and saves its file format through
// streams and files, and streams in form files as the binary property "Data" holding what
// WriteData writes (by default its file, exactly as SaveToStream writes it).

#include "platform/classes/Events.h"
#include "platform/classes/Persistent.h"
#include "platform/classes/Streams.h"
#include "platform/vcl/graphics/Geometry.h"

namespace vcl {

class TCanvas;
class TGraphic;

class TGraphic : public TPersistent {
  ZU_CLASS(TGraphic, TPersistent)

  TGraphic() = default;

  virtual bool GetEmpty() const = 0;
  virtual Integer GetWidth() const = 0;
  virtual void SetWidth(Integer Value) = 0;
  virtual Integer GetHeight() const = 0;
  virtual void SetHeight(Integer Value) = 0;
  virtual bool GetTransparent() const { return FTransparent; }
  virtual void SetTransparent(bool Value);
  bool GetModified() const { return FModified; }
  void SetModified(bool Value);

  // Reads the format from the stream's position; a failure raises EInvalidGraphic (or the
  // format's own descendant of it) and leaves the graphic as it was.
  virtual void LoadFromStream(TStream& Stream) = 0;
  virtual void SaveToStream(TStream& Stream) = 0;
  void LoadFromFile(const String& FileName);
  void SaveToFile(const String& FileName);

  void DefineProperties(TFiler* Filer) override;

  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

 protected:
  friend class TCanvas;
  friend class TPicture;

  // Paints the graphic into Rect of the canvas (scaled when the sizes differ).
  virtual void Draw(TCanvas* ACanvas, const TRect& Rect) = 0;
  // Sets Modified and raises OnChange.
  virtual void Changed(TObject* Sender);
  // The bytes of the "Data" property.
  virtual void ReadData(TStream& Stream) { LoadFromStream(Stream); }
  virtual void WriteData(TStream& Stream) { SaveToStream(Stream); }

 private:
  bool FTransparent = false;
  bool FModified = false;
  TNotifyEvent FOnChange;
};

using TGraphicClass = TClass;

}  // namespace vcl
