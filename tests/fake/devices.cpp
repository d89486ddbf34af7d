#include "tests/fake/devices.h"

#include <cstdio>
#include <sstream>

#include "tests/fake/firmware.h"

namespace fake {
namespace {

EFI_STATUS ReadSpd(const EFI_SMBUS_HC_PROTOCOL* /*self*/, UINTN slave, UINTN command, EFI_SMBUS_OPERATION operation,
                   BOOLEAN pecCheck, UINTN* length, void* buffer) {
  if (operation != 4 || pecCheck || *length != 1) Misuse("not an SMBus byte read");
  if (const EFI_STATUS status = Fw().Enter("SmbusExecute")) return status;
  const auto module = Fw().Attached.SpdBytes.find(slave);
  if (module == Fw().Attached.SpdBytes.end()) return EFI_DEVICE_ERROR;
  *static_cast<UINT8*>(buffer) = module->second[command];
  return EFI_SUCCESS;
}

/// Knows the nodes that display paths are made of.
EFI_DEVICE_PATH_PROTOCOL* ConvertText(const CHAR16* text) {
  if (IsError(Fw().Enter("ConvertTextToDevicePath"))) return nullptr;
  const std::u16string_view wide = text;
  std::istringstream nodes{std::string{wide.begin(), wide.end()}};
  Blob path;
  for (std::string node; std::getline(nodes, node, '/');) {
    unsigned first = 0;
    unsigned second = 0;
    if (node == "Acpi(PNP0A03,0)" || node == "PciRoot(0x0)") {
      path = path + PciRoot();
    } else if (std::sscanf(node.c_str(), "Pci(%x,%x)", &first, &second) == 2) {
      path = path + Pci(static_cast<UINT8>(first), static_cast<UINT8>(second));
    } else if (std::sscanf(node.c_str(), "AcpiAdr(%x)", &first) == 1) {
      path = path + AcpiAdr(first);
    } else {
      Misuse("not a device path node: " + node);
    }
  }
  return static_cast<EFI_DEVICE_PATH_PROTOCOL*>(Fw().Allocate(path + EndOfPath()));
}

constexpr EFI_SMBUS_HC_PROTOCOL Smbus{ReadSpd};
constexpr EFI_DEVICE_PATH_FROM_TEXT_PROTOCOL PathFromText{nullptr, ConvertText};

}  // namespace

Blob Identify(std::string model, UINT64 sectors) {
  Blob data(512);
  model.resize(40, ' ');
  for (UINTN i = 0; i < model.size(); i += 2) Put(data, 2 * 27 + i, static_cast<UINT16>(model[i] << 8 | model[i + 1]));
  Put(data, 2 * 83, UINT16{1 << 10});
  Put(data, 2 * 100, sectors);
  return data;
}

Blob GuidHob(const EFI_GUID& name, const Blob& data) {
  return Pack(UINT16{4}, static_cast<UINT16>(24 + data.size()), UINT32{0}, name) + data;
}

void Devices::InstallIn(Firmware& firmware) {
  firmware.Install(SmbusGuid, &Smbus);
  firmware.Install(EFI_DEVICE_PATH_FROM_TEXT_PROTOCOL::Guid, &PathFromText);
  firmware.Boot.LocateDevicePath = [](const EFI_GUID* protocol, const EFI_DEVICE_PATH_PROTOCOL** path,
                                      EFI_HANDLE* device) {
    if (const EFI_STATUS status = Fw().Enter("LocateDevicePath")) return status;
    for (const AttachedDrive& drive : Fw().Attached.drives_) {
      if (static_cast<const void*>(*path) != drive.Description.Path.data()) continue;
      if (!static_cast<Handle*>(drive.Controller)->Protocols.contains(Pack(*protocol))) continue;
      *path = nullptr;  // The real service moves it along, so the caller cannot use it again.
      *device = drive.Controller;
      return EFI_SUCCESS;
    }
    return EFI_NOT_FOUND;
  };
}

void Devices::Attach(const Drive& drive) {
  AttachedDrive& attached = drives_.emplace_back();
  attached.Description = drive;
  attached.Interface = drive.Interface;
  attached.Identify = [](EFI_DISK_INFO_PROTOCOL* self, void* data, UINT32* size) {
    if (const EFI_STATUS status = Fw().Enter("Identify")) return status;
    UINTN room = *size;
    return Deliver(static_cast<AttachedDrive*>(self)->Description.IdentifyData, &room, data);
  };
  attached.WhichIde = [](EFI_DISK_INFO_PROTOCOL* self, UINT32* channel, UINT32* device) {
    if (const EFI_STATUS status = Fw().Enter("WhichIde")) return status;
    *channel = static_cast<AttachedDrive*>(self)->Description.IdeChannel;
    *device = static_cast<AttachedDrive*>(self)->Description.IdeDevice;
    return EFI_SUCCESS;
  };
  attached.Pci.Read = [](EFI_PCI_IO_PROTOCOL* self, EFI_PCI_IO_PROTOCOL_WIDTH width, UINT32 offset, UINTN count,
                         void* buffer) {
    if (width != 1 || offset != 0 || count != 1) Misuse("not a read of the vendor id");
    if (const EFI_STATUS status = Fw().Enter("PciRead")) return status;
    *static_cast<UINT16*>(buffer) = static_cast<AttachedDrive*>(self)->Description.ControllerVendor;
    return EFI_SUCCESS;
  };
  attached.Controller = Fw().Install(EFI_PCI_IO_PROTOCOL::Guid, static_cast<EFI_PCI_IO_PROTOCOL*>(&attached));
  Handle* handle = Fw().Install(EFI_DISK_INFO_PROTOCOL::Guid, static_cast<EFI_DISK_INFO_PROTOCOL*>(&attached));
  Fw().Install(EFI_DEVICE_PATH_PROTOCOL::Guid, attached.Description.Path.data(), handle);
}

void Devices::SetHobs(const Blob& hobs) {
  hobs_ = hobs + Pack(UINT16{0xFFFF}, UINT16{8}, UINT32{0});
  hobs_.shrink_to_fit();
  tables_.back() = {HobListGuid, hobs_.data()};
  Fw().System.ConfigurationTable = tables_.data();
  Fw().System.NumberOfTableEntries = tables_.size();
}

}  // namespace fake
