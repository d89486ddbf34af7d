// The standard defaults in which variants of the board differ from the forms.
#pragma once

#include "platform/uefi/ifr.h"

/// EFI_UNSUPPORTED tells the browser to use the form's own default.
EFI_STATUS GetVariantDefault(EFI_QUESTION_ID questionId, UINT8& value);
