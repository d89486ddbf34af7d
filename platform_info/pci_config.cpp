#include "platform_info/pci_config.h"

#include "platform/bit_field.h"

namespace {

constexpr UINT16 ConfigAddressPort = 0xCF8;
constexpr UINT16 ConfigDataPort = 0xCFC;
constexpr UINT32 ConfigEnable = 0x80000000;

constexpr UINT32 PCIEXBAR = 0x60;  // Of the host bridge
constexpr BitField<UINTN> WindowBase{31, 26};

/// 0 until it has been read.
constinit UINTN gPcieConfigBase = 0;

UINTN ReadPcieConfigBase() {
  // A timer handler that used the ports between the two accesses would redirect the read.
  const bool wereEnabled = SaveAndDisableInterrupts();
  WritePort32(ConfigAddressPort, ConfigEnable | PCIEXBAR);
  const UINT32 value = ReadPort32(ConfigDataPort);
  RestoreInterrupts(wereEnabled);
  return WindowBase.InPlace(value);
}

}  // namespace

UINTN GetPcieConfigAddress(UINT32 bus, UINT32 device, UINT32 function) {
  if (gPcieConfigBase == 0) gPcieConfigBase = ReadPcieConfigBase();
  return gPcieConfigBase + (((bus * 32 + device) * 8 + function) << 12);
}
