#pragma once
// The filer interfaces through which a persistent object streams data that is not a published
// property (TPersistent::DefineProperties). The form-file reader and writer implement them.

#include <functional>

#include "platform/rtl/Types.h"

namespace vcl {

class TComponent;
class TStream;
class TReader;
class TWriter;

using TReaderProc = std::function<void(TReader& reader)>;
using TWriterProc = std::function<void(TWriter& writer)>;
using TStreamProc = std::function<void(TStream& stream)>;

class TFiler {
 public:
  virtual ~TFiler() = default;

  // The root component being read or written (the form), or nullptr.
  virtual TComponent* Root() const = 0;

  // A value of the reader's and writer's own kinds, written only when hasData is true.
  virtual void DefineProperty(const String& name, TReaderProc readData, TWriterProc writeData,
                              bool hasData) = 0;
  // A binary value (`Name = { hex }` in a text form file), written only when hasData is true.
  virtual void DefineBinaryProperty(const String& name, TStreamProc readData, TStreamProc writeData,
                                    bool hasData) = 0;
};

// Reads the values of a defined property. Every Read raises EReadError when the next value is of
// another kind.
class TReader : public TFiler {
 public:
  virtual void ReadListBegin() = 0;
  virtual bool EndOfList() = 0;
  virtual void ReadListEnd() = 0;
  virtual String ReadString() = 0;
  virtual String ReadIdent() = 0;
  virtual Int64 ReadInteger() = 0;
  virtual double ReadFloat() = 0;
  virtual bool ReadBoolean() = 0;
};

// Writes the values of a defined property.
class TWriter : public TFiler {
 public:
  virtual void WriteListBegin() = 0;
  virtual void WriteListEnd() = 0;
  virtual void WriteString(const String& value) = 0;
  virtual void WriteIdent(const String& ident) = 0;
  virtual void WriteInteger(Int64 value) = 0;
  virtual void WriteFloat(double value) = 0;
  virtual void WriteBoolean(bool value) = 0;
};

}  // namespace vcl
