// The drives on the PCH's SATA ports.
#pragma once

#include "platform/uefi/hii_protocols.h"

/// Scans the drives afresh, and names them in the ports' texts and in the "AdvancedPage" variables.
void UpdateSataPortInfo(EFI_HII_HANDLE hiiHandle, UINT8 sataInterfaceMode);
