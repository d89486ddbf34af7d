// The system table and the boot and runtime services.
#pragma once

#include "platform/uefi/types.h"

struct EFI_DEVICE_PATH_PROTOCOL;
struct EFI_SIMPLE_TEXT_INPUT_PROTOCOL;
struct EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL;

struct EFI_TABLE_HEADER {
  UINT64 Signature;
  UINT32 Revision;
  UINT32 HeaderSize;  ///< Of the whole table.
  UINT32 CRC32;
  UINT32 Reserved;
};

enum EFI_TPL : UINTN { TPL_CALLBACK = 8, TPL_NOTIFY = 16 };
enum EFI_MEMORY_TYPE : UINT32 { EfiBootServicesData = 4 };
enum EFI_INTERFACE_TYPE : UINT32 { EFI_NATIVE_INTERFACE = 0 };
enum EFI_LOCATE_SEARCH_TYPE : UINT32 { ByProtocol = 2 };
enum EFI_RESET_TYPE : UINT32 { EfiResetCold, EfiResetWarm, EfiResetShutdown };

inline constexpr UINT32 EVT_NOTIFY_WAIT = 0x100;
inline constexpr UINT32 EVT_NOTIFY_SIGNAL = 0x200;
inline constexpr UINT32 EVT_SIGNAL_EXIT_BOOT_SERVICES = 0x201;

inline constexpr UINT32 EFI_OPEN_PROTOCOL_TEST_PROTOCOL = 0x04;
inline constexpr UINT32 EFI_OPEN_PROTOCOL_EXCLUSIVE = 0x20;

using EFI_EVENT_NOTIFY = void (*)(EFI_EVENT event, void* context);
using EFI_RESET_SYSTEM = void (*)(EFI_RESET_TYPE type, EFI_STATUS status, UINTN dataSize, void* data);

struct EFI_BOOT_SERVICES {
  EFI_TABLE_HEADER Hdr;
  UnusedMember RaiseTPL, RestoreTPL, AllocatePages, FreePages;
  EFI_STATUS (*GetMemoryMap)(UINTN* size, void* map, UINTN* key, UINTN* descriptorSize, UINT32* descriptorVersion);
  EFI_STATUS (*AllocatePool)(EFI_MEMORY_TYPE type, UINTN size, void** buffer);
  EFI_STATUS (*FreePool)(void* buffer);
  EFI_STATUS (*CreateEvent)(UINT32 type, EFI_TPL tpl, EFI_EVENT_NOTIFY notify, void* context, EFI_EVENT* event);
  UnusedMember SetTimer, WaitForEvent;
  EFI_STATUS (*SignalEvent)(EFI_EVENT event);
  EFI_STATUS (*CloseEvent)(EFI_EVENT event);
  UnusedMember CheckEvent;
  EFI_STATUS (*InstallProtocolInterface)(EFI_HANDLE* handle, const EFI_GUID* guid, EFI_INTERFACE_TYPE, const void*);
  UnusedMember ReinstallProtocolInterface, UninstallProtocolInterface;
  EFI_STATUS (*HandleProtocol)(EFI_HANDLE handle, const EFI_GUID* protocol, void** interface);
  UnusedMember Reserved;
  EFI_STATUS (*RegisterProtocolNotify)(const EFI_GUID* protocol, EFI_EVENT event, void** registration);
  UnusedMember LocateHandle;
  EFI_STATUS (*LocateDevicePath)(const EFI_GUID* protocol, const EFI_DEVICE_PATH_PROTOCOL** path, EFI_HANDLE* device);
  UnusedMember InstallConfigurationTable;
  EFI_STATUS (*LoadImage)(BOOLEAN policy, EFI_HANDLE parent, const void* path, const void* source, UINTN, EFI_HANDLE*);
  EFI_STATUS (*StartImage)(EFI_HANDLE image, UINTN* exitDataSize, CHAR16** exitData);
  UnusedMember Exit;
  EFI_STATUS (*UnloadImage)(EFI_HANDLE image);
  EFI_STATUS (*ExitBootServices)(EFI_HANDLE image, UINTN mapKey);
  EFI_STATUS (*GetNextMonotonicCount)(UINT64* count);
  EFI_STATUS (*Stall)(UINTN microseconds);
  EFI_STATUS (*SetWatchdogTimer)(UINTN seconds, UINT64 code, UINTN dataSize, const CHAR16* data);
  EFI_STATUS (*ConnectController)(EFI_HANDLE controller, EFI_HANDLE* drivers, const void* remainder, BOOLEAN recursive);
  UnusedMember DisconnectController;
  EFI_STATUS (*OpenProtocol)(EFI_HANDLE, const EFI_GUID*, void**, EFI_HANDLE agent, EFI_HANDLE controller, UINT32 mode);
  UnusedMember CloseProtocol, OpenProtocolInformation, ProtocolsPerHandle;
  EFI_STATUS (*LocateHandleBuffer)(EFI_LOCATE_SEARCH_TYPE, const EFI_GUID*, void* key, UINTN* count, EFI_HANDLE**);
  EFI_STATUS (*LocateProtocol)(const EFI_GUID* protocol, void* registration, void** interface);
  /// Both take pairs of a GUID pointer and an interface pointer, ended by a null pointer.
  EFI_STATUS (*InstallMultipleProtocolInterfaces)(EFI_HANDLE* handle, ...);
  EFI_STATUS (*UninstallMultipleProtocolInterfaces)(EFI_HANDLE handle, ...);
  UnusedMember CalculateCrc32, CopyMem, SetMem, CreateEventEx;
};
static_assert(sizeof(EFI_BOOT_SERVICES) == 376);

struct EFI_RUNTIME_SERVICES {
  EFI_TABLE_HEADER Hdr;
  UnusedMember GetTime, SetTime, GetWakeupTime, SetWakeupTime, SetVirtualAddressMap, ConvertPointer;
  EFI_STATUS (*GetVariable)(const CHAR16* name, const EFI_GUID* vendor, UINT32* attributes, UINTN* size, void* data);
  UnusedMember GetNextVariableName;
  EFI_STATUS (*SetVariable)(const CHAR16* name, const EFI_GUID* vendor, UINT32 attributes, UINTN size, const void*);
  UnusedMember GetNextHighMonotonicCount;
  EFI_RESET_SYSTEM ResetSystem;
  UnusedMember UpdateCapsule, QueryCapsuleCapabilities, QueryVariableInfo;
};
static_assert(sizeof(EFI_RUNTIME_SERVICES) == 136);

struct EFI_CONFIGURATION_TABLE {
  EFI_GUID VendorGuid;
  void* VendorTable;
};

struct EFI_SYSTEM_TABLE {
  EFI_TABLE_HEADER Hdr;
  const CHAR16* FirmwareVendor;
  UINT32 FirmwareRevision;
  EFI_HANDLE ConsoleInHandle;
  EFI_SIMPLE_TEXT_INPUT_PROTOCOL* ConIn;
  EFI_HANDLE ConsoleOutHandle;
  EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL* ConOut;
  EFI_HANDLE StandardErrorHandle;
  EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL* StdErr;
  EFI_RUNTIME_SERVICES* RuntimeServices;
  EFI_BOOT_SERVICES* BootServices;
  UINTN NumberOfTableEntries;
  EFI_CONFIGURATION_TABLE* ConfigurationTable;
};
static_assert(sizeof(EFI_SYSTEM_TABLE) == 120);

struct EFI_LOADED_IMAGE_PROTOCOL {
  static constexpr EFI_GUID Guid = "5B1B31A1-9562-11D2-8E3F-00A0C969723B"_guid;

  UINT32 Revision;
  EFI_HANDLE ParentHandle;
  EFI_SYSTEM_TABLE* SystemTable;
  EFI_HANDLE DeviceHandle;
  UnusedMember FilePath, Reserved;
  UINT32 LoadOptionsSize;
  UnusedMember LoadOptions;
  void* ImageBase;
  UINT64 ImageSize;
  EFI_MEMORY_TYPE ImageCodeType;
  EFI_MEMORY_TYPE ImageDataType;
  EFI_STATUS (*Unload)(EFI_HANDLE image);
};
static_assert(sizeof(EFI_LOADED_IMAGE_PROTOCOL) == 96);

/// Where the firmware starts an image.
extern "C" [[gnu::used]] EFI_STATUS _ModuleEntryPoint(EFI_HANDLE imageHandle, EFI_SYSTEM_TABLE* systemTable);
