// Test data as plain byte vectors. Written apart from the driver's accessors, so that the two cannot share a mistake.
#pragma once

#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/uefi/types.h"

namespace fake {

using Blob = std::vector<UINT8>;

template <typename T>
T Get(const Blob& blob, UINTN offset) {
  if (offset + sizeof(T) > blob.size()) throw std::out_of_range("read past the end of a blob");
  T value;
  std::memcpy(&value, &blob[offset], sizeof value);
  return value;
}

/// Grows the blob if need be.
template <typename T>
void Put(Blob& blob, UINTN offset, const T& value) {
  if (blob.size() < offset + sizeof value) blob.resize(offset + sizeof value);
  std::memcpy(&blob[offset], &value, sizeof value);
}

template <typename... Values>
Blob Pack(const Values&... values) {
  Blob blob;
  (Put(blob, blob.size(), values), ...);
  return blob;
}

inline Blob operator+(Blob a, const Blob& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline Blob Slice(const Blob& blob, UINTN offset, UINTN size) {
  if (offset + size > blob.size()) throw std::out_of_range("slice past the end of a blob");
  return {blob.data() + offset, blob.data() + offset + size};
}

inline Blob Copy(const void* memory, UINTN size) {
  const auto* first = static_cast<const UINT8*>(memory);
  return {first, first + size};
}

}  // namespace fake
