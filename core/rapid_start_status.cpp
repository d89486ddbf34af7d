#include "core/rapid_start_status.h"

#include "core/driver_globals.h"
#include "forms/string_ids.h"
#include "platform/hii_strings.h"
#include "platform/variables.h"

namespace {

// Other firmware writes "RapidStartData".
constexpr EFI_GUID RapidStartDataGuid = "F9F0B131-F346-4F16-80DD-F941072B3A7D"_guid;
constexpr UINTN RapidStartDataSize = 203;
constexpr Field<UINT32> PartitionEstablished{32};

}  // namespace

void UpdateRapidStartStatusString() {
  std::array<UINT8, RapidStartDataSize> room{};
  MutableBytes data = room;
  GetVariableInto(u"RapidStartData", RapidStartDataGuid, data);
  SetStringInPlatformLanguage(gHiiHandle, StrRapidStartPartitionStatus,
                              PartitionEstablished.ReadOrZero(data) != 0 ? u"ESTABLISHED" : u"INVALID");
}
