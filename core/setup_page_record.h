// How the platform's setup front end learns of this page.
#pragma once

#include "platform/uefi/hii_protocols.h"

inline constexpr EFI_GUID SetupPageRecordProtocol = "821D8B77-246D-4E96-8E10-3467D56AB1BA"_guid;

struct SetupPageRecord {
  static constexpr EFI_GUID Guid = SetupPageRecordProtocol;

  UINT32 Size;
  EFI_STRING_ID TitleStringId;
  UINT16 Reserved;
  EFI_HII_HANDLE HiiHandle;
};
static_assert(sizeof(SetupPageRecord) == 16);
