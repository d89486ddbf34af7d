// The PI hand-off blocks (HOBs) that earlier boot phases leave.
#pragma once

#include "platform/bytes.h"

inline constexpr EFI_GUID EFI_HOB_LIST_GUID = "7739F24C-93D7-11D4-9A3A-0090273FC14D"_guid;

/// The data of the first GUID-extension block of that name. Empty if there is none, or no list at all.
Bytes FindGuidHob(const EFI_GUID& name);
