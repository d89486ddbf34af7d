// Reading and writing UEFI variables.
#pragma once

#include "platform/pool_buffer.h"
#include "platform/uefi/variables.h"

/// Reads a variable of any size. EFI_NOT_FOUND means that it does not exist; after any other error it may.
EFI_STATUS GetVariableAllocated(const CHAR16* name, const EFI_GUID& vendor, PoolBuffer& data);

/// Reads a variable into `room` and narrows `room` to the bytes read: to none on failure, or if it does not fit.
EFI_STATUS GetVariableInto(const CHAR16* name, const EFI_GUID& vendor, MutableBytes& room);

/// No data deletes the variable.
EFI_STATUS SetVariable(const CHAR16* name, const EFI_GUID& vendor, UINT32 attributes, Bytes data);
