// The entry point, which publishes the Advanced page, and the unload routine, which takes it back.
#include "core/callback.h"
#include "core/config_access.h"
#include "core/driver_globals.h"
#include "core/primary_display.h"
#include "core/rapid_start_status.h"
#include "core/reset_hook.h"
#include "core/setup_page_record.h"
#include "core/super_io_links.h"
#include "forms/packages.h"
#include "forms/string_ids.h"
#include "platform/device_path.h"
#include "platform/package_list.h"
#include "platform/services.h"
#include "platform_info/cpu_info.h"
#include "platform_info/pch_info.h"

namespace {

constexpr EFI_HII_CONFIG_ACCESS_PROTOCOL AdvancedConfigAccess{ExtractConfig, RouteConfig, Callback};

struct [[gnu::packed]] DriverDevicePath {
  EFI_DEVICE_PATH_PROTOCOL Header;
  EFI_GUID Vendor;
  UINT64 Serial;
  EFI_DEVICE_PATH_PROTOCOL End;
};
static_assert(sizeof(DriverDevicePath) == 32);

constinit const EFI_HII_DATABASE_PROTOCOL* gHiiDatabase = nullptr;
constinit EFI_HANDLE gDriverHandle = nullptr;

// Kept to be taken back.
constinit void* gDevicePath = nullptr;
constinit void* gPageRecord = nullptr;
constinit EFI_EVENT gSuperIoEvent = nullptr;

/// Installs a pool copy of `contents` on gDriverHandle, or on a new handle if that is null.
EFI_STATUS InstallCopy(const EFI_GUID& protocol, Bytes contents, void*& installed) {
  PoolBuffer copy = PoolBuffer::CopyOf(contents);
  if (!copy) return EFI_OUT_OF_RESOURCES;
  const EFI_STATUS status =
      gBootServices->InstallProtocolInterface(&gDriverHandle, &protocol, EFI_NATIVE_INTERFACE, copy.data());
  if (IsError(status)) return status;
  installed = copy.Release();
  return EFI_SUCCESS;
}

EFI_STATUS CreateHiiDriverHandle() {
  UINT64 serial = 0;  // Makes the path unique.
  gBootServices->GetNextMonotonicCount(&serial);
  const DriverDevicePath path{VendorHardwareNode.Header(offsetof(DriverDevicePath, End)),
                              EFI_HII_DATABASE_PROTOCOL::Guid, serial, EndOfPathNode.Header()};
  gDriverHandle = nullptr;
  return InstallCopy(EFI_DEVICE_PATH_PROTOCOL::Guid, BytesOf(path), gDevicePath);
}

EFI_STATUS RegisterPackageList() {
  const PoolBuffer list = BuildPackageList(AdvancedFormsetGuid, {AdvancedStringPackages, AdvancedFormPackages});
  if (!list) return EFI_OUT_OF_RESOURCES;
  if (const EFI_STATUS status = CreateHiiDriverHandle(); IsError(status)) return status;
  return gHiiDatabase->NewPackageList(gHiiDatabase, list.data(), gDriverHandle, &gHiiHandle);
}

EFI_STATUS InstallConfigAccess(EFI_HANDLE driverHandle) {
  const EFI_GUID* protocol = &EFI_HII_CONFIG_ACCESS_PROTOCOL::Guid;
  const EFI_STATUS status =
      gBootServices->InstallProtocolInterface(&driverHandle, protocol, EFI_NATIVE_INTERFACE, &AdvancedConfigAccess);
  if (status == EFI_SUCCESS) return EFI_SUCCESS;
  const EFI_STATUS retry =
      gBootServices->InstallMultipleProtocolInterfaces(&driverHandle, protocol, &AdvancedConfigAccess, nullptr);
  // After a warning the first call has installed it, which is why the second one refuses.
  return IsError(status) ? retry : EFI_SUCCESS;
}

void InitSiliconInfoStrings() {
  InitPchInfoStrings(gHiiHandle);
  InitCpuInfoStrings(gHiiHandle);
}

EFI_STATUS InstallPageRecord() {
  const SetupPageRecord record{sizeof(SetupPageRecord), StrAdvancedTitle, 0, gHiiHandle};
  return InstallCopy(SetupPageRecordProtocol, BytesOf(record), gPageRecord);
}

/// Takes back everything that start-up has registered, or, if the protocols cannot be uninstalled, nothing.
EFI_STATUS Withdraw() {
  // Without a page record, the null pointer in the place of its GUID ends the list.
  const EFI_STATUS status = gBootServices->UninstallMultipleProtocolInterfaces(
      gDriverHandle, &EFI_HII_CONFIG_ACCESS_PROTOCOL::Guid, &AdvancedConfigAccess, &EFI_DEVICE_PATH_PROTOCOL::Guid,
      gDevicePath, gPageRecord != nullptr ? &SetupPageRecordProtocol : nullptr, gPageRecord, nullptr);
  if (IsError(status)) return status;

  if (gSuperIoEvent != nullptr) gBootServices->CloseEvent(gSuperIoEvent);
  gHiiDatabase->RemovePackageList(gHiiDatabase, gHiiHandle);
  gBootServices->FreePool(gDevicePath);
  if (gPageRecord != nullptr) gBootServices->FreePool(gPageRecord);
  return EFI_SUCCESS;
}

EFI_STATUS DriverUnload(EFI_HANDLE /*imageHandle*/) {
  // Others may have copied the hook's address out of the runtime table since.
  return IsResetSystemHookArmed() ? EFI_ACCESS_DENIED : Withdraw();
}

EFI_STATUS InitializeAdvancedSetup() {
  // Nothing that a failure among these leaves behind refers to the driver's image.
  if (const EFI_STATUS status = LocateProtocol(gHiiDatabase); IsError(status)) return status;
  if (const EFI_STATUS status = LocateProtocol(gHiiConfigRouting); IsError(status)) return status;
  if (const EFI_STATUS status = RegisterPackageList(); IsError(status)) return status;
  if (const EFI_STATUS status = InstallConfigAccess(gDriverHandle); IsError(status)) return status;

  InitSiliconInfoStrings();
  gSuperIoEvent = CreateProtocolNotifyEvent(EFI_HII_PLATFORM_SETUP_FORMSET_GUID, TPL_CALLBACK, SuperIoPagesNotify);
  UpdateRapidStartStatusString();
  InitConOutFromPrimaryDisplay();

  const EFI_STATUS status = InstallPageRecord();
  if (!IsError(status)) return EFI_SUCCESS;
  // The firmware frees the image after an error, so while anything still points into it, it can only be a warning.
  return IsError(Withdraw()) ? EFI_WARN_DELETE_FAILURE : status;
}

}  // namespace

EFI_STATUS _ModuleEntryPoint(EFI_HANDLE imageHandle, EFI_SYSTEM_TABLE* systemTable) {
  KeepSystemTable(systemTable);
  if (auto* image = ProtocolOn<EFI_LOADED_IMAGE_PROTOCOL>(imageHandle)) image->Unload = DriverUnload;
  return InitializeAdvancedSetup();
}
