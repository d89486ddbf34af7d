// Keeps the firmware's console output variable, "ConOut", in line with the primary display setting.
#pragma once

#include "platform/uefi/hii_protocols.h"

/// Creates "ConOut" from the stored setting if it does not exist. Does nothing if "Setup" cannot be read.
void InitConOutFromPrimaryDisplay();

/// Moves the chosen display ahead of the other displays. Other consoles keep their places ahead of them all.
void ApplyPrimaryDisplaySelection(const EFI_IFR_TYPE_VALUE& value);
