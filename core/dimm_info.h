// What the status refresh learns about the memory modules.
#pragma once

#include "platform/uefi/types.h"

/// Stores "SaPpiSetupVar" with the timings of the last populated DIMM, or unchanged if there are none to be had.
/// A variable that is missing, unreadable or too short for the timings is left as it is.
void RefreshDimmTimings();

/// How many timing profiles every module offers: from 1, the standard timings alone, to 3. Also 3 if none answers.
UINT8 CountDimmMemoryProfiles();
