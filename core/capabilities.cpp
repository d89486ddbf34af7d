#include "core/capabilities.h"

#include <algorithm>

#include "core/outside_protocols.h"
#include "core/store_block.h"
#include "forms/fields.h"
#include "platform/handle_list.h"
#include "platform/hardware.h"
#include "platform/processor_registers.h"
#include "platform/uefi/device_protocols.h"

namespace {

UINT8 CountLogicalProcessors(UINT32 level) {
  return cpuid::LogicalProcessors.Of(CpuidEx(cpuid::ExtendedTopology, level).Ebx);
}

}  // namespace

UINT32 GetCpuSignature() { return Cpuid(cpuid::VersionInfo).Eax & cpuid::FamilyAndModelMask; }

UINT8 CountAndStoreThreads() {
  const StoredSetup setup;
  const UINT8 threads = CountLogicalProcessors(cpuid::ThreadLevel);
  fields::ThreadsPerCore.Write(setup.Block(), threads);
  setup.Store();
  return threads;
}

UINT8 CountCores() {
  const UINT8 threads = fields::ThreadsPerCore.ReadOrZero(StoredSetup{}.Block());
  if (threads == 0) return 0;
  return static_cast<UINT8>(CountLogicalProcessors(cpuid::CoreLevel) / threads);
}

bool HasCtdpLevels() { return msr::ConfigTdpLevels.Of(ReadMsr64(msr::MSR_PLATFORM_INFO)) != 0; }

bool IsVtdCapable() {
  // Register 0xE4 of the host bridge, in the configuration window where this board always has it.
  constexpr UINTN CAPID0_A = 0xE00000E4;
  constexpr Bit VtdDisable{23};
  return !VtdDisable.IsSetIn(ReadMmio32(CAPID0_A));
}

BOOLEAN IsAmtAvailable() {
  constexpr BitField<UINT8> FirmwareType{11, 8};
  constexpr UINT8 FirmwareWithAmt = 4;
  const AmtProbeProtocol* probe = nullptr;
  if (!IsError(LocateProtocol(probe))) {
    return probe != nullptr && FirmwareType.Of(probe->PlatformType) == FirmwareWithAmt;
  }

  const AmtProbeAltProtocol* marker = nullptr;  // It may well be installed without an interface.
  return !IsError(LocateProtocol(marker));
}

bool IsGopTestPresent() {
  return std::ranges::any_of(HandleList{EFI_GRAPHICS_OUTPUT_PROTOCOL::Guid}, [](EFI_HANDLE handle) {
    return !IsError(gBootServices->OpenProtocol(handle, &GopTestProtocol::Guid, nullptr, nullptr, nullptr,
                                                EFI_OPEN_PROTOCOL_TEST_PROTOCOL));
  });
}
