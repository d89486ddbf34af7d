#include "tests/fake/firmware.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <iostream>

namespace fake {
namespace {

// The firmware's own numbers, so that a wrong one in the driver's headers shows.
constexpr UINT32 OpenToTest = 0x04;
constexpr UINT32 NotifyOnSignal = 0x200;
constexpr UINT32 NotifyOnExitBootServices = 0x201;

Firmware* gCurrent = nullptr;

using Interfaces = std::vector<std::pair<EFI_GUID, const void*>>;

Interfaces ReadInterfaces(va_list arguments) {
  Interfaces interfaces;
  while (const auto* guid = va_arg(arguments, const EFI_GUID*)) {
    interfaces.emplace_back(*guid, va_arg(arguments, const void*));
  }
  return interfaces;
}

Handle& HandleFrom(EFI_HANDLE handle) {
  for (Handle& candidate : Fw().Handles) {
    if (&candidate == handle) return candidate;
  }
  Misuse("not a handle");
}

EFI_STATUS InstallAll(const char* service, EFI_HANDLE* handle, const Interfaces& interfaces) {
  const EFI_STATUS status = Fw().Enter(service);
  if (IsError(status)) return status;
  for (const auto& [guid, interface] : interfaces) {
    Handle* existing = *handle != nullptr ? &HandleFrom(*handle) : nullptr;
    if (existing != nullptr && existing->Protocols.contains(Pack(guid))) return EFI_INVALID_PARAMETER;
    *handle = Fw().Install(guid, interface, existing);
  }
  return status;
}

EFI_STATUS InstallMultiple(EFI_HANDLE* handle, ...) {
  va_list arguments;
  va_start(arguments, handle);
  const Interfaces interfaces = ReadInterfaces(arguments);
  va_end(arguments);
  return InstallAll("InstallMultipleProtocolInterfaces", handle, interfaces);
}

EFI_STATUS UninstallMultiple(EFI_HANDLE handle, ...) {
  va_list arguments;
  va_start(arguments, handle);
  const Interfaces interfaces = ReadInterfaces(arguments);
  va_end(arguments);
  if (const EFI_STATUS status = Fw().Enter("UninstallMultipleProtocolInterfaces")) return status;

  auto& protocols = HandleFrom(handle).Protocols;
  for (const auto& [guid, interface] : interfaces) {
    const auto found = protocols.find(Pack(guid));
    if (found == protocols.end() || found->second != interface) Misuse("uninstalling what is not installed");
    protocols.erase(found);
  }
  Fw().Handles.remove_if([](const Handle& candidate) { return candidate.Protocols.empty(); });
  return EFI_SUCCESS;
}

EFI_STATUS Open(const char* service, EFI_HANDLE handle, const EFI_GUID* protocol, void** interface) {
  if (const EFI_STATUS status = Fw().Enter(service)) return status;
  const auto& protocols = HandleFrom(handle).Protocols;
  const auto found = protocols.find(Pack(*protocol));
  if (found == protocols.end()) return EFI_UNSUPPORTED;
  if (interface != nullptr) *interface = const_cast<void*>(found->second);
  return EFI_SUCCESS;
}

}  // namespace

void Misuse(const std::string& what) {
  std::cerr << "The driver misused the firmware: " << what << std::endl;
  std::abort();
}

EFI_STATUS Deliver(const Blob& data, UINTN* size, void* buffer) {
  if (std::exchange(*size, data.size()) < data.size()) return EFI_BUFFER_TOO_SMALL;
  std::ranges::copy(data, static_cast<UINT8*>(buffer));
  return EFI_SUCCESS;
}

Firmware::Firmware() : ImageHandle(Install(EFI_LOADED_IMAGE_PROTOCOL::Guid, &LoadedImage)) {
  gCurrent = this;
  FillPoolServices();
  FillProtocolServices();
  FillEventServices();
  FillRuntimeServices();
  System.BootServices = &Boot;
  System.RuntimeServices = &Runtime;
  Hii.InstallIn(*this);
  Attached.InstallIn(*this);
}

Firmware::~Firmware() {
  for (const auto& [memory, size] : Pool) std::free(memory);
  gCurrent = nullptr;
}

Firmware& Fw() { return *gCurrent; }

void Firmware::Fail(const std::string& service, EFI_STATUS status, int skip) {
  failures_.insert({service, {status, skip}});
}

EFI_STATUS Firmware::Enter(const std::string& service) {
  EFI_STATUS status = failingCall_ == Calls.size() ? EFI_DEVICE_ERROR : EFI_SUCCESS;
  Calls.push_back(service);
  for (auto& [name, failure] : failures_) {
    if (name == service && failure.Skip-- == 0) status = failure.Status;
  }
  return status;
}

UINTN Firmware::CountCalls(const std::string& service) const {
  return static_cast<UINTN>(std::ranges::count(Calls, service));
}

void* Firmware::Allocate(const Blob& contents) {
  void* memory = std::malloc(contents.size());
  std::ranges::copy(contents, static_cast<UINT8*>(memory));
  Pool[memory] = contents.size();
  return memory;
}

void Firmware::Free(void* memory) {
  if (Pool.erase(memory) == 0) Misuse("freeing what is not pool");
  std::free(memory);
}

UINTN Firmware::LeakedBytes() const {
  std::map<const void*, UINTN> leaked{Pool.begin(), Pool.end()};
  for (const Handle& handle : Handles) {
    for (const auto& [guid, interface] : handle.Protocols) leaked.erase(interface);
  }
  UINTN total = 0;
  for (const auto& [memory, size] : leaked) total += size;
  return total;
}

Handle* Firmware::Install(const EFI_GUID& protocol, const void* interface, Handle* handle) {
  if (handle == nullptr) handle = &Handles.emplace_back();
  handle->Protocols[Pack(protocol)] = interface;
  for (Event& event : Events) {
    if (event.Watches == protocol) event.Notify(&event, nullptr);
  }
  return handle;
}

void Firmware::Remove(const EFI_GUID& protocol) {
  for (Handle& handle : Handles) handle.Protocols.erase(Pack(protocol));
}

std::vector<Handle*> Firmware::HandlesWith(const EFI_GUID& protocol) {
  const Blob key = Pack(protocol);
  std::vector<Handle*> found;
  for (Handle& handle : Handles) {
    if (handle.Protocols.contains(key)) found.push_back(&handle);
  }
  return found;
}

void Firmware::ExitBootServices() {
  Boot = {};
  for (Event& event : Events) {
    if (event.Type == NotifyOnExitBootServices) event.Notify(&event, nullptr);
  }
}

void Firmware::FillPoolServices() {
  Boot.AllocatePool = [](EFI_MEMORY_TYPE type, UINTN size, void** buffer) {
    if (type != EfiBootServicesData) Misuse("the wrong kind of pool");
    if (IsError(Fw().Enter("AllocatePool"))) return EFI_OUT_OF_RESOURCES;
    *buffer = std::memset(std::malloc(size), 0xAF, size);
    Fw().Pool[*buffer] = size;
    return EFI_SUCCESS;
  };
  // This and CloseEvent have no way to fail for a valid argument.
  Boot.FreePool = [](void* buffer) {
    Fw().Free(buffer);
    return EFI_SUCCESS;
  };
  Boot.GetNextMonotonicCount = [](UINT64* count) {
    if (const EFI_STATUS status = Fw().Enter("GetNextMonotonicCount")) return status;
    *count = Fw().MonotonicCount++;
    return EFI_SUCCESS;
  };
}

void Firmware::FillProtocolServices() {
  Boot.InstallProtocolInterface = [](EFI_HANDLE* handle, const EFI_GUID* guid, EFI_INTERFACE_TYPE,
                                     const void* interface) {
    return InstallAll("InstallProtocolInterface", handle, {{*guid, interface}});
  };
  Boot.InstallMultipleProtocolInterfaces = InstallMultiple;
  Boot.UninstallMultipleProtocolInterfaces = UninstallMultiple;
  Boot.HandleProtocol = [](EFI_HANDLE handle, const EFI_GUID* protocol, void** interface) {
    return Open("HandleProtocol", handle, protocol, interface);
  };
  Boot.OpenProtocol = [](EFI_HANDLE handle, const EFI_GUID* protocol, void** interface, EFI_HANDLE, EFI_HANDLE,
                         UINT32 attributes) {
    // Every other way of opening needs a place for the interface, and most need an agent that closes it again.
    if (attributes != OpenToTest) Misuse("opening a protocol for more than a test");
    return Open("OpenProtocol", handle, protocol, interface);
  };
  Boot.LocateProtocol = [](const EFI_GUID* protocol, void*, void** interface) {
    if (const EFI_STATUS status = Fw().Enter("LocateProtocol")) return status;
    const std::vector<Handle*> found = Fw().HandlesWith(*protocol);
    if (found.empty()) return EFI_NOT_FOUND;
    *interface = const_cast<void*>(found.front()->Protocols.at(Pack(*protocol)));
    return EFI_SUCCESS;
  };
  Boot.LocateHandleBuffer = [](EFI_LOCATE_SEARCH_TYPE, const EFI_GUID* protocol, void*, UINTN* count,
                               EFI_HANDLE** handles) {
    if (const EFI_STATUS status = Fw().Enter("LocateHandleBuffer")) return status;
    const std::vector<Handle*> found = Fw().HandlesWith(*protocol);
    if (found.empty()) return EFI_NOT_FOUND;
    *count = found.size();
    *handles = static_cast<EFI_HANDLE*>(Fw().Allocate(Copy(found.data(), found.size() * sizeof(EFI_HANDLE))));
    return EFI_SUCCESS;
  };
}

void Firmware::FillEventServices() {
  Boot.CreateEvent = [](UINT32 type, EFI_TPL tpl, EFI_EVENT_NOTIFY notify, void*, EFI_EVENT* event) {
    if (const EFI_STATUS status = Fw().Enter("CreateEvent")) return status;
    *event = &Fw().Events.emplace_back(Event{type, tpl, notify});
    return EFI_SUCCESS;
  };
  Boot.RegisterProtocolNotify = [](const EFI_GUID* protocol, EFI_EVENT event, void**) {
    if (static_cast<Event*>(event)->Type != NotifyOnSignal) Misuse("not an event that notifies when it is signalled");
    if (const EFI_STATUS status = Fw().Enter("RegisterProtocolNotify")) return status;
    static_cast<Event*>(event)->Watches = *protocol;
    return EFI_SUCCESS;
  };
  Boot.CloseEvent = [](EFI_EVENT event) {
    if (Fw().Events.remove_if([event](const Event& candidate) { return &candidate == event; }) == 0) {
      Misuse("not an event");
    }
    return EFI_SUCCESS;
  };
}

void Firmware::FillRuntimeServices() {
  Runtime.Hdr.HeaderSize = sizeof Runtime;
  Runtime.GetVariable = [](const CHAR16* name, const EFI_GUID* vendor, UINT32*, UINTN* size, void* data) {
    if (const EFI_STATUS status = Fw().Enter("GetVariable")) return status;
    const auto found = Fw().Variables.find(KeyOf(name, *vendor));
    return found != Fw().Variables.end() ? Deliver(found->second.Data, size, data) : EFI_NOT_FOUND;
  };
  Runtime.SetVariable = [](const CHAR16* name, const EFI_GUID* vendor, UINT32 attributes, UINTN size,
                           const void* data) {
    if (const EFI_STATUS status = Fw().Enter("SetVariable")) return status;
    Fw().Writes.emplace_back(name);
    const VariableKey key = KeyOf(name, *vendor);
    // A variable keeps its attributes for life. A deletion may leave them out.
    const auto existing = Fw().Variables.find(key);
    if (existing != Fw().Variables.end() && attributes != 0 && attributes != existing->second.Attributes) {
      return EFI_INVALID_PARAMETER;
    }
    if (size == 0 || attributes == 0) return Fw().Variables.erase(key) != 0 ? EFI_SUCCESS : EFI_NOT_FOUND;
    Fw().Variables[key] = {Copy(data, size), attributes};
    return EFI_SUCCESS;
  };
  Runtime.ResetSystem = [](EFI_RESET_TYPE type, EFI_STATUS status, UINTN dataSize, void* data) {
    Fw().Resets.push_back({type, status, dataSize, data});
  };
}

}  // namespace fake
