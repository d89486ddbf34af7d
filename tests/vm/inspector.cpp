// The emulated board with its workings laid open, for the tests in the virtual machine. It prints the variables before
// and after the browser runs, and puts the driver through what no key can make happen.
#include <cstring>

#include "core/outside_protocols.h"
#include "emulator/board.h"
#include "emulator/terminal.h"
#include "forms/stores.h"
#include "platform/services.h"
#include "platform/text_buffer.h"
#include "platform/uefi/hii_protocols.h"
#include "platform/uefi/ifr.h"
#include "platform/variables.h"

namespace {

void PrintVariable(const CHAR16* name, const EFI_GUID& vendor) {
  PoolBuffer contents;
  if (IsError(GetVariableAllocated(name, vendor, contents))) return;
  Print(TextBuffer{}.Append(u"\r\nvariable ").Append(name).Append(u' ').Text());
  for (const UINT8 byte : contents) Print(TextBuffer{}.FormatHex(byte / 16).FormatHex(byte % 16).Text());
}

void PrintVariables(const CHAR16* moment) {
  for (const VarStore* store : FormsetStores) PrintVariable(store->Name, store->Guid);
  PrintVariable(u"ConOut", EFI_GLOBAL_VARIABLE);
  Print(TextBuffer{}.Append(u"\r\nend of variables ").Append(moment).Append(u"\r\n").Text());
}

constinit decltype(EFI_HII_DATABASE_PROTOCOL::UpdatePackageList) gStockUpdate = nullptr;
constinit EFI_STATUS gUpdateStatus = EFI_NOT_READY;

EFI_STATUS RecordUpdate(const EFI_HII_DATABASE_PROTOCOL* self, EFI_HII_HANDLE hiiHandle, const void* list) {
  return gUpdateStatus = gStockUpdate(self, hiiHandle, list);
}

/// Makes the driver export its package list and register it again. The list stays the same, so only the call tells.
void AnnounceSuperIoPage() {
  auto* database = FindProtocol<EFI_HII_DATABASE_PROTOCOL>();
  if (database == nullptr) return Require(EFI_NOT_FOUND, u"find the HII database");
  gStockUpdate = std::exchange(database->UpdatePackageList, RecordUpdate);

  static constexpr SuperIoPageProtocol Provider{};
  EFI_HANDLE handle = nullptr;
  Require(gBootServices->InstallMultipleProtocolInterfaces(&handle, &SuperIoPageProtocol::Guid, &Provider,
                                                           &EFI_HII_PLATFORM_SETUP_FORMSET_GUID, nullptr, nullptr),
          u"announce a Super I/O page");

  database->UpdatePackageList = gStockUpdate;
  Require(gUpdateStatus, u"have the driver register its package list again");
}

void ExitBootServices(EFI_HANDLE application) {
  static constinit std::array<UINT64, 4096> map{};
  UINTN size = sizeof map;
  UINTN key = 0;
  UINTN descriptorSize = 0;
  UINT32 version = 0;
  Require(gBootServices->GetMemoryMap(&size, map.data(), &key, &descriptorSize, &version), u"get the memory map");
  Require(gBootServices->ExitBootServices(application, key), u"exit boot services");
}

}  // namespace

EFI_STATUS _ModuleEntryPoint(EFI_HANDLE imageHandle, EFI_SYSTEM_TABLE* systemTable) {
  BringUpBoard(imageHandle, systemTable);
  PrintVariables(u"before");
  const EFI_RESET_SYSTEM stockReset = gRuntimeServices->ResetSystem;

  EFI_HANDLE driver = LoadDriver();
  StartDriver(driver);
  Require(gBootServices->UnloadImage(driver), u"unload the driver");
  driver = LoadDriver();
  StartDriver(driver);
  AnnounceSuperIoPage();
  ShowSetupPage();

  PrintVariables(u"after");
  Print(gRuntimeServices->ResetSystem != stockReset ? u"reset is hooked\r\n" : u"reset is not hooked\r\n");

  // As an operating system would, reuse the driver's memory. A reset that still ran the hook would halt there.
  constexpr int HaltInstruction = 0xF4;
  const EFI_LOADED_IMAGE_PROTOCOL image = *ProtocolOn<EFI_LOADED_IMAGE_PROTOCOL>(driver);
  ExitBootServices(imageHandle);
  std::memset(image.ImageBase, HaltInstruction, image.ImageSize);
  gRuntimeServices->ResetSystem(EfiResetCold, EFI_SUCCESS, 0, nullptr);
  for (;;) asm volatile("hlt");
}
