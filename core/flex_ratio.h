// Keeps the flex ratio in "CpuPpiSetupVar" within what the processor allows.
// A variable that cannot be read, or is too short to hold the ratio and its maximum, is left as it is.
#pragma once

#include <optional>

#include "platform/uefi/types.h"

/// Stores the variable, creating it if need be. If it held no ratio yet, the ratio and its maximum become the
/// processor's maximum non-turbo ratio, which is then returned.
std::optional<UINT8> RefreshFlexRatio();

/// Moves `ratio` into the allowed range and stores it at once.
EFI_STATUS ClampFlexRatio(UINT8& ratio);
