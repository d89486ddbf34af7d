#include "emulator/board.h"

#include <algorithm>

#include "core/setup_page_record.h"
#include "emulator/language_fallback.h"
#include "emulator/protocols.h"
#include "emulator/terminal.h"
#include "forms/packages.h"
#include "platform/handle_list.h"
#include "platform/text_buffer.h"
#include "platform/uefi/device_protocols.h"
#include "platform/variables.h"

namespace {

/// The file that machine.py leaves on the boot volume.
struct BoardOptions {
  UINT16 Columns;
  UINT16 Rows;
  std::array<CHAR8, 8> Language;
};

constinit EFI_HANDLE gApplication = nullptr;

void WaitForKey() {
  for (EFI_INPUT_KEY key{}; IsError(gSystemTable->ConIn->ReadKeyStroke(gSystemTable->ConIn, &key));) {
    gBootServices->Stall(10000);
  }
}

[[noreturn]] void Fail(EFI_STATUS status, const CHAR16* task) {
  Print(TextBuffer{}.Append(u"\r\nCannot ").Append(task).Append(u": status 0x").FormatHex(status).Text());
  Print(u"\r\nPress a key to power off.\r\n");
  WaitForKey();
  PowerOff();
}

PoolBuffer ReadBootFile(const CHAR16* name) {
  EFI_HANDLE device = ProtocolOn<EFI_LOADED_IMAGE_PROTOCOL>(gApplication)->DeviceHandle;
  auto* volume = ProtocolOn<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL>(device);
  EFI_FILE_PROTOCOL* root = nullptr;
  Require(volume->OpenVolume(volume, &root), u"open the boot volume");
  EFI_FILE_PROTOCOL* file = nullptr;
  Require(root->Open(root, &file, name, EFI_FILE_MODE_READ, 0), TextBuffer{}.Append(u"open ").Append(name).Text());

  constexpr UINT64 EndOfFile = UINT64_MAX;
  UINT64 size = 0;
  file->SetPosition(file, EndOfFile);
  file->GetPosition(file, &size);
  file->SetPosition(file, 0);
  PoolBuffer contents = PoolBuffer::Zeroed(size);
  Require(contents ? file->Read(file, &size, contents.data()) : EFI_OUT_OF_RESOURCES, u"read a file");
  file->Close(file);
  root->Close(root);
  return contents;
}

void SetLanguage(const std::array<CHAR8, 8>& code) {
  const auto length = static_cast<UINTN>(std::ranges::find(code, '\0') - code.begin());
  Require(SetVariable(u"PlatformLang", EFI_GLOBAL_VARIABLE, NonVolatileAtRuntime, BytesOf(code).first(length + 1)),
          u"set the language");
  Require(InstallLanguageFallback(), u"install the language fallback");
}

void CreateMissingStores() {
  for (const auto& [store, defaults] : PlatformStoreDefaults) {
    if (PoolBuffer existing; GetVariableAllocated(store->Name, store->Guid, existing) == EFI_NOT_FOUND) {
      Require(SetVariable(store->Name, store->Guid, store->Attributes, defaults), u"create a store");
    }
  }
}

/// The drives appear only then.
void ConnectControllers() {
  for (EFI_HANDLE controller : HandleList{EFI_PCI_IO_PROTOCOL::Guid}) {
    gBootServices->ConnectController(controller, nullptr, nullptr, true);
  }
}

}  // namespace

void BringUpBoard(EFI_HANDLE application, EFI_SYSTEM_TABLE* systemTable) {
  KeepSystemTable(systemTable);
  gApplication = application;
  gBootServices->SetWatchdogTimer(0, 0, 0, nullptr);  // It would reset the machine after five minutes in the browser.

  const BoardOptions options = Field<BoardOptions>{0}.ReadOrZero(ReadBootFile(u"options.bin"));
  Require(AttachTerminal(application, options.Columns, options.Rows, u" To leave: Esc on the first page, or Ctrl-C."),
          u"attach the terminal");
  SetLanguage(options.Language);
  CreateMissingStores();
  ConnectControllers();
}

EFI_HANDLE LoadDriver() {
  const PoolBuffer image = ReadBootFile(u"AdvancedSetup.efi");
  EFI_HANDLE driver = nullptr;
  Require(gBootServices->LoadImage(false, gApplication, nullptr, image.data(), image.size(), &driver),
          u"load the driver");
  return driver;
}

void StartDriver(EFI_HANDLE driver) {
  Require(gBootServices->StartImage(driver, nullptr, nullptr), u"start the driver");
}

void ShowSetupPage() {
  const auto* page = FindProtocol<SetupPageRecord>();
  if (page == nullptr) Fail(EFI_NOT_FOUND, u"find the driver's page");
  const auto* browser = FindProtocol<EFI_FORM_BROWSER2_PROTOCOL>();
  if (browser == nullptr) Fail(EFI_NOT_FOUND, u"find the setup browser");

  // The browser gives up at a goto into a formset that nobody has published.
  EFI_STATUS status = EFI_SUCCESS;
  while ((status = browser->SendForm(browser, &page->HiiHandle, 1, nullptr, 0, nullptr, nullptr)) == EFI_NOT_FOUND) {
    Print(u"That page belongs to another driver, which this machine does not have.\r\nPress a key to go back.");
    WaitForKey();
  }
  Require(status, u"show the page");
}

void PowerOff() {
  for (;;) gRuntimeServices->ResetSystem(EfiResetShutdown, EFI_SUCCESS, 0, nullptr);
}

void Require(EFI_STATUS status, const CHAR16* task) {
  if (IsError(status)) Fail(status, task);
}
