#pragma once
// The library's embedded resources: bytes registered under a type and a name, each either a
// string (compared without regard to case) or an integer id, as the platform's resources are.
// A string "#123" names id 123. Resources are registered by explicit calls during the library's
// initialisation; the registry keeps its own copy of the bytes.

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/classes/Streams.h"
#include "platform/rtl/Types.h"

namespace vcl {

// A module whose resources are meant. There is one registry for the whole process: HInstance
// (the library's module) and nullptr (the program's) both reach it.
struct TModuleToken {};
using TModuleHandle = const TModuleToken*;
extern const TModuleHandle HInstance;

class TResourceName {
 public:
  TResourceName(Integer id);
  TResourceName(const char* name);
  TResourceName(std::string_view name);
  TResourceName(const String& name);

  bool IsId() const { return FIsId; }
  Word Id() const { return FId; }
  // The name as given, or the id in decimal.
  String ToString() const;
  // Equal for equal ids, or for names that differ only in the case of A-Z.
  String Key() const;

 private:
  void Assign(std::string_view name);

  bool FIsId = false;
  Word FId = 0;
  String FName;
};

inline TResourceName MakeIntResource(Integer id) { return TResourceName(id); }

// Standard resource types.
inline constexpr Integer RT_BITMAP = 2;
inline constexpr Integer RT_RCDATA = 10;
inline constexpr Integer RT_MANIFEST = 24;

using TResourceBytes = std::shared_ptr<const std::vector<Byte>>;

// Registers (or replaces) a resource with a copy of the bytes. Streams already open on a replaced
// or unregistered resource keep reading the bytes they opened.
void RegisterResource(const TResourceName& type, const TResourceName& name,
                      std::span<const Byte> bytes);
bool UnregisterResource(const TResourceName& type, const TResourceName& name);
// nullptr when there is no such resource.
TResourceBytes FindResource(TModuleHandle module, const TResourceName& name,
                            const TResourceName& type);

// A read-only stream over one resource. Raises EResNotFound "Resource NAME not found" when the
// resource does not exist, and EStreamError on any write.
class TResourceStream : public TCustomMemoryStream {
 public:
  TResourceStream(TModuleHandle instance, const TResourceName& name, const TResourceName& type);
  static std::unique_ptr<TResourceStream> CreateFromID(TModuleHandle instance, Integer id,
                                                       const TResourceName& type);

  Int64 Write(const void* buffer, Int64 count) override;

 private:
  TResourceBytes FBytes;
};

}  // namespace vcl
