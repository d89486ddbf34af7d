#include "tests/fake/firmware.h"

namespace fake {
namespace {

constexpr UINTN FDOC = Hardware::Rcba + 0x38B0;
constexpr UINTN FDOD = Hardware::Rcba + 0x38B4;
constexpr UINT32 BiosSignId = 0x8B;

Hardware& Board() { return Fw().Board; }

UINT32& Register(UINTN address, UINTN width) {
  const auto found = Board().Registers.find({address, width});
  if (found == Board().Registers.end()) Misuse("no register of that width at " + std::to_string(address));
  return found->second;
}

CpuidResult Cache(UINT32 type, UINT32 level, UINT32 ways, UINT32 sets) {
  return {level << 5 | type, (ways - 1) << 22 | 63, sets - 1, 0};
}

}  // namespace

Hardware::Hardware() {
  Leaves = {
      {{0, 0}, {0xD, 0, 0, 0}},        {{1, 0}, {0x306C3, 0, 1 << 6, 0}}, {{4, 0}, Cache(1, 1, 4, 64)},
      {{4, 1}, Cache(2, 1, 8, 64)},    {{4, 2}, Cache(3, 2, 8, 512)},     {{4, 3}, Cache(3, 3, 12, 8192)},
      {{4, 4}, Cache(3, 4, 16, 8192)}, {{6, 0}, {1 << 1, 0, 0, 0}},       {{0xB, 0}, {0, 2, 0, 0}},
      {{0xB, 1}, {0, 8, 0, 0}},
  };
  SetBrand("       Intel(R) Core(TM) i7-4700EQ CPU @ 2.40GHz");
  // Ratios from 8 to 36, with programmable limits.
  Msrs = {{0xCE, UINT64{8} << 40 | 1 << 28 | 36 << 8}, {0x1A0, 0}, {BiosSignId, UINT64{0xBAD} << 32}};

  SetPciFunction(0, 0x0C04, 6);
  SetPciFunction(2, 0x0416);
  SetPciFunction(31, 0x8C4F, 5);
  Registers[{PcieWindow + (31 << 15) + 0xF0, 4}] = Rcba | 1;
  Registers[{0xE00000E4, 4}] = 0;
  Registers[{FDOC, 4}] = 0x7FFC;
  SetDescriptorValid(true);
  SetTpmAccess(0x81);
  FlashDescriptor = {{0x1000, 0x20000000}, {0x4024, 1 << 11 | 2 << 8}};
}

void Hardware::SetBrand(const std::string& brand) {
  Blob bytes{brand.begin(), brand.end()};
  bytes.resize(48);
  for (UINT32 i = 0; i < 3; ++i) Leaves[{0x80000002 + i, 0}] = Get<CpuidResult>(bytes, 16 * UINTN{i});
}

void Hardware::SetPciFunction(UINTN device, UINT16 deviceId, UINT8 revision) {
  Registers[{PcieWindow + (device << 15) + 2, 2}] = deviceId;
  Registers[{PcieWindow + (device << 15) + 8, 1}] = revision;
}

}  // namespace fake

using fake::Board;

CpuidResult CpuidEx(UINT32 leaf, UINT32 subLeaf) {
  ++Board().CpuidCalls;
  if (UINT64& signId = Board().Msrs[fake::BiosSignId]; leaf == 1 && signId == 0) {
    signId = UINT64{Board().MicrocodeRevision} << 32;
  }
  const auto found = Board().Leaves.find({leaf, subLeaf});
  return found != Board().Leaves.end() ? found->second : Board().OtherLeaves;
}

UINT64 ReadMsr64(UINT32 index) {
  ++Board().MsrReads;
  return Board().Msrs.at(index);
}

void WriteMsr64(UINT32 index, UINT64 value) {
  if (index != fake::BiosSignId) fake::Misuse("writing a model-specific register");
  Board().Msrs[index] = value;
}

UINT8 ReadMmio8(UINTN address) { return static_cast<UINT8>(fake::Register(address, 1)); }
UINT16 ReadMmio16(UINTN address) { return static_cast<UINT16>(fake::Register(address, 2)); }

UINT32 ReadMmio32(UINTN address) {
  return address == fake::FDOD ? Board().FlashDescriptor.at(fake::Register(fake::FDOC, 4)) : fake::Register(address, 4);
}

void WriteMmio32(UINTN address, UINT32 value) {
  if (address != fake::FDOC) fake::Misuse("writing a register");
  fake::Register(address, 4) = value;
}

void WritePort32(UINT16 port, UINT32 value) {
  if (port != 0xCF8 || Board().InterruptsEnabled) fake::Misuse("writing a port");
  Board().ConfigAddress = value;
}

UINT32 ReadPort32(UINT16 port) {
  if (port != 0xCFC || Board().ConfigAddress != 0x80000060 || Board().InterruptsEnabled) fake::Misuse("reading a port");
  ++Board().PortReads;
  return fake::Hardware::PcieWindow | 0x5;
}

bool SaveAndDisableInterrupts() { return std::exchange(Board().InterruptsEnabled, false); }
void RestoreInterrupts(bool wereEnabled) { Board().InterruptsEnabled = wereEnabled; }
