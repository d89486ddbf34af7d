// The handles that carry a protocol.
#pragma once

#include "platform/pool_buffer.h"
#include "platform/services.h"

class HandleList {
 public:
  /// A lookup that fails finds no handles.
  explicit HandleList(const EFI_GUID& protocol) {
    UINTN count = 0;
    EFI_HANDLE* handles = nullptr;
    if (IsError(gBootServices->LocateHandleBuffer(ByProtocol, &protocol, nullptr, &count, &handles))) return;
    buffer_ = PoolBuffer::Adopt(handles, count * sizeof(EFI_HANDLE));
  }

  auto begin() const { return buffer_.As<const EFI_HANDLE>().begin(); }
  auto end() const { return buffer_.As<const EFI_HANDLE>().end(); }
  UINTN size() const { return buffer_.As<const EFI_HANDLE>().size(); }

 private:
  PoolBuffer buffer_;
};
