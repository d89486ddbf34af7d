#include "platform/device_path.h"

#include <algorithm>

namespace {

constexpr UINTN NodeHeaderSize = sizeof(EFI_DEVICE_PATH_PROTOCOL);
constexpr Field<UINT16> NodeLength{offsetof(EFI_DEVICE_PATH_PROTOCOL, Length)};

}  // namespace

Bytes CheckedDevicePath(const void* path, UINTN limit) {
  if (path == nullptr) return {};
  const auto* start = static_cast<const UINT8*>(path);
  for (UINTN size = 0; limit - size >= NodeHeaderSize;) {
    const Bytes header{start + size, NodeHeaderSize};
    const UINTN length = NodeLength.ReadOrZero(header);
    if (length < NodeHeaderSize || length > limit - size) break;
    size += length;
    if (EndOfPathNode.Matches(header)) return {start, size};
  }
  return {};
}

Bytes TakeNode(Bytes& path) { return TakeBytes(path, NodeLength.ReadOrZero(path)); }

Bytes TakeInstance(Bytes& path) {
  const Bytes start = path;
  UINTN size = 0;
  while (!path.empty()) {
    const Bytes node = TakeNode(path);
    if (EndOfInstanceNode.Matches(node) || EndOfPathNode.Matches(node)) break;
    size += node.size();
  }
  return start.first(size);
}

bool IsDevicePathEqual(Bytes a, Bytes b) { return std::ranges::equal(a, b); }

void DevicePathBuilder::AppendInstance(Bytes nodes) {
  if (const MutableBytes path = writer_.Written(); !path.empty()) {
    Field<EFI_DEVICE_PATH_PROTOCOL>{path.size() - NodeHeaderSize}.Write(path, EndOfInstanceNode.Header());
  }
  writer_.Append(nodes);
  writer_.Append(BytesOf(EndOfPathNode.Header()));
}
