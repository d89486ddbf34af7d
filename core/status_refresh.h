// Brings the fields that come from the hardware up to date whenever the browser reads "Setup".
#pragma once

#include "platform/bytes.h"

/// `setupBlock` is on its way to the browser and is not stored. The refresh also changes and stores its own copy of
/// "Setup", "CpuPpiSetupVar" and "SaPpiSetupVar". No failure in it reaches the caller.
void RefreshSetupStatus(MutableBytes setupBlock);
