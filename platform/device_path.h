// Walking and building device paths.
#pragma once

#include "platform/pool_buffer.h"
#include "platform/uefi/device_protocols.h"

struct NodeKind {
  UINT8 Type;
  UINT8 SubType;

  /// Bit 7 of a node's type is not part of it.
  bool Matches(Bytes node) const { return node.size() >= 2 && (node[0] & 0x7F) == Type && node[1] == SubType; }

  constexpr EFI_DEVICE_PATH_PROTOCOL Header(UINT16 length = sizeof(EFI_DEVICE_PATH_PROTOCOL)) const {
    return {Type, SubType, length};
  }
};

inline constexpr NodeKind PciNode{0x01, 0x01};
inline constexpr Field<UINT8> PciNodeFunction{4};
inline constexpr NodeKind VendorHardwareNode{0x01, 0x04};
inline constexpr NodeKind SataNode{0x03, 0x12};
inline constexpr Field<UINT16> SataNodeHbaPort{4};
inline constexpr NodeKind EndOfInstanceNode{0x7F, 0x01};
inline constexpr NodeKind EndOfPathNode{0x7F, 0xFF};

/// The bytes of a path, its end node included. Empty if it is malformed: a node is shorter than its own header, or
/// the path does not end within `limit` bytes.
Bytes CheckedDevicePath(const void* path, UINTN limit = SIZE_MAX);

// These work on a checked path, and move it past what they return. It is empty after its end node.
Bytes TakeNode(Bytes& path);
Bytes TakeInstance(Bytes& path);  ///< The nodes of one instance, without the node that ends it.

/// Compares two instances.
bool IsDevicePathEqual(Bytes a, Bytes b);

/// Joins instances into a path.
class DevicePathBuilder {
 public:
  /// `capacity` counts every instance with its end node.
  explicit DevicePathBuilder(UINTN capacity) : buffer_(PoolBuffer::Zeroed(capacity)), writer_(buffer_) {}

  /// False if the pool was exhausted.
  explicit operator bool() const { return static_cast<bool>(buffer_); }

  void AppendInstance(Bytes nodes);

  /// Empty without any instance.
  Bytes Path() const { return writer_.Written(); }

 private:
  PoolBuffer buffer_;
  ByteWriter writer_;
};
