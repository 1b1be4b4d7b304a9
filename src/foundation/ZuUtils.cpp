/*
 * Detects what the processor and the system offer, and passes two box-resampling entry points on
 * to the best kernel. InitializeZuUtils asks the current CPUID provider and version query and
 * keeps the answers in file-level globals, which CPUFlags and NTPresent expose without asking
 * again. UseFeatureSources and UseMachineFeatures switch those sources and detect anew, so the
 * kept answers follow the switch. The vendor, name and register functions instead query the
 * provider passed to them on every call, after checking Present.
 */
#include "src/foundation/ZuUtils.h"

#include <cstring>

#if defined(__x86_64__)
#include <cpuid.h>
#include <mmintrin.h>
#endif

#include "platform/rtl/IntConvert.h"
#include "src/foundation/CpuNameTable.h"
#include "src/foundation/ResampleKernels.h"

namespace zu {

namespace {

constexpr std::uint32_t kFeatureMMX = 1u << 23;
constexpr std::uint32_t kFeatureSSE = 1u << 25;
constexpr std::uint32_t kFeatureSSE2 = 1u << 26;
constexpr std::uint32_t kExtended3DNow = 1u << 31;
constexpr std::uint32_t kExtended3DNowExt = 1u << 30;
constexpr std::uint32_t kExtendedBase = 0x80000000u;
constexpr std::uint32_t kExtendedFeatures = 0x80000001u;

class TProcessorCPUID final : public ICPUIDProvider {
 public:
  bool Present() const override {
#if defined(__x86_64__)
    // The highest basic function number is 0 when the instruction is not supported.
    return __get_cpuid_max(0, nullptr) != 0;
#else
    return false;
#endif
  }
  TCPUIDRegisters Query([[maybe_unused]] std::uint32_t Function) const override {
    TCPUIDRegisters r;
#if defined(__x86_64__)
    // ECX is set to 0 explicitly, because some CPUID functions choose their answer by it.
    __cpuid_count(Function, 0, r.EAX, r.EBX, r.ECX, r.EDX);
#endif
    return r;
  }
};

// Takes bits 8 to 11 only: 0x00000F4A gives 0xF, family 15. The extended family bits are not
// added, which the test for at least 5 does not need.
std::uint32_t FamilyOf(std::uint32_t Signature) { return (Signature >> 8) & 0xF; }

bool HasPentiumFeatures(const TCPUIDRegisters& Function1) { return FamilyOf(Function1.EAX) >= 5; }

TZuCPUFlags FlagsOfFunction1(const TCPUIDRegisters& Function1) {
  TZuCPUFlags flags;
  if (!HasPentiumFeatures(Function1)) return flags;
  flags.Include(pcfPentium);
  if (Function1.EDX & kFeatureMMX) flags.Include(pcfMMX);
  if (Function1.EDX & kFeatureSSE) flags.Include(pcfSSE);
  if (Function1.EDX & kFeatureSSE2) flags.Include(pcfSSE2);
  return flags;
}

TZuCPUFlags ExtendedFlags(const ICPUIDProvider& CPU) {
  TZuCPUFlags flags;
  // Function 0x80000000 answers the highest extended function in EAX. Without this test, whatever
  // a processor returns for a function it lacks would be read as feature bits.
  if (CPU.Query(kExtendedBase).EAX < kExtendedFeatures) return flags;
  const std::uint32_t edx = CPU.Query(kExtendedFeatures).EDX;
  if (edx & kExtended3DNow) flags.Include(pcf3DNow);
  if (edx & kExtended3DNowExt) flags.Include(pcf3DNowExt);
  return flags;
}

TZuCPUFlags GCPUFlags;
bool GNTPresent = false;
const ICPUIDProvider* GProcessor = nullptr;
TVersionQuery GVersionQuery = nullptr;

}  // namespace

// A read-only alias of GCPUFlags, so a later detection shows through it.
const TZuCPUFlags& CPUFlags = GCPUFlags;

const ICPUIDProvider& ProcessorCPUID() {
  static const TProcessorCPUID processor;
  return processor;
}

const ICPUIDProvider& CurrentCPUID() { return GProcessor ? *GProcessor : ProcessorCPUID(); }

TVersionQuery CurrentVersionQuery() { return GVersionQuery ? GVersionQuery : RuntimeVersionQuery; }

void UseFeatureSources(const ICPUIDProvider& Processor, TVersionQuery Query) {
  // Both sources are stored before detection, which reads them back through CurrentCPUID and
  // CurrentVersionQuery. A null Query selects RuntimeVersionQuery.
  GProcessor = &Processor;
  GVersionQuery = Query;
  InitializeZuUtils();
}

void UseMachineFeatures() {
  GProcessor = nullptr;
  GVersionQuery = nullptr;
  InitializeZuUtils();
}

bool RuntimeVersionQuery(TOSVersionInfo& Info) {
  Info.dwPlatformId = VER_PLATFORM_WIN32_NT;
  return true;
}

TZuCPUFlags DetectCPUFlags(const ICPUIDProvider& CPU) {
  if (!CPU.Present()) return {};
  // The family test guards only the first set, so the 3DNow flags can appear without pcfPentium.
  return FlagsOfFunction1(CPU.Query(1)) + ExtendedFlags(CPU);
}

bool IsNTPlatform(TVersionQuery Query) {
  TOSVersionInfo info;
  // The platform is looked at only after the query succeeds.
  return Query(info) && info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

void InitializeZuUtils() {
  GCPUFlags = DetectCPUFlags(CurrentCPUID());
  GNTPresent = IsNTPlatform(CurrentVersionQuery());
}

bool NTPresent() { return GNTPresent; }

bool MMXCPU(const ICPUIDProvider& CPU) {
  if (!CPU.Present()) return false;
  const TCPUIDRegisters function1 = CPU.Query(1);
  return HasPentiumFeatures(function1) && (function1.EDX & kFeatureMMX) != 0;
}

TCPUIDRegisters GetCPUID(const ICPUIDProvider& CPU) {
  return CPU.Present() ? CPU.Query(1) : TCPUIDRegisters{};
}

vcl::String GetCPUVendor(const ICPUIDProvider& CPU) {
  if (!CPU.Present()) return {};
  const TCPUIDRegisters function0 = CPU.Query(0);
  // The twelve characters have no terminating zero, so the length is passed along. The order EBX,
  // EDX, ECX joins "Genu", "ineI" and "ntel".
  char vendor[12];
  std::memcpy(vendor, &function0.EBX, 4);
  std::memcpy(vendor + 4, &function0.EDX, 4);
  std::memcpy(vendor + 8, &function0.ECX, 4);
  return vcl::String(vendor, sizeof vendor);
}

vcl::String GetCPUName(const ICPUIDProvider& CPU) {
  if (!CPU.Present()) return "?";
  const vcl::String vendor = GetCPUVendor(CPU);
  detail::TCPUMaker maker;
  vcl::String unknownPrefix;
  if (vendor == "AuthenticAMD") {
    maker = detail::TCPUMaker::AMD;
    unknownPrefix = "AMD (";
  } else if (vendor == "GenuineIntel") {
    maker = detail::TCPUMaker::Intel;
    unknownPrefix = "Intel (";
  } else {
    return vendor;
  }
  const std::uint32_t signature = CPU.Query(1).EAX;
  // The lookup uses the whole signature and gives null for one it does not know. An unlisted AMD
  // signature 0x0F4A then becomes "AMD (00000F4A)".
  if (const char* name = detail::KnownCPUName(maker, signature)) return name;
  return unknownPrefix + vcl::IntToHex(signature, 8) + ")";
}

void ZuResample2x32MMX(void* Dst, vcl::Integer DstPitch, const vcl::TRect& R, const void* Src,
                       vcl::Integer SrcPitch, vcl::Integer X, vcl::Integer Y) {
  // The factor must match the row kernel: 2 with Row2x, and 4 with Row4x below.
  detail::ResampleRect(detail::BestKernel().Row2x, 2, Dst, DstPitch, R, Src, SrcPitch, X, Y);
}

void ZuResample4x32MMX(void* Dst, vcl::Integer DstPitch, const vcl::TRect& R, const void* Src,
                       vcl::Integer SrcPitch, vcl::Integer X, vcl::Integer Y) {
  detail::ResampleRect(detail::BestKernel().Row4x, 4, Dst, DstPitch, R, Src, SrcPitch, X, Y);
}

void FinishMMX() {
#if defined(__x86_64__)
  // MMX registers share storage with the x87 registers, so floating-point code needs them marked
  // empty after MMX use.
  _mm_empty();
#endif
}

}  // namespace zu
