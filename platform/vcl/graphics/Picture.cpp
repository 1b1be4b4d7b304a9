/*
 * Owns a single graphic and chooses its class at run time from a shared list of registered
 * formats. Files pick the class by extension and streamed data by class name; either way a new
 * graphic is created, filled, and only then handed to ReplaceGraphic. That method is the one place
 * where the held graphic is swapped, the old one freed and the change reported. The filter, mask
 * and extension helpers at the end read the same list.
 */
#include "platform/vcl/graphics/Picture.h"

#include <vector>

#include "platform/classes/Filer.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StringUtils.h"
#include "platform/vcl/graphics/Bitmap.h"

namespace vcl {

namespace {

constexpr const char* SUnknownExtension = "Unknown picture file extension (.%s)";
constexpr const char* SUnknownClass = "Picture data names the unknown graphic class %s";

// One registration; a class has an entry for each of its extensions, kept in the order they were
// registered.
struct TFileFormat {
  String Extension;  // lower case, no dot
  String Description;
  TGraphicClass GraphicClass;
};

// A static inside the function is built on the first call, so formats can be registered during
// static initialisation, whatever the order of the source files.
std::vector<TFileFormat>& FileFormats() {
  static std::vector<TFileFormat> formats;
  return formats;
}

String ExtensionOf(const String& fileName) {
  const std::size_t dot = fileName.find_last_of('.');
  const std::size_t slash = fileName.find_last_of('/');
  // A dot before the last slash belongs to a directory: "dir.v1/readme" gives an empty extension,
  // while "a/b.PNG" gives "PNG" with its case kept.
  if (dot == String::npos || (slash != String::npos && dot < slash)) return String();
  return fileName.substr(dot + 1);
}

// The caller owns the result and must Free it if filling it fails. An object that is no TGraphic
// is freed here before the error is raised.
TGraphic* NewGraphic(TGraphicClass graphicClass) {
  TPersistent* object = graphicClass->CreatePersistent();
  auto* graphic = dynamic_cast<TGraphic*>(object);
  if (!graphic) {
    object->Free();
    throw EInvalidGraphic(Format(SUnknownClass, {graphicClass->ClassName()}));
  }
  return graphic;
}

// Only classes in the format list can be found, so a graphic class must be registered before
// picture data naming it can be read.
TGraphicClass FindClassName(const String& name) {
  const std::vector<TFileFormat>& formats = FileFormats();
  for (auto it = formats.rbegin(); it != formats.rend(); ++it) {
    if (SameText(it->GraphicClass->Name(), name)) return it->GraphicClass;
  }
  return nullptr;
}

template <class F>
void ForEachFormatOf(TGraphicClass graphicClass, F&& visit) {
  for (const TFileFormat& format : FileFormats()) {
    if (format.GraphicClass->InheritsFrom(graphicClass)) visit(format);
  }
}

}  // namespace

TPicture::~TPicture() {
  if (FGraphic) FGraphic->Free();
}

void TPicture::Assign(TPersistent* Source) {
  if (!Source) {
    SetGraphic(nullptr);
  } else if (auto* picture = dynamic_cast<TPicture*>(Source)) {
    SetGraphic(picture->FGraphic);
  } else if (auto* graphic = dynamic_cast<TGraphic*>(Source)) {
    SetGraphic(graphic);
  } else {
    TPersistent::Assign(Source);
  }
}

void TPicture::ReplaceGraphic(TGraphic* Value) {
  TGraphic* old = FGraphic;
  FGraphic = Value;
  // Later edits made directly to the graphic now reach the picture's own OnChange.
  if (FGraphic) FGraphic->SetOnChange(TNotifyEvent().Bind(this, &TPicture::Changed));
  // Freed only after FGraphic points to the new graphic, so the member does not refer to a freed
  // object.
  if (old) old->Free();
  Changed(this);
}

void TPicture::SetGraphic(TGraphic* Value) {
  if (Value == FGraphic) return;
  TGraphic* copy = nullptr;
  if (Value) {
    // The copy has the run-time class of Value, and the caller keeps its own graphic. If Assign
    // throws, the copy is freed and the picture still holds its old graphic.
    copy = NewGraphic(Value->ClassType());
    try {
      copy->Assign(Value);
    } catch (...) {
      copy->Free();
      throw;
    }
  }
  ReplaceGraphic(copy);
}

TBitmap* TPicture::GetBitmap() {
  if (auto* bitmap = dynamic_cast<TBitmap*>(FGraphic)) return bitmap;
  // This getter can change the picture: a graphic of another kind is freed, so pointers to it from
  // GetGraphic become invalid, and a change is reported.
  ReplaceGraphic(new TBitmap());
  return static_cast<TBitmap*>(FGraphic);
}

void TPicture::SetBitmap(TBitmap* Value) { SetGraphic(Value); }

Integer TPicture::GetWidth() const { return FGraphic ? FGraphic->GetWidth() : 0; }

Integer TPicture::GetHeight() const { return FGraphic ? FGraphic->GetHeight() : 0; }

void TPicture::LoadFromFile(const String& FileName) {
  const String extension = ExtensionOf(FileName);
  TGraphicClass graphicClass = FindFileFormat(extension);
  if (!graphicClass) throw EInvalidGraphic(Format(SUnknownExtension, {extension}));
  TGraphic* graphic = NewGraphic(graphicClass);
  try {
    graphic->LoadFromFile(FileName);
  } catch (...) {
    graphic->Free();
    throw;
  }
  ReplaceGraphic(graphic);
}

void TPicture::SaveToFile(const String& FileName) {
  if (FGraphic) FGraphic->SaveToFile(FileName);
}

void TPicture::Changed(TObject*) {
  if (FOnChange) FOnChange(this);
}

void TPicture::DefineProperties(TFiler* Filer) {
  // WriteData uses FGraphic without a check, so the last argument ties writing to there being a
  // graphic.
  Filer->DefineBinaryProperty(
      "Data", [this](TStream& stream) { ReadData(stream); },
      [this](TStream& stream) { WriteData(stream); }, FGraphic != nullptr);
}

void TPicture::ReadData(TStream& Stream) {
  // The name is preceded by one length byte: a seven-letter class name is stored as 7 and then its
  // seven characters.
  Byte length = 0;
  Stream.ReadBuffer(&length, 1);
  String className(length, '\0');
  if (length) Stream.ReadBuffer(className.data(), length);
  TGraphicClass graphicClass = FindClassName(className);
  if (!graphicClass) throw EInvalidGraphic(Format(SUnknownClass, {className}));
  TGraphic* graphic = NewGraphic(graphicClass);
  try {
    graphic->ReadData(Stream);
  } catch (...) {
    graphic->Free();
    throw;
  }
  ReplaceGraphic(graphic);
}

void TPicture::WriteData(TStream& Stream) {
  const String className = FGraphic->ClassName();
  const Byte length = Byte(className.size());
  Stream.WriteBuffer(&length, 1);
  Stream.WriteBuffer(className.data(), length);
  FGraphic->WriteData(Stream);
}

void TPicture::RegisterFileFormat(const String& Extension, const String& Description,
                                  TGraphicClass GraphicClass) {
  const String extension = LowerCase(Extension);
  for (TFileFormat& format : FileFormats()) {
    // Both must match, so the same extension with another class adds a second entry.
    if (format.Extension == extension && format.GraphicClass == GraphicClass) {
      format.Description = Description;
      return;
    }
  }
  FileFormats().push_back({extension, Description, GraphicClass});
}

void TPicture::UnregisterGraphicClass(TGraphicClass GraphicClass) {
  std::erase_if(FileFormats(),
                [&](const TFileFormat& format) { return format.GraphicClass == GraphicClass; });
}

TGraphicClass TPicture::FindFileFormat(const String& Extension) {
  const String extension = LowerCase(Extension);
  const std::vector<TFileFormat>& formats = FileFormats();
  // Searched from the newest entry back. Once a newer class is unregistered, an older one with the
  // same extension is found again.
  for (auto it = formats.rbegin(); it != formats.rend(); ++it) {
    if (it->Extension == extension) return it->GraphicClass;
  }
  return nullptr;
}

String GraphicFilter(TGraphicClass GraphicClass) {
  const String mask = GraphicFileMask(GraphicClass);
  String filter = "All (" + mask + ")|" + mask;
  ForEachFormatOf(GraphicClass, [&](const TFileFormat& format) {
    filter += "|" + format.Description + " (*." + format.Extension + ")|*." + format.Extension;
  });
  return filter;
}

String GraphicExtension(TGraphicClass GraphicClass) {
  for (const TFileFormat& format : FileFormats()) {
    // Takes an exact class match and the oldest entry, so descendants do not count here as they do
    // in the file mask.
    if (format.GraphicClass == GraphicClass) return "." + format.Extension;
  }
  return String();
}

String GraphicFileMask(TGraphicClass GraphicClass) {
  String mask;
  ForEachFormatOf(GraphicClass, [&](const TFileFormat& format) {
    if (!mask.empty()) mask += ";";
    mask += "*." + format.Extension;
  });
  return mask;
}

}  // namespace vcl
