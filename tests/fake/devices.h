// What is attached to the fake board, and what earlier boot phases have left: drives, memory modules, hand-off blocks.
#pragma once

#include <list>
#include <map>
#include <string>

#include "platform/uefi/device_protocols.h"
#include "platform/uefi/system_table.h"
#include "tests/fake/blob.h"
#include "tests/fake/guids.h"

namespace fake {

class Firmware;

inline Blob PciRoot() { return {0x02, 0x01, 12, 0, 0xD0, 0x41, 0x03, 0x0A, 0, 0, 0, 0}; }
inline Blob Pci(UINT8 device, UINT8 function) { return {0x01, 0x01, 6, 0, function, device}; }
inline Blob Sata(UINT8 port) { return {0x03, 0x12, 10, 0, port, 0, 0xFF, 0xFF, 0, 0}; }
inline Blob AcpiAdr(UINT32 address) { return Blob{0x02, 0x03, 8, 0} + Pack(address); }
inline Blob EndOfInstance() { return {0x7F, 0x01, 4, 0}; }
inline Blob EndOfPath() { return {0x7F, 0xFF, 4, 0}; }

/// IDENTIFY data of a disk with 48-bit addressing.
Blob Identify(std::string model, UINT64 sectors);

Blob GuidHob(const EFI_GUID& name, const Blob& data);

struct Drive {
  Blob Path;
  Blob IdentifyData;
  EFI_GUID Interface = EFI_DISK_INFO_AHCI_INTERFACE_GUID;
  UINT32 IdeChannel = 0;
  UINT32 IdeDevice = 0;
  UINT16 ControllerVendor = 0x8086;
};

inline Drive AhciDrive(UINT8 port, const Blob& identify) {
  return {PciRoot() + Pci(31, 2) + Sata(port) + EndOfPath(), identify};
}

class Devices {
 public:
  void InstallIn(Firmware& firmware);

  /// On a controller of its own.
  void Attach(const Drive& drive);

  /// Adds the end of the list.
  void SetHobs(const Blob& hobs);

  /// By SMBus address, then by offset. Bytes that are not listed read 0; modules that are not listed do not answer.
  std::map<UINTN, std::map<UINTN, UINT8>> SpdBytes;

 private:
  struct AttachedDrive : EFI_DISK_INFO_PROTOCOL, EFI_PCI_IO_PROTOCOL {
    Drive Description;
    EFI_HANDLE Controller;
  };

  std::list<AttachedDrive> drives_;
  Blob hobs_;
  std::array<EFI_CONFIGURATION_TABLE, 2> tables_{};
};

}  // namespace fake
