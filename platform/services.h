// The way to the firmware's services, and typed access to protocols.
#pragma once

#include "platform/uefi/system_table.h"

inline constinit EFI_SYSTEM_TABLE* gSystemTable = nullptr;
inline constinit EFI_BOOT_SERVICES* gBootServices = nullptr;
inline constinit EFI_RUNTIME_SERVICES* gRuntimeServices = nullptr;

/// The first thing that an entry point does.
inline void KeepSystemTable(EFI_SYSTEM_TABLE* systemTable) {
  gSystemTable = systemTable;
  gBootServices = systemTable->BootServices;
  gRuntimeServices = systemTable->RuntimeServices;
}

/// Leaves `protocol` alone on failure.
template <typename Protocol>
EFI_STATUS LocateProtocol(Protocol*& protocol) {
  void* interface = nullptr;
  const EFI_STATUS status = gBootServices->LocateProtocol(&Protocol::Guid, nullptr, &interface);
  if (!IsError(status)) protocol = static_cast<Protocol*>(interface);
  return status;
}

/// Null if there is none.
template <typename Protocol>
Protocol* FindProtocol() {
  Protocol* protocol = nullptr;
  LocateProtocol(protocol);
  return protocol;
}

/// Null if the handle does not carry it.
template <typename Protocol>
Protocol* ProtocolOn(EFI_HANDLE handle) {
  void* interface = nullptr;
  const EFI_STATUS status = gBootServices->HandleProtocol(handle, &Protocol::Guid, &interface);
  return IsError(status) ? nullptr : static_cast<Protocol*>(interface);
}

/// Has `notify` run for every later installation under `protocol`. Null if that cannot be arranged.
EFI_EVENT CreateProtocolNotifyEvent(const EFI_GUID& protocol, EFI_TPL tpl, EFI_EVENT_NOTIFY notify);

/// To be called after changing a member of the table. Calls no service, so it works during ExitBootServices too.
void UpdateTableCrc(EFI_TABLE_HEADER& table);
