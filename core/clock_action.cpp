#include "core/clock_action.h"

#include <algorithm>
#include <bit>

#include "core/driver_globals.h"
#include "core/outside_protocols.h"
#include "core/store_block.h"
#include "forms/string_ids.h"
#include "platform/hii_strings.h"
#include "platform/services.h"

namespace {

constinit const PopupProtocol* gPopupInterface = nullptr;

/// The one line of a pop-up. It is empty if its text cannot be had.
struct PopupLine {
  explicit PopupLine(EFI_STRING_ID id) : Buffer(GetStringAllocated(gHiiHandle, id)) {}

  PoolBuffer Buffer;
  const CHAR16* Text = Buffer ? Buffer.As<CHAR16>().data() : u"";
};

bool UserConfirms() {
  PopupLine line{StrApplyConfirm};
  return gPopupInterface->Ask(nullptr, nullptr, 1, &line.Text, 2, 6) == PopupProtocol::Confirmed;
}

EFI_STATUS Report(EFI_STATUS outcome) {
  PopupLine line{IsError(outcome) ? StrApplyAborted : StrApplySuccess};
  gPopupInterface->Show(nullptr, nullptr, 1, &line.Text);
  return outcome;
}

std::optional<UINT8> CountClocks(const IccClockSettingsProtocol& clocks) {
  std::array<UINT64, 128> record{};  // Never read. Its size is the protocol's secret, hence the ample room.
  UINT8 count = 0;
  UINT32 error = 0;
  clocks.GetInfo(record.data(), &count, &error);
  return error == 0 ? std::optional{count} : std::nullopt;
}

/// Applies the first clock of the mask, or clock `count` if the mask has none below that.
EFI_STATUS ApplyFirstClock(const IccClockSettingsProtocol& clocks, UINT8 count) {
  UINT32 mask = 0;
  UINT32 error = 0;
  clocks.GetMask(0, &mask, &error);
  if (error != 0) return EFI_DEVICE_ERROR;
  clocks.Apply(mask != 0 ? std::min(static_cast<UINT8>(std::countr_zero(mask)), count) : count, &error);
  return error != 0 ? EFI_DEVICE_ERROR : EFI_SUCCESS;
}

}  // namespace

EFI_STATUS ApplySettingsImmediately() {
  if (gPopupInterface == nullptr) {
    if (const EFI_STATUS status = LocateProtocol(gPopupInterface); IsError(status)) return status;
  }
  // The settings have to exist, although none of them is passed on.
  if (const EFI_STATUS status = StoredSetup{}.Status(); IsError(status)) return status;
  const IccClockSettingsProtocol* clocks = nullptr;
  if (const EFI_STATUS status = LocateProtocol(clocks); status != EFI_SUCCESS) return status;

  if (!UserConfirms()) return Report(EFI_ABORTED);
  const std::optional<UINT8> count = CountClocks(*clocks);
  return count ? Report(ApplyFirstClock(*clocks, *count)) : EFI_NOT_FOUND;
}
