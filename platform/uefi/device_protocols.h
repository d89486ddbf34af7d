// The UEFI and PI protocols of devices. Each table is declared as far as the last member in use.
#pragma once

#include "platform/uefi/types.h"

/// The header of a node; a pointer to the first one stands for the whole path.
struct [[gnu::packed]] EFI_DEVICE_PATH_PROTOCOL {
  static constexpr EFI_GUID Guid = "09576E91-6D3F-11D2-8E39-00A0C969723B"_guid;

  UINT8 Type;
  UINT8 SubType;
  UINT16 Length;  ///< Counts this header too.
};

struct EFI_DEVICE_PATH_FROM_TEXT_PROTOCOL {
  static constexpr EFI_GUID Guid = "05C99A21-C70F-4AD2-8A5F-35DF3343F51E"_guid;

  UnusedMember ConvertTextToDeviceNode;
  EFI_DEVICE_PATH_PROTOCOL* (*ConvertTextToDevicePath)(const CHAR16* text);
};

struct EFI_GRAPHICS_OUTPUT_PROTOCOL {
  static constexpr EFI_GUID Guid = "9042A9DE-23DC-4A38-96FB-7ADED080516A"_guid;
};

enum EFI_PCI_IO_PROTOCOL_WIDTH : UINT32 { EfiPciIoWidthUint16 = 1 };

struct EFI_PCI_IO_PROTOCOL {
  static constexpr EFI_GUID Guid = "4CF5B200-68B8-4CA5-9EEC-B23E3F50029A"_guid;

  UnusedMember PollMem, PollIo, MemRead, MemWrite, IoRead, IoWrite;
  struct {
    EFI_STATUS (*Read)(EFI_PCI_IO_PROTOCOL*, EFI_PCI_IO_PROTOCOL_WIDTH, UINT32 offset, UINTN count, void* buffer);
  } Pci;
};

inline constexpr EFI_GUID EFI_DISK_INFO_IDE_INTERFACE_GUID = "5E948FE3-26D3-42B5-AF17-610287188DEC"_guid;
inline constexpr EFI_GUID EFI_DISK_INFO_AHCI_INTERFACE_GUID = "9E498932-4ABC-45AF-A34D-0247787BE7C6"_guid;

struct EFI_DISK_INFO_PROTOCOL {
  static constexpr EFI_GUID Guid = "D432A67F-14DC-484B-B3BB-3F0291849327"_guid;

  EFI_GUID Interface;
  UnusedMember Inquiry;
  EFI_STATUS (*Identify)(EFI_DISK_INFO_PROTOCOL*, void* data, UINT32* size);
  UnusedMember SenseData;
  EFI_STATUS (*WhichIde)(EFI_DISK_INFO_PROTOCOL*, UINT32* channel, UINT32* device);
};

enum EFI_SMBUS_OPERATION : UINT32 { EfiSmbusReadByte = 4 };

struct EFI_SMBUS_HC_PROTOCOL {
  static constexpr EFI_GUID Guid = "E49D33ED-513D-4634-B698-6F55AA751C1B"_guid;
  using This = const EFI_SMBUS_HC_PROTOCOL*;

  EFI_STATUS (*Execute)(This, UINTN slave, UINTN command, EFI_SMBUS_OPERATION, BOOLEAN pecCheck, UINTN* length, void*);
};
