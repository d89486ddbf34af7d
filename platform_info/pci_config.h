// PCI configuration space, through the memory-mapped PCI Express window.
#pragma once

#include "platform/hardware.h"

/// The address of a function's 4 KB of configuration space.
UINTN GetPcieConfigAddress(UINT32 bus, UINT32 device, UINT32 function);

struct PciFunction {
  UINT32 Bus;
  UINT32 Device;
  UINT32 Function;

  UINTN Register(UINTN offset) const { return GetPcieConfigAddress(Bus, Device, Function) + offset; }
  UINT16 DeviceId() const { return ReadMmio16(Register(0x02)); }
  UINT8 RevisionId() const { return ReadMmio8(Register(0x08)); }
};

inline constexpr PciFunction HostBridge{0, 0, 0};
inline constexpr PciFunction IntegratedGraphics{0, 2, 0};
inline constexpr PciFunction LpcBridge{0, 31, 0};
