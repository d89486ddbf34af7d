#include "platform/pool_buffer.h"

#include "platform/services.h"

PoolBuffer::~PoolBuffer() {
  if (*this) gBootServices->FreePool(data());
}

PoolBuffer PoolBuffer::Zeroed(UINTN size) {
  void* memory = nullptr;
  if (IsError(gBootServices->AllocatePool(EfiBootServicesData, size, &memory))) return {};
  std::memset(memory, 0, size);
  return Adopt(memory, size);
}

PoolBuffer PoolBuffer::CopyOf(Bytes bytes) {
  PoolBuffer buffer = Zeroed(bytes.size());
  ByteWriter{buffer}.Append(bytes);
  return buffer;
}

PoolBuffer PoolBuffer::Adopt(void* memory, UINTN size) {
  PoolBuffer buffer;
  if (memory != nullptr) buffer.bytes_ = {static_cast<UINT8*>(memory), size};
  return buffer;
}
