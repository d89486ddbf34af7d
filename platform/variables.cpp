#include "platform/variables.h"

#include "platform/services.h"

EFI_STATUS GetVariableAllocated(const CHAR16* name, const EFI_GUID& vendor, PoolBuffer& data) {
  return ReadAllocated(data, [&](UINTN* size, void* buffer) {
    return gRuntimeServices->GetVariable(name, &vendor, nullptr, size, buffer);
  });
}

EFI_STATUS GetVariableInto(const CHAR16* name, const EFI_GUID& vendor, MutableBytes& room) {
  UINTN size = room.size();
  const EFI_STATUS status = gRuntimeServices->GetVariable(name, &vendor, nullptr, &size, room.data());
  room = room.first(IsError(status) ? 0 : size);
  return status;
}

EFI_STATUS SetVariable(const CHAR16* name, const EFI_GUID& vendor, UINT32 attributes, Bytes data) {
  return gRuntimeServices->SetVariable(name, &vendor, attributes, data.size(), data.data());
}
