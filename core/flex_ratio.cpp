#include "core/flex_ratio.h"

#include <algorithm>

#include "core/store_block.h"
#include "forms/fields.h"
#include "platform/hardware.h"
#include "platform/processor_registers.h"

namespace {

EFI_STATUS ReadRatioBlock(PoolBuffer& block) {
  if (const EFI_STATUS status = GetCpuPpiSetupVar(block); IsError(status)) return status;
  return fields::FlexRatio.FitsIn(block) && fields::FlexRatioMax.FitsIn(block) ? EFI_SUCCESS : EFI_BAD_BUFFER_SIZE;
}

}  // namespace

std::optional<UINT8> RefreshFlexRatio() {
  PoolBuffer block;
  if (IsError(ReadRatioBlock(block))) return std::nullopt;

  std::optional<UINT8> taken;
  if (const UINT8 ratio = fields::FlexRatio.ReadOrZero(block); ratio == FlexRatioUnset || ratio == 0) {
    taken = msr::MaxNonTurboRatio.Of(ReadMsr64(msr::MSR_PLATFORM_INFO));
    fields::FlexRatio.Write(block, *taken);
    fields::FlexRatioMax.Write(block, *taken);
  }
  WriteStore(stores::CpuPpiSetupVar, block);
  return taken;
}

EFI_STATUS ClampFlexRatio(UINT8& ratio) {
  const UINT8 lowest = msr::MaxEfficiencyRatio.Of(ReadMsr64(msr::MSR_PLATFORM_INFO));
  PoolBuffer block;
  if (const EFI_STATUS status = ReadRatioBlock(block); IsError(status)) return status;

  // Not std::clamp: the stored maximum can lie below the lowest ratio, which then wins.
  ratio = std::max(std::min(ratio, fields::FlexRatioMax.ReadOrZero(block)), lowest);
  fields::FlexRatio.Write(block, ratio);
  WriteStore(stores::CpuPpiSetupVar, block);
  return EFI_SUCCESS;
}
