// Checked, unaligned access to the packed little-endian records that come from outside the driver.
#pragma once

#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/uefi/types.h"

using Bytes = std::span<const UINT8>;
using MutableBytes = std::span<UINT8>;

/// The place of a `T` within a record.
template <typename T>
struct Field {
  UINTN Offset;

  constexpr UINTN End() const { return Offset + sizeof(T); }
  constexpr bool FitsIn(Bytes record) const { return Offset <= record.size() && sizeof(T) <= record.size() - Offset; }

  /// Nothing if the record is too short to hold the field.
  std::optional<T> Read(Bytes record) const {
    if (!FitsIn(record)) return std::nullopt;
    T value;
    std::memcpy(&value, &record[Offset], sizeof value);
    return value;
  }

  T ReadOrZero(Bytes record) const { return Read(record).value_or(T{}); }

  /// Leaves a record that is too short to hold the field as it is.
  void Write(MutableBytes record, const T& value) const {
    if (FitsIn(record)) std::memcpy(&record[Offset], &value, sizeof value);
  }
};

template <typename T>
Bytes BytesOf(const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  return {reinterpret_cast<const UINT8*>(&value), sizeof value};
}

/// Moves `bytes` past the first `count` and returns those. Takes none if there are fewer.
inline Bytes TakeBytes(Bytes& bytes, UINTN count) {
  if (count > bytes.size()) return {};
  return std::exchange(bytes, bytes.subspan(count)).first(count);
}

/// Fills a buffer from its start. What does not fit is dropped.
class ByteWriter {
 public:
  explicit ByteWriter(MutableBytes buffer) : buffer_(buffer) {}

  void Append(Bytes bytes) {
    if (bytes.empty() || bytes.size() > buffer_.size() - size_) return;
    std::memcpy(&buffer_[size_], bytes.data(), bytes.size());
    size_ += bytes.size();
  }

  MutableBytes Written() const { return buffer_.first(size_); }

 private:
  MutableBytes buffer_;
  UINTN size_ = 0;
};
