/*
 * Tests processor detection, processor naming and the NT platform check. Most tests describe a
 * processor by its CPUID registers in TFakeCPU and pass it through ICPUIDProvider, so results do
 * not depend on the machine. The last two work on the process-wide state behind CPUFlags and
 * NTPresent: one compares it with the compiler's view of the real processor, the other swaps in
 * fakes and must put the machine's sources back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "src/foundation/ZuUtils.h"

namespace {

using namespace zu;

// A processor described by the registers of the functions it answers; any other function
// answers zeros.
class TFakeCPU final : public ICPUIDProvider {
 public:
  static TFakeCPU WithoutCPUID() {
    TFakeCPU cpu;
    cpu.FPresent = false;
    return cpu;
  }
  // Function 0 carries the largest standard function in EAX and the vendor text in the order EBX,
  // EDX, ECX: "GenuineIntel" is split into "Genu", "ineI" and "ntel". Vendor must therefore have
  // at least twelve characters. The 0x11 and 0x22 of function 1 are distinct fillers, so swapped
  // registers would show.
  static TFakeCPU Make(const char* Vendor, std::uint32_t Signature, std::uint32_t Features = 0) {
    TFakeCPU cpu;
    TCPUIDRegisters& function0 = cpu.FFunctions[0];
    function0.EAX = 1;
    std::memcpy(&function0.EBX, Vendor, 4);
    std::memcpy(&function0.EDX, Vendor + 4, 4);
    std::memcpy(&function0.ECX, Vendor + 8, 4);
    cpu.FFunctions[1] = {Signature, 0x11, 0x22, Features};
    return cpu;
  }
  // Largest is the highest extended function the processor claims, and Features is stored whether
  // or not Largest covers 0x80000001. That lets a case offer feature bits that detection has to
  // ignore. It returns a reference to chain on a temporary; the case table copies the result.
  TFakeCPU& Extended(std::uint32_t Largest, std::uint32_t Features) {
    FFunctions[0x80000000u].EAX = Largest;
    FFunctions[0x80000001u].EDX = Features;
    return *this;
  }

  bool Present() const override { return FPresent; }
  // A processor without extended functions thus reports 0 as its largest one.
  TCPUIDRegisters Query(std::uint32_t Function) const override {
    const auto found = FFunctions.find(Function);
    return found == FFunctions.end() ? TCPUIDRegisters{} : found->second;
  }

 private:
  bool FPresent = true;
  std::map<std::uint32_t, TCPUIDRegisters> FFunctions;
};

// Bit positions in EDX of function 1; the 3DNow bits below belong to EDX of function 0x80000001.
constexpr std::uint32_t kMMX = 1u << 23, kSSE = 1u << 25, kSSE2 = 1u << 26;
constexpr std::uint32_t k3DNow = 1u << 31, k3DNowExt = 1u << 30;

TEST(CpuInfoTest, FeatureDetection) {
  struct Case {
    const char* Name;
    TFakeCPU CPU;
    // Bits 0 to 5 stand for Pentium, MMX, SSE, SSE2, 3DNow and extended 3DNow. Signature 0x480 has
    // family 4, below 5, so even its MMX bit gives 0, while 0x543 has family 5 and gives 0b11.
    std::uint64_t Flags;  // bit n for the flag of ordinal n
    bool MMX;
  } cases[] = {
      {"no CPUID", TFakeCPU::WithoutCPUID(), 0, false},
      {"486 reporting MMX", TFakeCPU::Make("GenuineIntel", 0x480, kMMX), 0, false},
      {"Pentium", TFakeCPU::Make("GenuineIntel", 0x525), 0b1, false},
      {"Pentium MMX", TFakeCPU::Make("GenuineIntel", 0x543, kMMX), 0b11, true},
      {"Pentium 4", TFakeCPU::Make("GenuineIntel", 0xF29, kMMX | kSSE | kSSE2), 0b1111, true},
      {"Athlon",
       TFakeCPU::Make("AuthenticAMD", 0x642, kMMX).Extended(0x80000001u, k3DNow | k3DNowExt),
       0b110011, true},
      {"K6-2", TFakeCPU::Make("AuthenticAMD", 0x580, kMMX).Extended(0x80000008u, k3DNow), 0b010011,
       true},
      // Extended features are read only when function 0x80000001 exists.
      {"no extended function",
       TFakeCPU::Make("AuthenticAMD", 0x642, kMMX).Extended(0x80000000u, k3DNow), 0b11, true},
      // The family is bits 8..11 only.
      {"family in the wrong bits", TFakeCPU::Make("GenuineIntel", 0x1040, kMMX), 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TZuCPUFlags flags = DetectCPUFlags(c.CPU);
    EXPECT_EQ(flags.Bits(), c.Flags);
    EXPECT_EQ(MMXCPU(c.CPU), c.MMX);
    // The direct query and the flag set must agree, also for the 486 that reports MMX.
    EXPECT_EQ(MMXCPU(c.CPU), flags.Contains(pcfMMX));
  }
}

TEST(CpuInfoTest, RegistersAndVendor) {
  const TFakeCPU intel = TFakeCPU::Make("GenuineIntel", 0x6B4, kMMX);
  EXPECT_EQ(GetCPUID(intel), (TCPUIDRegisters{0x6B4, 0x11, 0x22, kMMX}));
  EXPECT_EQ(GetCPUVendor(intel), "GenuineIntel");

  const TFakeCPU none = TFakeCPU::WithoutCPUID();
  EXPECT_EQ(GetCPUID(none), TCPUIDRegisters{});
  EXPECT_EQ(GetCPUVendor(none), "");
}

// A known maker with an unknown signature falls back to the maker and the hex digits, an unknown
// maker to its vendor text, and a missing CPUID to "?". One step matters: 0x6B4 has a name, 0x6B5
// does not.
TEST(CpuInfoTest, ProcessorNames) {
  struct Case {
    TFakeCPU CPU;
    const char* Name;
  } cases[] = {
      {TFakeCPU::WithoutCPUID(), "?"},
      {TFakeCPU::Make("GenuineIntel", 0x6B4), "Intel Pentium III"},
      {TFakeCPU::Make("GenuineIntel", 0x2543), "Intel Pentium MMX"},
      {TFakeCPU::Make("GenuineIntel", 0xF24), "Intel Pentium 4-M"},
      {TFakeCPU::Make("AuthenticAMD", 0x10FF0), "AMD 64"},
      {TFakeCPU::Make("AuthenticAMD", 0x5D4), "AMD K6-2+ / K6-III+"},
      {TFakeCPU::Make("AuthenticAMD", 0x612), "AMD Athlon"},
      {TFakeCPU::Make("GenuineIntel", 0x612), "Intel Pentium Pro"},
      // Unknown signatures, stepping included, show as eight upper-case hex digits.
      {TFakeCPU::Make("GenuineIntel", 0x6F6), "Intel (000006F6)"},
      {TFakeCPU::Make("GenuineIntel", 0x6B5), "Intel (000006B5)"},
      {TFakeCPU::Make("AuthenticAMD", 0xA20F10), "AMD (00A20F10)"},
      // Each maker has its own table.
      {TFakeCPU::Make("GenuineIntel", 0x10FF0), "Intel (00010FF0)"},
      {TFakeCPU::Make("CentaurHauls", 0x6A0), "CentaurHauls"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetCPUName(c.CPU), c.Name);
}

bool ReportWin9x(TOSVersionInfo& Info) {
  Info.dwPlatformId = 1;
  return true;
}
bool ReportNT(TOSVersionInfo& Info) {
  Info.dwPlatformId = VER_PLATFORM_WIN32_NT;
  return true;
}
// Fills in NT but reports failure, so a check that ignored the return value would wrongly answer
// true.
bool FailWithNT(TOSVersionInfo& Info) {
  Info.dwPlatformId = VER_PLATFORM_WIN32_NT;
  return false;
}

TEST(CpuInfoTest, NTPlatformTest) {
  EXPECT_TRUE(IsNTPlatform(ReportNT));
  EXPECT_FALSE(IsNTPlatform(ReportWin9x));
  EXPECT_FALSE(IsNTPlatform(FailWithNT));
  EXPECT_TRUE(IsNTPlatform());  // the runtime is of the NT family
}

// What the library records matches what the compiler's own run-time support reads from this
// processor.
TEST(CpuInfoTest, InitializationRecordsThisMachine) {
  InitializeZuUtils();
  EXPECT_TRUE(NTPresent());
#if defined(__x86_64__)
  // Fills the feature data that the __builtin_cpu calls below read.
  __builtin_cpu_init();
  // Every x86-64 processor has CPUID and a family above 5.
  EXPECT_TRUE(CPUFlags.Contains(pcfPentium));
  EXPECT_EQ(CPUFlags.Contains(pcfMMX), __builtin_cpu_supports("mmx") != 0);
  EXPECT_EQ(CPUFlags.Contains(pcfSSE), __builtin_cpu_supports("sse") != 0);
  EXPECT_EQ(CPUFlags.Contains(pcfSSE2), __builtin_cpu_supports("sse2") != 0);
  EXPECT_EQ(MMXCPU(), __builtin_cpu_supports("mmx") != 0);
  if (__builtin_cpu_is("amd")) {
    EXPECT_EQ(GetCPUVendor(), "AuthenticAMD");
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(GetCPUName().rfind("AMD", 0), 0u) << GetCPUName();
  } else if (__builtin_cpu_is("intel")) {
    EXPECT_EQ(GetCPUVendor(), "GenuineIntel");
  } else {
    // Three registers of four bytes give twelve characters for any maker.
    EXPECT_EQ(GetCPUVendor().size(), 12u);
  }
#else
  EXPECT_TRUE(CPUFlags.Empty());
  EXPECT_EQ(GetCPUName(), "?");
#endif
}

// A stand-in processor and system reach every branch that tests a feature: the detected flags,
// the system family and the per-call answers all follow them, and the machine's come back.
TEST(CpuInfoTest, FeatureSourcesCanBeStoodIn) {
  // The fakes are locals, so the machine's sources must be back in place before this test ends.
  const TFakeCPU none = TFakeCPU::WithoutCPUID();
  UseFeatureSources(none, ReportWin9x);
  EXPECT_TRUE(CPUFlags.Empty());
  EXPECT_FALSE(NTPresent());
  EXPECT_FALSE(MMXCPU());
  EXPECT_EQ(GetCPUName(), "?");

  const TFakeCPU pentium = TFakeCPU::Make("GenuineIntel", 0x543, kMMX);
  UseFeatureSources(pentium, ReportNT);
  // Switching sources detects again at once: the set was empty under the previous fake.
  EXPECT_EQ(CPUFlags, (TZuCPUFlags{pcfPentium, pcfMMX}));
  EXPECT_TRUE(NTPresent());
  EXPECT_TRUE(MMXCPU());
  EXPECT_EQ(GetCPUVendor(), "GenuineIntel");

  // CPUFlags and NTPresent are shared by the whole process, so leaving a fake in place would
  // change what later tests see.
  UseMachineFeatures();
  EXPECT_EQ(&CurrentCPUID(), &ProcessorCPUID());
  EXPECT_EQ(CPUFlags, DetectCPUFlags(ProcessorCPUID()));
  EXPECT_TRUE(NTPresent());
}

}  // namespace

