#include "core/console_variable.h"

#include "platform/device_path.h"
#include "platform/services.h"
#include "platform/variables.h"

namespace {

/// Calls `visit(wanted, present)` for each entry that can be converted: with the entry as one instance, and with the
/// variable's path as it is at that moment, which is empty if the variable does not exist.
template <typename Visit>
void ForEachEntry(const CHAR16* variableName, DisplayPathList list, Visit visit) {
  const auto* converter = FindProtocol<EFI_DEVICE_PATH_FROM_TEXT_PROTOCOL>();
  if (converter == nullptr) return;
  for (const DisplayPathEntry text : list) {
    EFI_DEVICE_PATH_PROTOCOL* converted = converter->ConvertTextToDevicePath(text);
    Bytes wanted = CheckedDevicePath(converted);
    const PoolBuffer owner = PoolBuffer::Adopt(converted, wanted.size());
    if (wanted.empty()) continue;

    PoolBuffer variable;
    const EFI_STATUS status = GetVariableAllocated(variableName, EFI_GLOBAL_VARIABLE, variable);
    const Bytes present = CheckedDevicePath(variable.data(), variable.size());
    if (!present.empty() || status == EFI_NOT_FOUND) visit(TakeInstance(wanted), present);
  }
}

void Write(const CHAR16* variableName, const DevicePathBuilder& builder) {
  if (builder) SetVariable(variableName, EFI_GLOBAL_VARIABLE, NonVolatileAtRuntime, builder.Path());
}

}  // namespace

void AppendDevicePathsToVariable(const CHAR16* variableName, DisplayPathList list) {
  ForEachEntry(variableName, list, [variableName](Bytes wanted, Bytes present) {
    DevicePathBuilder builder{present.size() + wanted.size() + sizeof(EFI_DEVICE_PATH_PROTOCOL)};
    while (!present.empty()) {
      const Bytes instance = TakeInstance(present);
      if (IsDevicePathEqual(instance, wanted)) return;
      builder.AppendInstance(instance);
    }
    builder.AppendInstance(wanted);
    Write(variableName, builder);
  });
}

void RemoveDevicePathsFromVariable(const CHAR16* variableName, DisplayPathList list) {
  ForEachEntry(variableName, list, [variableName](Bytes unwanted, Bytes present) {
    if (present.empty()) return;
    DevicePathBuilder builder{present.size()};
    while (!present.empty()) {
      if (const Bytes instance = TakeInstance(present); !IsDevicePathEqual(instance, unwanted)) {
        builder.AppendInstance(instance);
      }
    }
    Write(variableName, builder);
  });
}

bool IsFirstDevicePathInVariable(const CHAR16* variableName, DisplayPathList list) {
  bool isFirst = false;
  ForEachEntry(variableName, list.first(list.empty() ? 0 : 1), [&isFirst](Bytes wanted, Bytes present) {
    isFirst = !present.empty() && IsDevicePathEqual(TakeInstance(present), wanted);
  });
  return isFirst;
}
