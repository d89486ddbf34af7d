#include "core/primary_display.h"

#include "core/console_variable.h"
#include "core/store_block.h"
#include "forms/fields.h"
#include "platform/variables.h"

namespace {

constexpr const CHAR16* ConOut = u"ConOut";

constexpr DisplayPathEntry IgdDisplayPath = u"Acpi(PNP0A03,0)/Pci(0x2,0x0)/AcpiAdr(0x80010160)";
constexpr DisplayPathEntry FatPipe1DisplayPath = u"PciRoot(0x0)/Pci(0x1,0x0)/Pci(0x0,0x0)/AcpiAdr(0x80010104)";
constexpr DisplayPathEntry FatPipe2DisplayPath = u"PciRoot(0x0)/Pci(0x1,0x1)/Pci(0x0,0x0)/AcpiAdr(0x80010106)";
constexpr DisplayPathEntry CpciSerialDisplayPath = u"PciRoot(0x0)/Pci(0x1c,0x4)/Pci(0x0,0x0)/AcpiAdr(0x8001010A)";

constexpr std::array DisplayPathListIgd{IgdDisplayPath, FatPipe1DisplayPath, FatPipe2DisplayPath,
                                        CpciSerialDisplayPath};
constexpr std::array DisplayPathListFatPipe1{FatPipe1DisplayPath, IgdDisplayPath};
constexpr std::array DisplayPathListFatPipe2{FatPipe2DisplayPath, IgdDisplayPath};
constexpr std::array DisplayPathListCpciSerial{CpciSerialDisplayPath, IgdDisplayPath};
constexpr std::array DisplayPathListAuto{FatPipe1DisplayPath, FatPipe2DisplayPath, CpciSerialDisplayPath,
                                         IgdDisplayPath};

DisplayPathList ListFor(UINT8 primaryDisplay) {
  switch (primaryDisplay) {
    case DisplayIgd:
      return DisplayPathListIgd;
    case DisplayFatPipe1:
      return DisplayPathListFatPipe1;
    case DisplayFatPipe2:
      return DisplayPathListFatPipe2;
    case DisplayCpciSerial:
      return DisplayPathListCpciSerial;
    case DisplayAuto:
      return DisplayPathListAuto;
    default:
      return {};
  }
}

}  // namespace

void InitConOutFromPrimaryDisplay() {
  const std::optional<UINT8> primaryDisplay = fields::PrimaryDisplay.Read(StoredSetup{}.Block());
  if (!primaryDisplay) return;
  if (PoolBuffer existing; GetVariableAllocated(ConOut, EFI_GLOBAL_VARIABLE, existing) != EFI_NOT_FOUND) return;
  AppendDevicePathsToVariable(ConOut, ListFor(*primaryDisplay));
}

void ApplyPrimaryDisplaySelection(const EFI_IFR_TYPE_VALUE& value) {
  const DisplayPathList list = ListFor(value.u8);
  if (list.empty() || IsFirstDevicePathInVariable(ConOut, list)) return;
  RemoveDevicePathsFromVariable(ConOut, DisplayPathListAuto);  // That list has every display.
  AppendDevicePathsToVariable(ConOut, list);
}
