// The browser's calls for the questions that carry the callback flag.
#pragma once

#include "platform/uefi/hii_protocols.h"

EFI_STATUS Callback(const EFI_HII_CONFIG_ACCESS_PROTOCOL* self, EFI_BROWSER_ACTION action, EFI_QUESTION_ID questionId,
                    UINT8 type, EFI_IFR_TYPE_VALUE* value, EFI_BROWSER_ACTION_REQUEST* actionRequest);
