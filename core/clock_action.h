// The action behind "Apply settings immediately" on the clock pages.
#pragma once

#include "platform/uefi/types.h"

/// Asks the user, has the platform's clock-settings protocol apply a clock, and shows the outcome.
/// EFI_ABORTED if the user declines.
EFI_STATUS ApplySettingsImmediately();
