/*
 * Exception owns the message text and serves it both as a String and through the standard what().
 * The other classes come from one macro and add only a type, so a handler for EStreamError also
 * catches EReadError and EParserError.
 */
#pragma once
// The framework's exception classes. Every exception the runtime raises derives from Exception
// and carries a message for the user; the families below are the ones callers catch by kind.

#include <stdexcept>

#include "platform/rtl/Types.h"

namespace vcl {

class Exception : public std::exception {
 public:
  explicit Exception(String message) : FMessage(std::move(message)) {}
  const String& Message() const noexcept { return FMessage; }
  void SetMessage(String message) { FMessage = std::move(message); }
  // The pointer leads into FMessage, so it is valid only until SetMessage is called or the
  // exception is destroyed.
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  String FMessage;
};

// The inherited constructors let each class be built from a message, as Exception is.
#define ZU_DECLARE_EXCEPTION(Name, Base)   \
  class Name : public Base {               \
   public:                                 \
    using Base::Base;                      \
  };

// A base must be declared above the classes that derive from it, so the order of these lines
// matters.
ZU_DECLARE_EXCEPTION(EConvertError, Exception)
ZU_DECLARE_EXCEPTION(EListError, Exception)
ZU_DECLARE_EXCEPTION(EStringListError, EListError)
ZU_DECLARE_EXCEPTION(EInvalidOperation, Exception)
ZU_DECLARE_EXCEPTION(EInvalidPointer, Exception)
ZU_DECLARE_EXCEPTION(EOutOfResources, Exception)
ZU_DECLARE_EXCEPTION(EOutOfMemory, Exception)
ZU_DECLARE_EXCEPTION(EComponentError, Exception)
ZU_DECLARE_EXCEPTION(EStreamError, Exception)
ZU_DECLARE_EXCEPTION(EFCreateError, EStreamError)
ZU_DECLARE_EXCEPTION(EFOpenError, EStreamError)
ZU_DECLARE_EXCEPTION(EReadError, EStreamError)
ZU_DECLARE_EXCEPTION(EWriteError, EStreamError)
ZU_DECLARE_EXCEPTION(EFilerError, EStreamError)
ZU_DECLARE_EXCEPTION(EParserError, EReadError)
ZU_DECLARE_EXCEPTION(EClassNotFound, EFilerError)
ZU_DECLARE_EXCEPTION(EResNotFound, Exception)
ZU_DECLARE_EXCEPTION(EPropertyError, Exception)
ZU_DECLARE_EXCEPTION(EInvalidGraphic, Exception)
ZU_DECLARE_EXCEPTION(EInvalidGraphicOperation, Exception)
ZU_DECLARE_EXCEPTION(EIntError, Exception)
ZU_DECLARE_EXCEPTION(EMathError, Exception)
ZU_DECLARE_EXCEPTION(EOSError, Exception)

#undef ZU_DECLARE_EXCEPTION

}  // namespace vcl
