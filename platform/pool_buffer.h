// Boot-services pool memory that frees itself.
#pragma once

#include <utility>

#include "platform/bytes.h"

class PoolBuffer {
 public:
  PoolBuffer() = default;
  PoolBuffer(PoolBuffer&& other) noexcept : bytes_(std::exchange(other.bytes_, {})) {}
  PoolBuffer& operator=(PoolBuffer&& other) noexcept {
    std::swap(bytes_, other.bytes_);
    return *this;
  }
  ~PoolBuffer();

  // Both give no buffer when the pool is exhausted.
  static PoolBuffer Zeroed(UINTN size);
  static PoolBuffer CopyOf(Bytes bytes);

  /// Takes over memory that the firmware has allocated for its caller.
  static PoolBuffer Adopt(void* memory, UINTN size);

  /// Gives up the ownership.
  void* Release() { return std::exchange(bytes_, {}).data(); }

  explicit operator bool() const { return data() != nullptr; }

  /// Pool memory is aligned for any type.
  template <typename T>
  std::span<T> As() const {
    return {reinterpret_cast<T*>(data()), size() / sizeof(T)};
  }

  // These make it convert to Bytes and MutableBytes.
  UINT8* data() const { return bytes_.data(); }
  UINTN size() const { return bytes_.size(); }
  UINT8* begin() const { return data(); }
  UINT8* end() const { return data() + size(); }

 private:
  MutableBytes bytes_;
};

/// The "ask for the size, allocate, ask again" exchange with a service, which `read(UINTN* size, void* data)` calls.
/// Leaves `buffer` alone on failure.
template <typename Read>
EFI_STATUS ReadAllocated(PoolBuffer& buffer, Read read) {
  UINTN size = 0;
  CHAR16 noRoom = 0;  // Some services refuse a null buffer even when they are only asked for the size.
  const EFI_STATUS sizeStatus = read(&size, &noRoom);
  if (sizeStatus != EFI_BUFFER_TOO_SMALL) return IsError(sizeStatus) ? sizeStatus : EFI_DEVICE_ERROR;

  PoolBuffer result = PoolBuffer::Zeroed(size);
  if (!result) return EFI_OUT_OF_RESOURCES;
  if (const EFI_STATUS status = read(&size, result.data()); IsError(status)) return status;
  buffer = std::move(result);
  return EFI_SUCCESS;
}
