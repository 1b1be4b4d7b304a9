/*
 * Turns a processor signature into a model name by looking it up in fixed tables. KnownCPUName
 * picks the table for the maker, and FindModel walks its rows and their signatures in order until
 * one is equal. The maker is needed because the tables overlap: 0x612 is a Pentium Pro in one and
 * an Athlon in the other.
 */
#include "src/foundation/CpuNameTable.h"

#include <initializer_list>

namespace zu::detail {

namespace {

// Copying a row copies only a view of its signature list, not the numbers themselves.
struct TCPUModel {
  const char* Name;
  std::initializer_list<std::uint32_t> Signatures;
};

const TCPUModel kIntelModels[] = {
    {"Intel 80486 SX", {0x423, 0x45B}},
    {"Intel 80486 DX", {0x435, 0x436, 0x470, 0x480}},
    {"Intel Pentium",
     {0x513, 0x515, 0x517, 0x51A, 0x521, 0x522, 0x524, 0x525, 0x526, 0x52B, 0x52C, 0x570, 0x1532,
      0x2525, 0x252C}},
    {"Intel Pentium MMX", {0x543, 0x544, 0x581, 0x582, 0x1543, 0x2543}},
    {"Intel Pentium Pro", {0x611, 0x612, 0x616, 0x617, 0x619}},
    {"Intel Pentium II", {0x633, 0x634, 0x650, 0x651, 0x652, 0x653, 0x660, 0x665, 0x66A}},
    {"Intel Pentium III", {0x672, 0x673, 0x681, 0x683, 0x686, 0x68A, 0x6A1, 0x6A4, 0x6B1, 0x6B4}},
    {"Intel Pentium M", {0x695, 0x6D6}},
    {"Intel Pentium 4 Wilamette", {0xF05, 0xF07, 0xF0A, 0xF12, 0xF13}},
    {"Intel Pentium 4 Northwood", {0xF22, 0xF25, 0xF27, 0xF28, 0xF29}},
    {"Intel Pentium 4-M", {0xF24}},
    {"Intel Pentium 4 Prescott", {0xF33, 0xF34, 0xF41}},
};

const TCPUModel kAMDModels[] = {
    {"AMD 80486", {0x484, 0x494}},
    {"AMD 5x86", {0x4E4, 0x4F4}},
    {"AMD K5", {0x501, 0x514, 0x524}},
    {"AMD K6", {0x561, 0x562, 0x570}},
    {"AMD K6-2", {0x580, 0x589, 0x58C}},
    {"AMD K6-III", {0x591}},
    {"AMD K6-2+ / K6-III+", {0x5D0, 0x5D4}},
    {"AMD Athlon", {0x612, 0x621, 0x622}},
    {"AMD Duron Spitfire", {0x630, 0x631}},
    {"AMD Athlon Thunderbird", {0x642, 0x644}},
    {"AMD Athlon Palomino", {0x661, 0x662}},
    {"AMD Duron Morgan", {0x670, 0x671}},
    {"AMD Athlon Thoroughbred", {0x680, 0x681}},
    {"AMD Athlon Barton", {0x6A0}},
    {"AMD 64", {0xF48, 0xFC0, 0xFF0, 0x10FF0}},
    {"AMD Opteron", {0xF51, 0xF58}},
};

template <std::size_t N>
const char* FindModel(const TCPUModel (&Models)[N], std::uint32_t Signature) {
  for (const TCPUModel& model : Models) {
    for (std::uint32_t known : model.Signatures) {
      // The whole number must match, with no masking or nearest model: 0x1532 is found among the
      // Intel rows, 0x532 is not.
      if (known == Signature) return model.Name;
    }
  }
  return nullptr;
}

}  // namespace

// Any maker other than AMD selects the Intel table. The result is a string literal that the caller
// must not free, or nullptr for an unlisted signature, so test it before use.
const char* KnownCPUName(TCPUMaker Maker, std::uint32_t Signature) {
  return Maker == TCPUMaker::AMD ? FindModel(kAMDModels, Signature)
                                 : FindModel(kIntelModels, Signature);
}

}  // namespace zu::detail
