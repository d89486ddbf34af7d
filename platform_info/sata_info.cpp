#include "platform_info/sata_info.h"

#include <algorithm>

#include "forms/fields.h"
#include "forms/string_ids.h"
#include "platform/device_path.h"
#include "platform/handle_list.h"
#include "platform/hii_strings.h"
#include "platform/variables.h"
#include "platform_info/ata_identify.h"

namespace {

/// A NUL-terminated text, padded with zeros. It is also the content of an "AdvancedPage" variable.
using SataDeviceTextSlot = std::array<CHAR16, 30>;
constexpr UINTN LongestDriveText = 28;

constinit std::array<SataDeviceTextSlot, AdvancedPageGuidTable.size()> gSataDeviceText{};

constexpr std::array<EFI_STRING_ID, 6> PortStrings{StrSataPort1Info, StrSataPort2Info, StrSataPort3Info,
                                                   StrSataPort4Info, StrSataPort5Info, StrSataPort6Info};
static_assert(FirstSataSlot + PortStrings.size() == AdvancedPageGuidTable.size());

/// In IDE mode the PCH spreads its ports over two PCI functions.
struct IdeAddress {
  UINT8 Function;
  UINT32 Channel;
  UINT32 Device;

  bool operator==(const IdeAddress&) const = default;
};
constexpr std::array<IdeAddress, PortStrings.size()> IdePorts{{
    {2, 0, 0},
    {2, 1, 0},
    {2, 0, 1},
    {2, 1, 1},
    {5, 0, 0},
    {5, 1, 0},
}};

/// What the last PCI node and the last SATA node of a drive's path say.
struct DriveLocation {
  std::optional<UINT8> PciFunction;
  std::optional<UINT16> HbaPort;
};

DriveLocation Locate(Bytes path) {
  DriveLocation location;
  while (!path.empty()) {
    const Bytes node = TakeNode(path);
    if (PciNode.Matches(node)) location.PciFunction = PciNodeFunction.Read(node);
    if (SataNode.Matches(node)) location.HbaPort = SataNodeHbaPort.Read(node);
  }
  return location;
}

bool IsOnIntelController(const EFI_DEVICE_PATH_PROTOCOL* path) {
  constexpr UINT32 VendorIdRegister = 0;
  constexpr UINT16 Intel = 0x8086;

  EFI_HANDLE controller = nullptr;
  if (IsError(gBootServices->LocateDevicePath(&EFI_PCI_IO_PROTOCOL::Guid, &path, &controller))) return false;
  auto* pciIo = ProtocolOn<EFI_PCI_IO_PROTOCOL>(controller);
  UINT16 vendor = 0;
  return pciIo != nullptr && !IsError(pciIo->Pci.Read(pciIo, EfiPciIoWidthUint16, VendorIdRegister, 1, &vendor)) &&
         vendor == Intel;
}

/// Nothing for a drive that is on none of the ports, or whose interface does not belong to the mode.
std::optional<UINTN> PortOf(EFI_DISK_INFO_PROTOCOL& disk, const DriveLocation& location, UINT8 mode) {
  if (!location.PciFunction) return std::nullopt;
  UINTN port = PortStrings.size();
  if (mode == SataModeIde && disk.Interface == EFI_DISK_INFO_IDE_INTERFACE_GUID) {
    IdeAddress address{*location.PciFunction, 0, 0};
    if (IsError(disk.WhichIde(&disk, &address.Channel, &address.Device))) return std::nullopt;
    port = static_cast<UINTN>(std::ranges::find(IdePorts, address) - IdePorts.begin());
  } else if (mode != SataModeIde && disk.Interface == EFI_DISK_INFO_AHCI_INTERFACE_GUID && location.HbaPort) {
    port = *location.HbaPort;
  }
  return port < PortStrings.size() ? std::optional{port} : std::nullopt;
}

/// Cuts a text that is too long.
SataDeviceTextSlot ToSlot(std::u16string_view text) {
  SataDeviceTextSlot slot{};
  for (UINTN i = 0; i < text.size() && i + 1 < slot.size(); ++i) slot[i] = text[i];
  return slot;
}

void ScanDrive(EFI_HANDLE handle, UINT8 mode, MutableBytes identify) {
  // The path is checked first: the firmware would walk a malformed one for ever.
  const auto* path = ProtocolOn<const EFI_DEVICE_PATH_PROTOCOL>(handle);
  const Bytes pathBytes = CheckedDevicePath(path);
  if (pathBytes.empty() || !IsOnIntelController(path)) return;

  auto* disk = ProtocolOn<EFI_DISK_INFO_PROTOCOL>(handle);
  if (disk == nullptr) return;
  const std::optional<UINTN> port = PortOf(*disk, Locate(pathBytes), mode);
  if (!port) return;

  std::ranges::fill(identify, 0);
  UINT32 size = IdentifyDataSize;
  if (IsError(disk->Identify(disk, identify.data(), &size))) return;
  const TextBuffer text = DescribeDrive(identify);
  if (text.View().size() <= LongestDriveText) gSataDeviceText[FirstSataSlot + *port] = ToSlot(text.View());
}

void ScanSataDevices(UINT8 mode) {
  gSataDeviceText = {};
  const PoolBuffer identify = PoolBuffer::Zeroed(IdentifyDataSize);
  if (!identify) return;
  for (EFI_HANDLE handle : HandleList{EFI_DISK_INFO_PROTOCOL::Guid}) ScanDrive(handle, mode, identify);
}

}  // namespace

void UpdateSataPortInfo(EFI_HII_HANDLE hiiHandle, UINT8 sataInterfaceMode) {
  ScanSataDevices(sataInterfaceMode);
  for (UINTN slot = 0; slot < gSataDeviceText.size(); ++slot) {
    const bool isPort = slot >= FirstSataSlot;
    const CHAR16* text = gSataDeviceText[slot].data();
    if (*text == u'\0') text = isPort ? u"Not Installed or the port is disabled" : u"Not Installed";

    if (isPort) SetStringAllLanguages(hiiHandle, PortStrings[slot - FirstSataSlot], text);
    SetVariable(u"AdvancedPage", AdvancedPageGuidTable[slot], AdvancedPageAttributes, BytesOf(ToSlot(text)));
  }
}
