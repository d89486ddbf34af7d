// Hands out the built-in default images.
#pragma once

#include "platform/pool_buffer.h"

bool HasDefaultImage(const EFI_GUID& guid);

// Both give a copy of the image, or EFI_NOT_FOUND: for a store without one, and when the pool is exhausted.
EFI_STATUS GetVarStoreDefaults(EFI_GUID guid, PoolBuffer& block);
EFI_STATUS BuildCpuPpiSetupVarDefaults(PoolBuffer& block);
