// The processor and the chipset behind platform/hardware.h. As constructed, they are the board's own.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/hardware.h"

namespace fake {

struct Hardware {
  // Deliberately not where the driver takes one register to be fixed.
  static constexpr UINTN PcieWindow = 0xF8000000;
  static constexpr UINTN Rcba = 0xFED1C000;

  Hardware();

  void SetBrand(const std::string& brand);
  void SetPciFunction(UINTN device, UINT16 deviceId, UINT8 revision = 0);
  void SetDescriptorValid(bool valid) { Registers[{Rcba + 0x3804, 2}] = valid ? 0x4000 : 0xBFFF; }
  void SetTpmAccess(UINT8 value) { Registers[{0xFED40000, 1}] = value; }

  /// By leaf and sub-leaf. A sub-leaf that is not listed answers OtherLeaves.
  std::map<std::pair<UINT32, UINT32>, CpuidResult> Leaves;
  CpuidResult OtherLeaves{};
  std::map<UINT32, UINT64> Msrs;
  UINT32 MicrocodeRevision = 0x1C;

  /// By address and width: an access of any other width, or anywhere else, is a misuse.
  std::map<std::pair<UINTN, UINTN>, UINT32> Registers;
  std::map<UINT32, UINT32> FlashDescriptor;  ///< By the value of FDOC.

  bool InterruptsEnabled = true;
  UINT32 ConfigAddress = 0;
  int CpuidCalls = 0;
  int MsrReads = 0;
  int PortReads = 0;
};

}  // namespace fake
