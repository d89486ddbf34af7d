#include "core/dimm_info.h"

#include <algorithm>

#include "core/store_block.h"
#include "forms/fields.h"
#include "platform/hob_list.h"
#include "platform/services.h"
#include "platform/uefi/device_protocols.h"

namespace {

constexpr EFI_GUID MemoryTimingHob = "87F22DCB-7304-4105-BB7C-317143CCC23B"_guid;
constexpr UINTN Channels = 2;
constexpr UINTN DimmsPerChannel = 2;

/// The timings of one DIMM.
using MemoryTimingRecord = std::array<UINT8, 0x24>;

/// The hand-off block holds two sets of records.
struct RecordSet {
  UINTN Offset;
  UINTN ChannelStride;
  UINTN DimmStride;

  constexpr Field<MemoryTimingRecord> At(UINTN channel, UINTN dimm) const {
    return {Offset + ChannelStride * channel + DimmStride * dimm};
  }
};
constexpr RecordSet PrimaryRecords{0x1BC7, 0x54A, 0x277};
constexpr RecordSet FallbackRecords{0xFC8, 0x436, 0x2E};
constexpr auto LastRecord = PrimaryRecords.At(Channels - 1, DimmsPerChannel - 1);

/// 0 in a record that is not in use.
constexpr Field<UINT16> RecordTcl{0x00};

struct Timing {
  Field<UINT16> InRecord;
  Field<UINT16> InStore;
};
constexpr Timing Timings[] = {
    {RecordTcl, fields::DimmTcl}, {{0x0A}, fields::DimmTrcd}, {{0x14}, fields::DimmTrp},  {{0x06}, fields::DimmTras},
    {{0x20}, fields::DimmTwr},    {{0x0E}, fields::DimmTrfc}, {{0x18}, fields::DimmTrrd}, {{0x22}, fields::DimmTwtr},
    {{0x1E}, fields::DimmTrtp},   {{0x08}, fields::DimmTrc},  {{0x04}, fields::DimmTfaw},
};

void CopyTimings(Bytes hob, UINTN channel, UINTN dimm, MutableBytes block) {
  for (const RecordSet& set : {PrimaryRecords, FallbackRecords}) {
    const MemoryTimingRecord record = set.At(channel, dimm).ReadOrZero(hob);
    if (RecordTcl.ReadOrZero(record) == 0) continue;
    for (const Timing& timing : Timings) timing.InStore.Write(block, timing.InRecord.ReadOrZero(record));
    return;
  }
}

constexpr std::array<UINT8, 4> SpdAddresses{0x50, 0x51, 0x52, 0x53};

/// The minimum cycle time of the standard timings and of the two XMP profiles. It is 0 for a profile that is absent.
constexpr std::array<UINT8, 3> SpdProfileBytes{12, 186, 221};

UINT8 CountProfiles(const EFI_SMBUS_HC_PROTOCOL& smbus, UINT8 address) {
  UINT8 count = 0;
  for (const UINT8 offset : SpdProfileBytes) {
    UINT8 byte = 0;
    UINTN length = sizeof byte;
    if (smbus.Execute(&smbus, address, offset, EfiSmbusReadByte, false, &length, &byte) == EFI_SUCCESS && byte != 0) {
      ++count;
    }
  }
  return count;
}

}  // namespace

void RefreshDimmTimings() {
  PoolBuffer block;
  if (IsError(GetSaPpiSetupVar(block))) return;
  if (!std::ranges::all_of(Timings, [&](const Timing& timing) { return timing.InStore.FitsIn(block); })) return;

  if (const Bytes hob = FindGuidHob(MemoryTimingHob); LastRecord.FitsIn(hob)) {
    for (UINTN channel = 0; channel < Channels; ++channel) {
      for (UINTN dimm = 0; dimm < DimmsPerChannel; ++dimm) CopyTimings(hob, channel, dimm, block);
    }
  }
  WriteStore(stores::SaPpiSetupVar, block);
}

UINT8 CountDimmMemoryProfiles() {
  UINT8 fewest = SpdProfileBytes.size();
  const auto* smbus = FindProtocol<EFI_SMBUS_HC_PROTOCOL>();
  if (smbus == nullptr) return fewest;
  for (const UINT8 address : SpdAddresses) {
    if (const UINT8 count = CountProfiles(*smbus, address); count != 0) fewest = std::min(fewest, count);
  }
  return fewest;
}
