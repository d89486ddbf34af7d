// The processor half of the Silicon Information page.
#pragma once

#include "platform/uefi/hii_protocols.h"

void InitCpuInfoStrings(EFI_HII_HANDLE hiiHandle);
