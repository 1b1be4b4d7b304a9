#pragma once
// Processor features, the processor's name, the operating system family, and the box
// resamplers that reduce a picture drawn at two or four times its size.
//
// The processor is reached through ICPUIDProvider and the system version through a
// TVersionQuery, so every rule can be checked against a stand-in processor or system.

#include <cstdint>

#include "platform/classes/Sets.h"
#include "platform/gdi/WinTypes.h"
#include "platform/rtl/Types.h"
#include "platform/vcl/graphics/Geometry.h"

namespace zu {

enum TZuCPUFlag { pcfPentium, pcfMMX, pcfSSE, pcfSSE2, pcf3DNow, pcf3DNowExt };
// Bit n stands for the flag of ordinal n, so {pcfMMX} has the bits 2.
using TZuCPUFlags = vcl::TSet<TZuCPUFlag>;

// The registers one CPUID function answers.
struct TCPUIDRegisters {
  std::uint32_t EAX = 0;
  std::uint32_t EBX = 0;
  std::uint32_t ECX = 0;
  std::uint32_t EDX = 0;
  friend bool operator==(const TCPUIDRegisters&, const TCPUIDRegisters&) = default;
};

class ICPUIDProvider {
 public:
  virtual ~ICPUIDProvider() = default;
  // Whether the processor has the CPUID instruction at all.
  virtual bool Present() const = 0;
  // The registers of CPUID function Function; only called when Present().
  virtual TCPUIDRegisters Query(std::uint32_t Function) const = 0;
};

// This machine's processor. Off x86-64 it has no CPUID.
const ICPUIDProvider& ProcessorCPUID();
// The processor the library asks: this machine's, or the one UseFeatureSources stood in.
const ICPUIDProvider& CurrentCPUID();

// The part of the system's version information that matters here.
struct TOSVersionInfo {
  win::DWORD dwPlatformId = 0;
};
inline constexpr win::DWORD VER_PLATFORM_WIN32_NT = 2;
// Fills Info and answers true, or answers false when the version cannot be read.
using TVersionQuery = bool (*)(TOSVersionInfo& Info);
// The runtime's version information: it belongs to the NT family.
bool RuntimeVersionQuery(TOSVersionInfo& Info);
// The version query the library asks: the runtime's, or the one UseFeatureSources stood in.
TVersionQuery CurrentVersionQuery();

// Stands Processor and Query in for this machine's processor and system, so that every branch
// that tests a feature can be reached: CPUFlags and NTPresent are detected from them at once,
// and the functions below ask Processor unless given another. Processor must live until
// UseMachineFeatures, which goes back to this machine's processor and system (and detects
// again).
void UseFeatureSources(const ICPUIDProvider& Processor, TVersionQuery Query);
void UseMachineFeatures();

// The features CPU reports: nothing without CPUID; pcfPentium, pcfMMX, pcfSSE and pcfSSE2
// from function 1 when the family is at least 5; pcf3DNow and pcf3DNowExt from function
// 0x80000001 when it exists.
TZuCPUFlags DetectCPUFlags(const ICPUIDProvider& CPU = CurrentCPUID());
// True when Query succeeds and reports the NT platform.
bool IsNTPlatform(TVersionQuery Query = CurrentVersionQuery());

// Detects the processor's features and the system family (of the current sources); the
// library's start-up calls it once, before any control reads CPUFlags or NTPresent.
void InitializeZuUtils();

// The features found by InitializeZuUtils (empty before it ran).
extern const TZuCPUFlags& CPUFlags;
// The system family found by InitializeZuUtils (false before it ran).
bool NTPresent();

// CPUID exists, the family of function 1 is at least 5 and function 1 reports MMX. Asks the
// processor on every call.
bool MMXCPU(const ICPUIDProvider& CPU = CurrentCPUID());
// The registers of function 1 (all 0 without CPUID).
TCPUIDRegisters GetCPUID(const ICPUIDProvider& CPU = CurrentCPUID());
// The 12 characters of function 0's EBX, EDX, ECX (empty without CPUID).
vcl::String GetCPUVendor(const ICPUIDProvider& CPU = CurrentCPUID());
// "?" without CPUID; for AMD and Intel processors the model known for the signature (EAX of
// function 1, stepping included), else "AMD (0000XXXX)" or "Intel (0000XXXX)" with upper-case
// hex digits; for any other maker its vendor text.
vcl::String GetCPUName(const ICPUIDProvider& CPU = CurrentCPUID());

// Box resamplers over 32-bit pixels. Each destination pixel c, r of R (the j-th column and
// k-th row of R, counted from 0) gets, for each of its four bytes, the truncated mean of that
// byte over the s x s source pixels starting at column X + s * j of row Y + s * k (s = 2 or 4).
// Pitches are the signed byte distances between rows (negative for bottom-up bitmaps). Rows
// are written top to bottom and each block is read before its pixel is written, so with
// X = Y = 0 and R = (0, 0, w, h) the source may serve as its own destination. A rectangle
// empty in either direction writes nothing.
void ZuResample2x32MMX(void* Dst, vcl::Integer DstPitch, const vcl::TRect& R, const void* Src,
                       vcl::Integer SrcPitch, vcl::Integer X, vcl::Integer Y);
void ZuResample4x32MMX(void* Dst, vcl::Integer DstPitch, const vcl::TRect& R, const void* Src,
                       vcl::Integer SrcPitch, vcl::Integer X, vcl::Integer Y);

// Leaves the processor's MMX state (EMMS). The resamplers keep no such state, so callers
// written for MMX may call it but need not.
void FinishMMX();

}  // namespace zu
