// A firmware with real state for the driver to run on: pool, variables, handles and events, the HII services and the
// board's hardware. Any call that can fail can be made to. There is one at a time.
#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>

#include "platform/uefi/system_table.h"
#include "platform/uefi/variables.h"
#include "tests/fake/blob.h"
#include "tests/fake/devices.h"
#include "tests/fake/hardware.h"
#include "tests/fake/hii.h"
#include "tests/fake/variable_key.h"

namespace fake {

struct Variable {
  Blob Data;
  UINT32 Attributes = NonVolatileAtRuntime;

  bool operator==(const Variable&) const = default;
};

struct Handle {
  std::map<Blob, const void*> Protocols;
};

struct Event {
  UINT32 Type;
  EFI_TPL Tpl;
  EFI_EVENT_NOTIFY Notify;
  std::optional<EFI_GUID> Watches{};
};

struct ResetRequest {
  EFI_RESET_TYPE Type;
  EFI_STATUS Status;
  UINTN DataSize;
  void* Data;

  bool operator==(const ResetRequest&) const = default;
};

class Firmware {
 public:
  Firmware();
  Firmware(const Firmware&) = delete;
  ~Firmware();

  /// Makes a call of the named service answer `status`, after `skip` more have passed. An error means it did nothing.
  void Fail(const std::string& service, EFI_STATUS status = EFI_DEVICE_ERROR, int skip = 0);

  /// The same for the n-th call from now, counted from 0, of whatever service.
  void FailCall(UINTN n) { failingCall_ = Calls.size() + n; }

  /// Every service that can fail begins with this.
  EFI_STATUS Enter(const std::string& service);
  UINTN CountCalls(const std::string& service) const;

  void* Allocate(const Blob& contents);
  void Free(void* memory);

  /// Pool that was neither freed nor installed as an interface.
  UINTN LeakedBytes() const;

  /// On a new handle if none is given. Fires the notifications.
  Handle* Install(const EFI_GUID& protocol, const void* interface, Handle* handle = nullptr);
  void Remove(const EFI_GUID& protocol);
  std::vector<Handle*> HandlesWith(const EFI_GUID& protocol);

  /// Null if there is none.
  template <typename Protocol>
  const Protocol* Find() {
    const std::vector<Handle*> found = HandlesWith(Protocol::Guid);
    return found.empty() ? nullptr : static_cast<const Protocol*>(found.front()->Protocols.at(Pack(Protocol::Guid)));
  }

  void ExitBootServices();

  std::vector<std::string> Calls;
  std::map<void*, UINTN> Pool;
  std::map<VariableKey, Variable> Variables;
  std::vector<std::u16string> Writes;  ///< The names of the variables written, in order.
  std::list<Handle> Handles;
  std::list<Event> Events;
  std::vector<ResetRequest> Resets;
  UINT64 MonotonicCount = 0x1122334455667788;

  EFI_BOOT_SERVICES Boot{};
  EFI_RUNTIME_SERVICES Runtime{};
  EFI_SYSTEM_TABLE System{};
  EFI_LOADED_IMAGE_PROTOCOL LoadedImage{};
  Handle* ImageHandle;

  HiiServices Hii;
  Hardware Board;
  Devices Attached;

 private:
  struct PlannedFailure {
    EFI_STATUS Status;
    int Skip;
  };

  void FillPoolServices();
  void FillProtocolServices();
  void FillEventServices();
  void FillRuntimeServices();

  std::multimap<std::string, PlannedFailure> failures_;
  std::optional<UINTN> failingCall_;
};

/// The one that exists, for the service tables, whose members take no context.
Firmware& Fw();

/// The driver has broken a rule of the interface.
[[noreturn]] void Misuse(const std::string& what);

/// The way in which services hand out data of a size that the caller does not know.
EFI_STATUS Deliver(const Blob& data, UINTN* size, void* buffer);

}  // namespace fake
