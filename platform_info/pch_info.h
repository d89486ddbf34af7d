// The PCH half of the Silicon Information page.
#pragma once

#include "platform/uefi/hii_protocols.h"

void InitPchInfoStrings(EFI_HII_HANDLE hiiHandle);
