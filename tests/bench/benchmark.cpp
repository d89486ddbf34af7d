// Measures the driver in the virtual machine, each figure beside the same firmware calls made directly.
// The machine runs with instruction counting, under which the time-stamp counter advances by one per instruction.
#include <algorithm>

#include "core/setup_page_record.h"
#include "emulator/board.h"
#include "emulator/terminal.h"
#include "forms/packages.h"
#include "platform/handle_list.h"
#include "platform/services.h"
#include "platform/text_buffer.h"
#include "platform/uefi/device_protocols.h"
#include "platform/variables.h"

namespace {

/// The least of several runs counts: it is the one that the fewest timer interrupts fell into.
constexpr int Runs = 5;

struct Stopwatch {
  template <typename Work>
  void Measure(Work work) {
    const UINT64 start = __builtin_ia32_rdtsc();
    work();
    Least = std::min<UINT64>(Least, __builtin_ia32_rdtsc() - start);
  }

  UINT64 Least = UINT64_MAX;
};

void PrintFigure(const CHAR16* name, UINT64 value) {
  Print(TextBuffer{}.Append(u"\r\nfigure ").Append(name).Append(u' ').FormatDecimal(value).Append(u"\r\n").Text());
}

/// What one start-up asks of the firmware, noted by standing between the two.
struct StartUpRecord {
  struct StringCall {
    EFI_STRING_ID Id;
    std::array<CHAR8, 8> Language;
    TextBuffer Text;
  };
  struct Allocation {
    void* Memory;
    UINTN Size;
  };

  EFI_BOOT_SERVICES StockBoot{};
  EFI_HII_DATABASE_PROTOCOL StockDatabase{};
  EFI_HII_STRING_PROTOCOL StockStrings{};
  UINTN ImageStart = 0;
  UINTN ImageSize = 0;

  MutableBytes PackageList;
  std::array<StringCall, 256> Strings{};
  UINTN StringCount = 0;
  std::array<Allocation, 16> Held{};
};
constinit StartUpRecord gRecord;

EFI_STATUS NotePackageList(const EFI_HII_DATABASE_PROTOCOL* self, const void* list, EFI_HANDLE driver,
                           EFI_HII_HANDLE* handle) {
  const UINTN size = static_cast<const EFI_HII_PACKAGE_LIST_HEADER*>(list)->PackageLength;
  gRecord.PackageList = {static_cast<UINT8*>(PoolBuffer::CopyOf({static_cast<const UINT8*>(list), size}).Release()),
                         size};
  return gRecord.StockDatabase.NewPackageList(self, list, driver, handle);
}

EFI_STATUS NoteString(const EFI_HII_STRING_PROTOCOL* self, EFI_HII_HANDLE handle, EFI_STRING_ID id,
                      const CHAR8* language, const CHAR16* text, const void* font) {
  Require(gRecord.StringCount < gRecord.Strings.size() ? EFI_SUCCESS : EFI_BUFFER_TOO_SMALL, u"note a string");
  auto& call = gRecord.Strings[gRecord.StringCount++];
  call.Id = id;
  for (UINTN i = 0; language[i] != '\0' && i + 1 < call.Language.size(); ++i) call.Language[i] = language[i];
  call.Text.Append(text);
  return gRecord.StockStrings.SetString(self, handle, id, language, text, font);
}

EFI_STATUS NoteAllocation(EFI_MEMORY_TYPE type, UINTN size, void** memory) {
  const EFI_STATUS status = gRecord.StockBoot.AllocatePool(type, size, memory);
  const auto caller = reinterpret_cast<UINTN>(__builtin_return_address(0));
  if (!IsError(status) && caller - gRecord.ImageStart < gRecord.ImageSize) {
    auto* slot = std::ranges::find(gRecord.Held, nullptr, &StartUpRecord::Allocation::Memory);
    Require(slot != gRecord.Held.end() ? EFI_SUCCESS : EFI_BUFFER_TOO_SMALL, u"note an allocation");
    *slot = {*memory, size};
  }
  return status;
}

EFI_STATUS NoteRelease(void* memory) {
  for (auto& allocation : gRecord.Held) {
    if (allocation.Memory == memory) allocation = {};
  }
  return gRecord.StockBoot.FreePool(memory);
}

void RecordStartUp() {
  auto* database = FindProtocol<EFI_HII_DATABASE_PROTOCOL>();
  auto* strings = FindProtocol<EFI_HII_STRING_PROTOCOL>();
  EFI_HANDLE driver = LoadDriver();
  const auto* image = ProtocolOn<EFI_LOADED_IMAGE_PROTOCOL>(driver);
  gRecord.ImageStart = reinterpret_cast<UINTN>(image->ImageBase);
  gRecord.ImageSize = image->ImageSize;
  gRecord.StockBoot = *gBootServices;
  gRecord.StockDatabase = *database;
  gRecord.StockStrings = *strings;

  gBootServices->AllocatePool = NoteAllocation;
  gBootServices->FreePool = NoteRelease;
  database->NewPackageList = NotePackageList;
  strings->SetString = NoteString;
  StartDriver(driver);
  *gBootServices = gRecord.StockBoot;
  *database = gRecord.StockDatabase;
  *strings = gRecord.StockStrings;
  Require(gBootServices->UnloadImage(driver), u"unload the driver");

  UINTN held = 0;
  for (const auto& allocation : gRecord.Held) held += allocation.Size;
  PrintFigure(u"pool_held", held);
}

void MeasureStartUp() {
  const auto* database = FindProtocol<EFI_HII_DATABASE_PROTOCOL>();
  const auto* strings = FindProtocol<EFI_HII_STRING_PROTOCOL>();
  Stopwatch throughDriver;
  Stopwatch direct;
  for (int run = 0; run < Runs; ++run) {
    EFI_HANDLE driver = LoadDriver();
    throughDriver.Measure([&] { StartDriver(driver); });
    Require(gBootServices->UnloadImage(driver), u"unload the driver");

    EFI_HII_HANDLE handle = nullptr;
    direct.Measure([&] {
      Require(database->NewPackageList(database, gRecord.PackageList.data(), nullptr, &handle), u"register the list");
      for (const auto& call : std::span{gRecord.Strings}.first(gRecord.StringCount)) {
        strings->SetString(strings, handle, call.Id, call.Language.data(), call.Text.Text(), nullptr);
      }
    });
    Require(database->RemovePackageList(database, handle), u"remove the list");
  }
  PrintFigure(u"start_up", throughDriver.Least);
  PrintFigure(u"start_up_direct", direct.Least);
}

void MeasureExtractConfig() {
  static constexpr VarStore Store = stores::PchPolicyVar;
  constexpr const CHAR16* Request =
      u"GUID=8ed074e2b6699744a4ebd39c4b2f9fcb&NAME=0050006300680050006f006c006900630079005600610072&PATH=00"
      u"&OFFSET=0&WIDTH=5c7";
  std::array<UINT8, Store.Size> block{};
  Require(SetVariable(Store.Name, Store.Guid, Store.Attributes, block), u"create the store");

  StartDriver(LoadDriver());
  const auto* access = ProtocolOn<EFI_HII_CONFIG_ACCESS_PROTOCOL>(*HandleList{SetupPageRecordProtocol}.begin());
  const auto* routing = FindProtocol<EFI_HII_CONFIG_ROUTING_PROTOCOL>();
  Stopwatch throughDriver;
  Stopwatch direct;
  for (int run = 0; run < Runs; ++run) {
    const CHAR16* progress = nullptr;
    CHAR16* results = nullptr;
    throughDriver.Measure([&] { Require(access->ExtractConfig(access, Request, &progress, &results), u"extract"); });
    gBootServices->FreePool(results);

    direct.Measure([&] {
      // Like the driver, ask for the size first: a variable is served at whatever size it has.
      UINTN size = 0;
      gRuntimeServices->GetVariable(Store.Name, &Store.Guid, nullptr, &size, nullptr);
      MutableBytes room = std::span{block}.first(size);
      Require(GetVariableInto(Store.Name, Store.Guid, room), u"read the store");
      Require(routing->BlockToConfig(routing, Request, room.data(), room.size(), &results, &progress), u"convert");
    });
    gBootServices->FreePool(results);
  }
  PrintFigure(u"extract", throughDriver.Least);
  PrintFigure(u"extract_direct", direct.Least);
}

}  // namespace

EFI_STATUS _ModuleEntryPoint(EFI_HANDLE imageHandle, EFI_SYSTEM_TABLE* systemTable) {
  BringUpBoard(imageHandle, systemTable);
  RecordStartUp();

  Bytes packages = Bytes{gRecord.PackageList}.subspan(sizeof(EFI_HII_PACKAGE_LIST_HEADER));
  UINTN packageBytes = 0;
  for (EFI_HII_PACKAGE_HEADER header{};
       (header = Field<EFI_HII_PACKAGE_HEADER>{0}.ReadOrZero(packages)).Type != EFI_HII_PACKAGE_END;) {
    packageBytes += TakeBytes(packages, header.Length).size();
    if (header.Type == EFI_HII_PACKAGE_FORMS) PrintFigure(u"form_package", header.Length);
  }
  PrintFigure(u"packages", packageBytes);

  MeasureStartUp();
  MeasureExtractConfig();
  PowerOff();
}
