#include "core/status_refresh.h"

#include "core/dimm_info.h"
#include "core/driver_globals.h"
#include "core/flex_ratio.h"
#include "core/store_block.h"
#include "forms/fields.h"
#include "platform/hardware.h"
#include "platform/hob_list.h"
#include "platform/processor_registers.h"
#include "platform_info/flash_descriptor.h"
#include "platform_info/sata_info.h"

namespace {

bool IsTurboCapable() {
  // While turbo mode is switched off, CPUID denies having it.
  return cpuid::TurboAvailable.IsSetIn(Cpuid(cpuid::PowerManagement).Eax) ||
         msr::TurboModeDisable.IsSetIn(ReadMsr64(msr::IA32_MISC_ENABLE));
}

bool IsTxtCapable() {
  constexpr UINTN TpmAccessRegister = 0xFED40000;
  constexpr UINT8 NoTpm = 0xFF;
  if (!cpuid::Smx.IsSetIn(Cpuid(cpuid::VersionInfo).Ecx) || ReadMmio8(TpmAccessRegister) == NoTpm) return false;

  // An earlier boot phase reports the platform's support either in byte 6, or in bytes 3 and 1 together.
  constexpr EFI_GUID TxtCapabilityHob = "C533E04B-5351-4F9B-AAB6-B78ACA27C1C7"_guid;
  const Bytes hob = FindGuidHob(TxtCapabilityHob);
  return hob.size() > 6 && (hob[6] != 0 || (hob[3] == 1 && hob[1] == 1));
}

/// The number of the PCH root port that the LAN controller takes, or 0.
UINT8 ReadLanPciePort() {
  constexpr UINT32 Strap9 = 9 * sizeof(UINT32);
  constexpr Bit LanOverPcie{11};
  constexpr BitField<UINT8> LanPortIndex{10, 8};
  const UINT32 strap = ReadFlashDescriptorDword(PchSoftStrapSection, Strap9);
  return LanOverPcie.IsSetIn(strap) ? static_cast<UINT8>(LanPortIndex.Of(strap) + 1) : 0;
}

}  // namespace

void RefreshSetupStatus(MutableBytes setupBlock) {
  const StoredSetup stored;

  fields::CtdpCapable.Write(setupBlock, 0);
  fields::TurboCapable.Write(setupBlock, IsTurboCapable());
  fields::RatioLimitProgrammable.Write(setupBlock,
                                       msr::ProgrammableRatioLimit.IsSetIn(ReadMsr64(msr::MSR_PLATFORM_INFO)));

  // These two reach the browser's block only with the next read.
  fields::TxtCapable.Write(stored.Block(), IsTxtCapable());
  if (const std::optional<UINT8> ratio = RefreshFlexRatio()) fields::MaxNonTurboRatio.Write(stored.Block(), *ratio);
  stored.Store();

  RefreshDimmTimings();
  fields::LanPciePort.Write(setupBlock, ReadLanPciePort());
  fields::MemoryProfileCount.Write(setupBlock, CountDimmMemoryProfiles());
  UpdateSataPortInfo(gHiiHandle, fields::SataInterfaceMode.Read(setupBlock).value_or(SataModeAhci));
}
