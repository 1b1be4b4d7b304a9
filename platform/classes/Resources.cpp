/*
 * Keeps a process-wide table of embedded bytes and serves them as read-only streams. A type and a
 * name are each turned into a key string, and the pair indexes a map guarded by one mutex; the
 * module handle takes no part in the lookup. Lookups hand out shared pointers to constant bytes,
 * so a stream can go on reading after its entry is replaced or removed. A resource has to be
 * registered before a stream is opened on it, otherwise the constructor throws.
 */
#include "platform/classes/Resources.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/IntConvert.h"
#include "platform/rtl/RtlConsts.h"
#include "platform/rtl/StringUtils.h"

namespace vcl {
namespace {

const TModuleToken kLibraryModule;

class TResourceRegistry {
 public:
  static TResourceRegistry& Instance() {
    // Built on the first call, so registration also works while other files' static objects are
    // being initialised.
    static TResourceRegistry registry;
    return registry;
  }

  void Add(const TResourceName& type, const TResourceName& name, std::span<const Byte> bytes) {
    // Copying before the lock is taken keeps the locked section short.
    auto copy = std::make_shared<const std::vector<Byte>>(bytes.begin(), bytes.end());
    std::lock_guard lock(FMutex);
    FEntries[KeyOf(type, name)] = std::move(copy);
  }

  bool Remove(const TResourceName& type, const TResourceName& name) {
    std::lock_guard lock(FMutex);
    return FEntries.erase(KeyOf(type, name)) > 0;
  }

  TResourceBytes Find(const TResourceName& type, const TResourceName& name) {
    std::lock_guard lock(FMutex);
    auto it = FEntries.find(KeyOf(type, name));
    return it == FEntries.end() ? nullptr : it->second;
  }

 private:
  using TKey = std::pair<String, String>;
  static TKey KeyOf(const TResourceName& type, const TResourceName& name) {
    return {type.Key(), name.Key()};
  }

  std::mutex FMutex;
  std::map<TKey, TResourceBytes> FEntries;
};

}  // namespace

const TModuleHandle HInstance = &kLibraryModule;

TResourceName::TResourceName(Integer id) : FIsId(true), FId(static_cast<Word>(id)) {}
TResourceName::TResourceName(const char* name) { Assign(name ? name : ""); }
TResourceName::TResourceName(std::string_view name) { Assign(name); }
TResourceName::TResourceName(const String& name) { Assign(name); }

void TResourceName::Assign(std::string_view name) {
  Integer id = 0;
  // The digit test turns away signs and blanks before the conversion. "#123" becomes id 123, while
  // "#70000" does not fit a Word and stays a name.
  if (name.size() > 1 && name[0] == '#' && name[1] >= '0' && name[1] <= '9' &&
      TryStrToInt(name.substr(1), id) && id >= 0 && id <= 0xFFFF) {
    FIsId = true;
    FId = static_cast<Word>(id);
    return;
  }
  FName = String(name);
}

String TResourceName::ToString() const { return FIsId ? IntToStr(FId) : FName; }

String TResourceName::Key() const {
  // The '#' keeps id 123 (key "#123") apart from a resource whose name is the text "123".
  return FIsId ? String("#").append(IntToStr(FId)) : UpperCase(FName);
}

void RegisterResource(const TResourceName& type, const TResourceName& name,
                      std::span<const Byte> bytes) {
  TResourceRegistry::Instance().Add(type, name, bytes);
}

bool UnregisterResource(const TResourceName& type, const TResourceName& name) {
  return TResourceRegistry::Instance().Remove(type, name);
}

TResourceBytes FindResource(TModuleHandle, const TResourceName& name, const TResourceName& type) {
  return TResourceRegistry::Instance().Find(type, name);
}

TResourceStream::TResourceStream(TModuleHandle instance, const TResourceName& name,
                                 const TResourceName& type)
    : FBytes(FindResource(instance, name, type)) {
  if (!FBytes) throw EResNotFound(Format(SResNotFound, {name.ToString()}));
  // FBytes shares ownership, so this raw pointer stays valid for the life of the stream.
  SetPointer(FBytes->data(), static_cast<Int64>(FBytes->size()));
}

std::unique_ptr<TResourceStream> TResourceStream::CreateFromID(TModuleHandle instance, Integer id,
                                                               const TResourceName& type) {
  return std::make_unique<TResourceStream>(instance, TResourceName(id), type);
}

Int64 TResourceStream::Write(const void*, Int64) {
  throw EStreamError(SCantWriteResourceStreamError);
}

}  // namespace vcl
