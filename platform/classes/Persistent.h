#pragma once
// TPersistent: objects that can be copied with Assign and streamed through their published
// properties and DefineProperties.

#include "platform/classes/Filer.h"
#include "platform/classes/Object.h"

namespace vcl {

class TPersistent : public TObject {
  ZU_CLASS(TPersistent, TObject)

  // Copies source into this object: the framework asks source->AssignTo(this) when this class
  // does not know source's class. Unsupported pairs (and nullptr) raise EConvertError
  // "Cannot assign a <source> to a <this>".
  virtual void Assign(TPersistent* source);
  // The owner in the streaming sense (a collection's control, an option object's component).
  virtual TPersistent* GetOwner() const { return nullptr; }
  // "Owner.Path.Name": the owner's name path, a dot, this object's class name.
  virtual String GetNamePath() const;
  // Streams data that is not a published property through the filer's Define... calls.
  virtual void DefineProperties(TFiler* filer) { (void)filer; }

 protected:
  virtual void AssignTo(TPersistent* dest);
  [[noreturn]] void AssignError(TPersistent* source);
};

}  // namespace vcl
