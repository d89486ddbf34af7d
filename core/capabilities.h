// What the processor, the host bridge and the platform can do: the answers for the hidden questions that the forms'
// conditions read.
#pragma once

#include "platform/uefi/types.h"

UINT32 GetCpuSignature();

/// Also writes the number into the stored "Setup".
UINT8 CountAndStoreThreads();

/// Goes by the stored number of threads per core; 0 while there is none.
UINT8 CountCores();

bool HasCtdpLevels();
bool IsVtdCapable();
BOOLEAN IsAmtAvailable();
bool IsGopTestPresent();
